// The per-section driver of the section analysis: fills the bending-stiffness
// tables of pile section i_Section.
#pragma once

namespace nelvo {

// Works on section Run_State.i_Section. Sets up Section_Work from the section's
// record, writes its dimension block, capacities and bar or strand tables,
// stores its axial capacity, and hands the section to the writer of its tables:
// the moment-curvature computation (types 0 to 10), the elastic tables (11,
// 12) or the input bending curves (13). Errors are recorded by the callees;
// the caller tests the error number after the call.
void Compute_Nonlinear_Bending_Stiffness();

}  // namespace nelvo
