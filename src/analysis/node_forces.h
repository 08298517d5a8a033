// Internal forces at a node from the deflections of one solution, by central
// differences: moment, shear, slope and combined axial and bending stress.
#pragma once

namespace nelvo {

// Node i of the current solution. Call for nodes 1, 2, ..., n in this order: the
// shear at a node uses the moment stored for the node above. Node 1 also writes
// back the head values the boundary condition leaves free (BC_Shear for types 4
// and 5, BC_Moment for types 2, 3 and 5). Raises Node_Forces_Now.Max_Stress.
void Compute_Node_Forces(int i);

// Compute_Node_Forces without the stress: moment, shear and slope (and the head
// values of node 1) only; neither the stress of Node_Forces_Now nor the
// section record Section_At_Depth is touched. For the stiffness update, which
// needs the moment alone.
void Compute_Node_Moment_And_Shear(int i);

// The moment and the shear of largest magnitude along the pile, signed, from
// Compute_Node_Forces for every node in order; a later node replaces only when
// strictly larger, so ties keep the node nearer the head.
struct Signed_Force_Maxima {
  double moment = 0.0;
  double shear = 0.0;
};
Signed_Force_Maxima Compute_Signed_Force_Maxima();

// Clears the running maxima of Node_Forces_Now (moment, stress, shear).
void Clear_Node_Force_Maxima();

}  // namespace nelvo
