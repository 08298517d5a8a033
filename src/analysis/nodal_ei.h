// Nodal bending stiffness from the bending-stiffness tables of the node's pile
// section, at the node's current moment and curvature and the case's thrust.
#pragma once

#include <algorithm>
#include <array>

#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"

namespace nelvo {

// The section whose bending tables a node at depth x uses: the first section s
// whose bottom Section_Profile.Depth[2s] is not above x; the previous node's
// section when there is none. Nodes are asked for going down the pile, so each
// search starts where the last one ended: a section passed over for a
// shallower depth (its bottom above it, or not a number) is passed over for a
// deeper one too. A depth above the last one starts from the top again. One
// finder serves one sweep over the nodes.
class Table_Section_Finder {
 public:
  int At(double x, int previous);

 private:
  int from_ = 1;
  double last_x_ = 0.0;
};

// Thrust curve for axial thrust p among thrusts[1..count] (ascending): 1 when p is
// at or below the first, the last when at or above the last, otherwise the j with
// thrusts[j] <= p < thrusts[j + 1]; 0 when the list is empty.
int Choose_Thrust_Curve(const double* thrusts, int count, double p);

// Where curvature c falls on a curve of np >= 1 points with curvatures
// phi[1..np]: 0 when c <= phi[1]; np when c is not below phi[np] (a curvature
// that is not a number too); otherwise the first segment j (1 .. np-1) with
// phi[j] < c <= phi[j + 1], or np-1 when no segment holds c. ascending says that
// the curvatures never decrease and are all numbers (Curve_Ascends): the one
// segment that holds c is then walked to from segment hint (any number; the
// segment of the last look-up makes the walk short), otherwise the segments
// are scanned in order.
int Curve_Segment(const double* phi, int np, double c, bool ascending, int hint);

// True when phi[1..np] never decreases and holds no not-a-number.
bool Curve_Ascends(const double* phi, int np);

// What the stiffness updates of one lateral solution share. The bending tables,
// the node grid and the thrust stay the same while a solution iterates, so each
// section's thrust curve and whether each curve ascends are found at their
// first use and kept; a new thrust chooses the curves again. Each solution
// starts with a fresh memo.
class Nodal_EI_Memo {
 public:
  // Curve of thrust p among section s's count curves (Choose_Thrust_Curve).
  int Thrust_Curve(int s, const double* thrusts, int count, double p);
  // Curve_Ascends of curve t of section s, np points.
  bool Ascends(int s, int t, const double* phi, int np);
  // Segment last found for node i on curve t; a node's two curves are
  // neighbours, t and t + 1.
  int& Segment_Hint(int i, int t) { return hint_[std::clamp(i, 0, kNodeRoom)][t & 1]; }

 private:
  double thrust_ = 0.0;
  bool thrust_known_ = false;
  std::array<int, kMaxSections + 1> curve_{};  // 0: not chosen yet
  // 0: not looked at yet, 1: ascends, 2: does not.
  std::array<std::array<signed char, kMaxThrustCurves + 1>, kMaxSections + 1> ascends_{};
  std::array<std::array<int, 2>, kNodeRoom + 1> hint_{};
};

// Sets EINode of every node for thrust p (kips in US runs, kN in SI runs). t is
// the curve the caller chose from the run's thrust list; each node's curves are
// chosen again from its own section's thrusts, which are the same unless a
// section brought thrusts of its own. Nodes of elastic sections (type 11), and
// nodes of sections without curves, keep the stiffness of the node set-up. The
// memo carries what the passes of one solution share; the form without one
// looks everything up afresh.
void Update_Nodal_EI(int t, double p, Nodal_EI_Memo& memo);
void Update_Nodal_EI(int t, double p);

// Secant stiffness of node i on curve t of section s (lb-in^2 or kN-m^2); also
// sets EINodeElastic(i) to the curve's first stiffness. MomentNode(i) must hold
// the node's moment in table units (kip-in in US runs).
double fn_EI_from_Curvature(int i, int s, int t, Nodal_EI_Memo& memo);

}  // namespace nelvo
