// Nodal bending stiffness from the bending-stiffness tables of the node's pile
// section, at the node's current moment and curvature and the case's thrust.
#pragma once

namespace nelvo {

// Thrust curve for axial thrust p among thrusts[1..count] (ascending): 1 when p is
// at or below the first, the last when at or above the last, otherwise the j with
// thrusts[j] <= p < thrusts[j + 1]; 0 when the list is empty.
int Choose_Thrust_Curve(const double* thrusts, int count, double p);

// Sets EINode of every node for thrust p (kips in US runs, kN in SI runs). t is
// the curve the caller chose from the run's thrust list; each node's curves are
// chosen again from its own section's thrusts, which are the same unless a
// section brought thrusts of its own. Nodes of elastic sections (type 11), and
// nodes of sections without curves, keep the stiffness of the node set-up.
void Update_Nodal_EI(int t, double p);

// Secant stiffness of node i on curve t of section s (lb-in^2 or kN-m^2); also
// sets EINodeElastic(i) to the curve's first stiffness. MomentNode(i) must hold
// the node's moment in table units (kip-in in US runs).
double fn_EI_from_Curvature(int i, int s, int t);

}  // namespace nelvo
