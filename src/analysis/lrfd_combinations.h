// LRFD load combinations: the factored pile-head loads of every combination
// and the distinct factored axial thrusts for the bending-stiffness tables.
#pragma once

namespace nelvo {

// Writes the unfactored loading groups, their totals by load type, the load
// and resistance factors and the factored loads of every combination (with
// the batter transform when the pile is battered) to the report; fills
// LRFD_Factored and replaces Thrust_List by the distinct factored thrusts.
// Runs once per LRFD run, from the input echo, in input units; records
// nothing.
void Compute_LRFD_Load_Combinations();

}  // namespace nelvo
