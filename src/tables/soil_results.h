// Soil-response tables: the layering correction's results (the equivalent
// depths the p-y models read) and the state of the p-y dispatch shared with the
// generators (rock bookkeeping, report-mode output depths, the interface flag of
// the cohesion profile). Arrays are numbered from 1 like the layers.
#pragma once

#include <array>

namespace nelvo {

inline constexpr int kLayerSlots = 80;       // per-layer arrays of the soil tables
inline constexpr int kLayerFlagSlots = 40;   // per-layer flags of the layering report
inline constexpr int kPYOutputDepthSlots = 100;

// Marker of XLayerTopEquiv(2..40) before the layering correction has run.
inline constexpr double kNoEquivalentDepth = -10000.0;

// Equivalent depths before the layering correction: layer 1 starts at the
// ground surface, layers 2 to 40 hold the marker.
constexpr std::array<double, kLayerSlots + 1> Equivalent_Tops_Not_Set() {
  std::array<double, kLayerSlots + 1> tops{};
  for (int L = 2; L <= kLayerFlagSlots; ++L) tops[L] = kNoEquivalentDepth;
  return tops;
}

struct Layering_Results_Table {
  // Equivalent depth of the top of layer L below the ground surface.
  std::array<double, kLayerSlots + 1> XLayerTopEquiv = Equivalent_Tops_Not_Set();
  // Integrals of ultimate resistance: from the ground surface to the top of
  // layer L (F0) and over layer L (F1); force units of the run.
  std::array<double, kLayerSlots + 1> F0{};
  std::array<double, kLayerSlots + 1> F1{};
  std::array<int, kLayerFlagSlots + 1> b_SameTypeAsAbove{};
  std::array<int, kLayerFlagSlots + 1> b_RockOrBelowRock{};
};
extern Layering_Results_Table Layering_Results;

struct PY_Dispatch_State_Table {
  // Rock-class layers met so far in the current dispatch pass.
  int i_Rock_Count = 0;
  // -1 when layer L was found below rock by a dispatch pass of this call.
  std::array<int, kLayerSlots + 1> b_BelowRock{};
  // Report mode: depth of output point i below the pile head.
  std::array<double, kPYOutputDepthSlots + 1> PYOutputDepth{};
  // Set by fn_Cu_at_Depth_X: -1 when the depth lies on a layer interface.
  int b_AtNode = 0;
};
extern PY_Dispatch_State_Table PY_Dispatch_State;

}  // namespace nelvo
