// The per-section driver of the section analysis: fills the bending-stiffness
// tables of pile section i_Section.
#pragma once

namespace nelvo {

// Works on section Run_State.i_Section. Sets the section unit labels, then hands
// the section to the writer of its tables. Errors are recorded by the writers.
void Compute_Nonlinear_Bending_Stiffness();

}  // namespace nelvo
