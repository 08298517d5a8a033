// LRFD load combinations: the factored pile-head loads of every combination and
// the distinct factored axial thrusts, which replace Thrust_List. Runs once, in
// input units, from the echo of the input of an LRFD run.
#pragma once

namespace nelvo {

void Compute_LRFD_Load_Combinations();

}  // namespace nelvo
