// Terms the p-y generators and the pile-property look-up would otherwise derive
// again at every iteration.
// - Values of a depth alone (pile properties, soil profile values) are kept while
//   one lateral solution runs: the pile and soil tables do not change during a
//   solution, so a value stored under the running solution's stamp for the same
//   depth, bit for bit, is the value a new computation would give. Outside a
//   solution (stamp 0) nothing of this kind is stored or used.
// - Pure functions of the values they are stored with (terms of a friction
//   angle, of a slope angle, a node's curve terms with their whole key) hold for
//   the whole call.
// The per-call reset clears everything.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tables/pile_nodes.h"

namespace nelvo {

inline constexpr int kDepthTermSlotBits = 11;
inline constexpr int kDepthTermSlots = 1 << kDepthTermSlotBits;

// Pile properties at a depth: the five values of the property record and which
// of them the look-up writes (bit k for value k).
struct Section_Depth_Term {
  std::uint64_t stamp = 0;
  std::uint64_t key = 0;
  std::array<double, 5> value{};
  unsigned written = 0;
};

// One soil profile value at a depth, with the interface flag of the cohesion.
struct Profile_Depth_Term {
  std::uint64_t stamp = 0;
  std::uint64_t key = 0;
  double value = 0.0;
  int flag = 0;
};

using Profile_Depth_Slots = std::array<Profile_Depth_Term, kDepthTermSlots>;

// Terms of the sand models that follow from the friction angle phi (radians)
// alone. Pure functions of phi: an entry holds for the whole call.
struct Sand_Angle_Terms {
  double alpha = 0.0;       // phi / 2
  double beta = 0.0;        // pi/4 + alpha
  double ka = 0.0;          // tan^2(pi/4 - alpha)
  double kp = 0.0;          // tan^2(beta)
  double cos_phi_sq = 0.0;  // cos^2(phi)
  double tan_phi = 0.0;
  double tan_alpha = 0.0;
  double tan_beta = 0.0;
  double sin_beta = 0.0;
  double cos_alpha = 0.0;
  double tan_wedge = 0.0;   // tan(beta - phi)
  double tan4_beta = 0.0;   // tan^4(beta)
};

struct Sand_Angle_Slot {
  std::uint64_t stamp = 0;  // 1 once filled: the terms hold for the whole call
  std::uint64_t key = 0;
  Sand_Angle_Terms terms;
};

// The curve terms of a p-y model at one node, with the exact inputs they were
// derived from. The model id tells which model's layout the arrays hold.
inline constexpr int kCurveKeySize = 12;
inline constexpr int kCurveValueSize = 20;
struct PY_Curve_Term {
  int model = 0;  // 0: none
  std::array<double, kCurveKeySize> key{};
  std::array<double, kCurveValueSize> value{};
};

// What a p-y model's set-up at a node reads that may differ from one pass of a
// lateral solution to the next, or between the nodes a slot serves: the model
// type and layer, the point's depths (bits), the side of the deflection on
// sloping ground, the rock count of the pass, and the options a model reads.
struct Kept_Node_Key {
  const void* model = nullptr;
  int layer = 0;
  int first_in_range = 0;
  int rock_count = 0;
  int side = 0;
  std::uint64_t x = 0;
  std::uint64_t z = 0;
  std::uint64_t zg = 0;
  std::uint64_t slope = 0;
  std::uint64_t cycles = 0;
  bool operator==(const Kept_Node_Key&) const = default;
};

// A node's set-up in solver mode, kept for the rest of the running solution:
// the width and multipliers, the interface flag and the pile-property record
// writes it left, and a copy of the prepared model. A set-up that had any other
// effect (a warning, a line written) is marked not kept and runs every time.
inline constexpr std::size_t kKeptModelBytes = 320;
struct Kept_PY_Node {
  std::uint64_t stamp = 0;  // the solution it belongs to, 0: empty
  bool keep = false;
  Kept_Node_Key key;
  double b = 0.0;
  double pm = 1.0;
  double ym = 1.0;
  int at_node = 0;
  unsigned section_written = 0;
  std::array<double, 5> section{};
  alignas(16) unsigned char model[kKeptModelBytes]{};
};

// The trigonometry of the sloping-ground factors for one effective slope angle.
struct Slope_Trig_Term {
  bool filled = false;
  std::uint64_t key = 0;
  double tan_a = 0.0;
  double cos_a = 0.0;
  double cos_quarter_pi_plus_a = 0.0;
};

struct Depth_Terms_Table {
  std::uint64_t solution = 0;    // stamp of the running lateral solution, 0 outside one
  std::uint64_t last_stamp = 0;  // the last stamp handed out in this call
  std::array<Section_Depth_Term, kDepthTermSlots> section{};
  Profile_Depth_Slots cohesion{};
  Profile_Depth_Slots friction_angle{};
  Profile_Depth_Slots eps50{};
  Profile_Depth_Slots avg_cohesion{};
  Profile_Depth_Slots avg_unit_weight{};
  Profile_Depth_Slots rqd{};
  Profile_Depth_Slots krm{};             // of the layer in the flag
  Profile_Depth_Slots depth_into_rock{};  // of the layer in the flag
  std::array<Sand_Angle_Slot, kDepthTermSlots> sand_angles{};
  std::array<PY_Curve_Term, kNodeRoom + 1> curves{};
  std::array<Kept_PY_Node, kNodeRoom + 1> kept_nodes{};
  Slope_Trig_Term slope_trig;
};
extern Depth_Terms_Table Depth_Terms;

// The bits of a depth, the key of its slot.
inline std::uint64_t Depth_Key(double z) {
  std::uint64_t bits;
  std::memcpy(&bits, &z, sizeof bits);
  return bits;
}

inline int Depth_Slot(std::uint64_t key) {
  return static_cast<int>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kDepthTermSlotBits));
}

// The slot of `key` under `stamp` among the few after its first one: the slot
// that holds it (hit set), else the first one not in use under this stamp, else
// the first one (whose entry then gives way).
inline constexpr int kDepthTermProbes = 4;
template <typename Slot, std::size_t N>
Slot& Find_Slot(std::array<Slot, N>& slots, std::uint64_t stamp, std::uint64_t key, bool& hit) {
  static_assert(N == kDepthTermSlots);
  const int first = Depth_Slot(key);
  Slot* free_slot = nullptr;
  for (int k = 0; k < kDepthTermProbes; ++k) {
    Slot& slot = slots[(first + k) & (kDepthTermSlots - 1)];
    if (slot.stamp == stamp) {
      if (slot.key == key) {
        hit = true;
        return slot;
      }
    } else if (free_slot == nullptr) {
      free_slot = &slot;
    }
  }
  hit = false;
  return free_slot != nullptr ? *free_slot : slots[first];
}

// Marks the lifetime of one lateral solution: depth terms are kept from its
// construction to its destruction, and only then.
class Depth_Terms_Scope {
 public:
  Depth_Terms_Scope() : outer_(Depth_Terms.solution) { Depth_Terms.solution = ++Depth_Terms.last_stamp; }
  ~Depth_Terms_Scope() { Depth_Terms.solution = outer_; }
  Depth_Terms_Scope(const Depth_Terms_Scope&) = delete;
  Depth_Terms_Scope& operator=(const Depth_Terms_Scope&) = delete;

 private:
  std::uint64_t outer_;
};

}  // namespace nelvo
