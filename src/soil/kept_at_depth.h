// Profile values kept for the running lateral solution (see tables/depth_terms.h):
// the value of a depth computed once per solution, the error paths never kept.
#pragma once

#include <cstdint>

#include "tables/depth_terms.h"

namespace nelvo {

// The profile value at z through `compute(z, flag, ok)`, kept for the rest of
// the running lateral solution when it recorded no error (ok left true). The
// flag travels with the value.
template <typename Compute>
double Kept_At_Depth(Profile_Depth_Slots& slots, double z, int& flag, Compute compute) {
  const std::uint64_t stamp = Depth_Terms.solution;
  if (stamp == 0) {
    bool ok = true;
    return compute(z, flag, ok);
  }
  const std::uint64_t key = Depth_Key(z);
  bool hit = false;
  Profile_Depth_Term& term = Find_Slot(slots, stamp, key, hit);
  if (hit) {
    flag = term.flag;
    return term.value;
  }
  bool ok = true;
  const double value = compute(z, flag, ok);
  if (ok) term = Profile_Depth_Term{stamp, key, value, flag};
  return value;
}

template <typename Compute>
double Kept_At_Depth(Profile_Depth_Slots& slots, double z, Compute compute) {
  int unused = 0;
  return Kept_At_Depth(slots, z, unused, [&](double d, int&, bool& ok) { return compute(d, ok); });
}

// The same for a value of layer L at z: an entry holds for its own layer only.
template <typename Compute>
double Kept_At_Layer_Depth(Profile_Depth_Slots& slots, int L, double z, Compute compute) {
  const std::uint64_t stamp = Depth_Terms.solution;
  bool ok = true;
  if (stamp == 0) return compute(z, ok);
  const std::uint64_t key = Depth_Key(z);
  bool hit = false;
  Profile_Depth_Term& term = Find_Slot(slots, stamp, key, hit);
  if (hit && term.flag == L) return term.value;
  const double value = compute(z, ok);
  if (ok) term = Profile_Depth_Term{stamp, key, value, L};
  return value;
}

}  // namespace nelvo
