// Force and moment integration over the slice model, and the search for the
// neutral-axis depth at which the section carries the axial thrust of a curve.
#pragma once

namespace nelvo {

// Slice strains at depth c with the curvature of the current point
// (MC_Curvature(i_MC_Point, i_MC_Thrust)), the stresses and forces of the
// composition's materials, and TotalAxialForce. The concrete laws take the
// bottom-face strain at NA_Trial, which the search keeps at its iterate while
// it evaluates the neighbouring depths.
void Compute_Axial_Thrust_Force(double c);
void Compute_Rebar_Force();
void Compute_Casing_Force();

// Neutral-axis depth of point i_MC_Point of curve k at which the section force
// equals MC_Thrusts(k); stored in MC_NA_Depth(i_MC_Point, k). Records runtime
// error 16 when no depth is found within 1000 iterations.
void Find_Neutral_Axis(int k);
// Moment, EI and the edge strains of point i_MC_Point of curve k from the
// forces of the last evaluation.
void Compute_Section_Moment(int k);

// Moments about mid-depth of each material from the last evaluation.
void Compute_Concrete_Moment();
void Compute_Rebar_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();
void Compute_Core_Moment();
void Compute_Concrete_Core_Moment();

}  // namespace nelvo
