// Per-load-case results kept for the summaries after the load-case loop: the
// pile-head values and maxima of every case (Case_Summary), the node values of
// every case (Case_Node_Results) and the largest moment and shear of every case
// in every pile section (Section_Maxima). Filled by Write_Load_Case_Results;
// read by the pile-head summary, the LRFD evaluation and the stiffness analysis.
// Indexed from 1: [case][node] and [case][section], entry 0 unused.
#pragma once

#include <array>

namespace nelvo {

// Load-case slots: the input accepts 100 cases, but the analysis drivers write
// their steps into the same slots, so every table indexed by case has 204.
inline constexpr int kCaseResultSlots = 204;
// Node room of the per-node arrays (501 nodes at most, plus look-ahead room).
inline constexpr int kCaseResultNodes = 507;
inline constexpr int kCaseResultSections = 20;

template <typename T, int N>
using Case_Array = std::array<T, N + 1>;

struct Case_Summary_Table {
  Case_Array<double, kCaseResultSlots> HeadDeflection{};  // y(1)
  // Slope at node 1; for head condition 5 the imposed slope.
  Case_Array<double, kCaseResultSlots> HeadSlope{};
  Case_Array<double, kCaseResultSlots> HeadShear{};        // shear at node 1
  // Signed values of largest magnitude along the pile, with the depth of their
  // node along the pile (computation units: inches or metres).
  Case_Array<double, kCaseResultSlots> MaxMoment{};
  Case_Array<double, kCaseResultSlots> MaxShear{};
  Case_Array<double, kCaseResultSlots> DepthMaxMoment{};
  Case_Array<double, kCaseResultSlots> DepthMaxShear{};
};
extern Case_Summary_Table Case_Summary;

// Node values of every case, unrounded, in computation units.
struct Case_Node_Results_Table {
  using Block = Case_Array<Case_Array<double, kCaseResultNodes>, kCaseResultSlots>;
  Block Deflection{};
  Block Moment{};
  Block Shear{};
  Block SoilReaction{};
  Block BendingStiffness{};
};
extern Case_Node_Results_Table Case_Node_Results;

// Signed moment and shear of largest magnitude among the nodes of each pile
// section, per case; i_NodeMaxMomentInSection is the node of the moment.
struct Section_Maxima_Table {
  using Real_Block = Case_Array<Case_Array<double, kCaseResultSections>, kCaseResultSlots>;
  using Int_Block = Case_Array<Case_Array<int, kCaseResultSections>, kCaseResultSlots>;
  Real_Block MaxMomentInSection{};
  Int_Block i_NodeMaxMomentInSection{};
  Real_Block MaxShearInSection{};
};
extern Section_Maxima_Table Section_Maxima;

}  // namespace nelvo
