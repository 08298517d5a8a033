// LRFD distributed lateral loads at the nodes of the current grid.
#pragma once

namespace nelvo {

// Averages every load type's distributed-load profiles over the tributary
// length of each node into LRFD_Node_Loads and writes the non-zero values per
// type to the report. Needs the node grid of the current solution.
void Compute_LRFD_Distributed_Loads();

// Factored distributed load of combination k at node i: the sum over the load
// types of the combination's factor times the type's nodal value.
double fn_LRFD_Load_at_Node(int i, int k);

}  // namespace nelvo
