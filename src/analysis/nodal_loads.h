// Distributed lateral loads and lateral soil movements carried from their input
// profiles (given against depth along the pile) onto the node grid.
#pragma once

namespace nelvo {

// Average of distributed-load profile c (0: the one profile of every case, k: the
// profile of case k) over the tributary length of a node at depth x: h/2 above
// and below, cut at the pile head and tip. Parts of the tributary length outside
// the profile carry no load. Load per unit length.
double fn_Dist_Load_at_Node(double x, int c);

// YSoilNode(1..n) from soil-movement profile a by linear interpolation, 0 outside
// the profile. A profile of fewer than two points gives no movement.
void Set_Soil_Movement_At_Nodes(int n, int a);

}  // namespace nelvo
