// Node ranges of the soil layers, and the p-y curves reported at the depths the
// input asks for.
#pragma once

namespace nelvo {

// First and last node of every layer for the current grid of nn nodes, by the
// nodes' vertical depths. A node on an interface belongs to the lower layer; a
// layer too thin to hold a node gets 0 and its depths belong to the layer above.
void Assign_Nodes_To_Layers(int nn);

// The same assignment over np output points whose depths are in XNode.
void Assign_PY_Output_Depths_To_Layers(int np);

// Reports the p-y curves at the requested depths (report mode of every layer's
// generator) and restores the node grid. Called by the load-case loop after the
// first case has converged, with b_PrintPYCurves set; the run's error number is
// set when a depth lies above the ground surface or a generator failed.
void Write_PY_Curves_At_Specified_Depths();

}  // namespace nelvo
