// Distributed lateral loads and lateral soil movements carried from their input
// profiles (given against depth along the pile) onto the node grid.
#pragma once

#include "tables/load_cases.h"
#include "tables/run_options.h"

namespace nelvo {

// Average of distributed-load profile c (0: the one profile of every case, k: the
// profile of case k) over the tributary length of a node at depth x: h/2 above
// and below, cut at the pile head and tip. Parts of the tributary length outside
// the profile carry no load; a profile number outside 0..100 (kNoDistLoadSet)
// carries none at all. Load per unit length.
double fn_Dist_Load_at_Node(double x, int c);

// The distributed-load profile load case k is solved with: k under
// "UseDistributedLoading ALL", 0 under "ONE", none (kNoDistLoadSet) otherwise,
// so that profiles never act in a run that does not ask for them.
int Distributed_Load_Set(int k);

// The one profile of every case under "ONE", none otherwise: the set of the
// analyses that solve steps of their own rather than load cases.
int Common_Distributed_Load_Set();

// True when the run's options ask for lateral soil movements ("ONE" or "ALL").
// Inline: the p-y curves ask at every node of every pass.
inline bool Soil_Movement_Used() { return Run_Options.b_SoilMoveOne != 0 || Run_Options.b_SoilMoveAll != 0; }

// YSoilNode(1..n) from soil-movement profile a by linear interpolation, 0 outside
// the profile. A profile of fewer than two points gives no movement.
void Set_Soil_Movement_At_Nodes(int n, int a);

}  // namespace nelvo
