// Static equilibrium of the finite-difference solution between neighbouring
// nodes: lateral-force and moment imbalances of each segment, their maxima, and
// the verdict after the tip.
#pragma once

namespace nelvo {

// Clears the largest imbalances before a sweep over the nodes.
void Clear_Equilibrium_Maxima();

// Call for nodes i = 3, 4, ..., n in order, each right after Compute_Node_Forces
// of that node (the call for node i checks the segment between nodes i - 2 and
// i - 1), then once with i = n + 1 for the last segment with the tip shear and
// the verdict. The verdict also weighs the whole pile: the head shear and
// moment against the soil reaction, distributed load and tip shear, to 1 % of
// the largest of them. print = 1 writes the warning block when a segment's
// moment imbalance is above its limit or the pile does not balance.
void Verify_Node_Equilibrium(int i, int print);

}  // namespace nelvo
