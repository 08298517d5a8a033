// Soil_Layers: the soil and rock profile of the SOIL LAYERS section, and
// Ground_Geometry: the ground slope and pile batter angles of PILE BATTER AND SLOPE.
// Values are stored as read, in input units, until the conversion to computation
// units. Arrays are indexed from 1; index 0 is unused except in UserPY_P.
#pragma once

#include <array>

namespace nelvo {

inline constexpr int kMaxSoilLayers = 40;     // layers the input may give
inline constexpr int kSoilLayerSlots = 80;    // per-layer arrays (layers 1..40 used)
inline constexpr int kSoilProfilePoints = 80; // two profile points per layer
inline constexpr int kMaxUserPYPoints = 49;   // points of one user p-y curve
inline constexpr int kMaxSoilModelIndex = 18; // "Frz Soil"; 19 and 20 name no model

struct Soil_Layers_Table {
  int i_Number_of_Layers = 0;

  // Per layer L (slots 1..80).
  std::array<int, kSoilLayerSlots + 1> i_SoilLayer_py_Type{};  // index into Soil_Model_Codes
  std::array<double, kSoilLayerSlots + 1> XLayerTop{};     // below the pile head, ft / m
  std::array<double, kSoilLayerSlots + 1> XLayerBottom{};
  std::array<double, kSoilLayerSlots + 1> Soil_K_Top{};    // k (pci / kN/m3); Eir of WeakRock
  std::array<double, kSoilLayerSlots + 1> Soil_K_Bot{};

  // Depth of the ground surface below the pile head: XLayerTop(1) as read.
  double GroundSurfaceDepth = 0.0;

  // Property profile: point 2L-1 at the top, 2L at the bottom of layer L.
  int i_Num_Depth_Pts = 0;
  std::array<double, kSoilProfilePoints + 1> Depth_Pts{};
  std::array<double, kSoilProfilePoints + 1> Soil_C{};      // c (psf / kPa); qu of WeakRock, Vuggy LS
  std::array<double, kSoilProfilePoints + 1> Soil_Phi{};    // friction angle, degrees
  std::array<double, kSoilProfilePoints + 1> Soil_Eps50{};  // 0: model default
  std::array<double, kSoilProfilePoints + 1> Soil_J{};
  std::array<double, kSoilProfilePoints + 1> Soil_RQD{};    // percent
  std::array<double, kSoilProfilePoints + 1> Rock_Krm{};
  std::array<double, kSoilProfilePoints + 1> Soil_SPT{};    // N (Piedmont), (N1)60-cs (HyLiqSnd)
  std::array<double, kSoilProfilePoints + 1> HyLiq_Sr{};    // residual strength, psf / kPa
  std::array<double, kSoilProfilePoints + 1> Soil_Qc{};     // cone tip resistance, psi / kPa
  std::array<double, kSoilProfilePoints + 1> Soil_Edmt{};   // dilatometer modulus, psi / kPa
  std::array<double, kSoilProfilePoints + 1> Soil_Epmt{};   // pressuremeter modulus, psi / kPa
  std::array<double, kSoilProfilePoints + 1> Soil_Es_Elastic{};  // pci / kN/m3
  std::array<double, kSoilProfilePoints + 1> Rock_Qu{};     // MassRock qu, psi / kPa
  std::array<double, kSoilProfilePoints + 1> Rock_Nu{};     // Poisson's ratio
  std::array<double, kSoilProfilePoints + 1> Rock_GSI{};
  std::array<double, kSoilProfilePoints + 1> Rock_Ei{};     // intact modulus, psi / kPa
  std::array<double, kSoilProfilePoints + 1> Rock_Erm{};    // > 0 selects the input value
  std::array<double, kSoilProfilePoints + 1> Rock_Mi{};     // filled by the echo from the rock type
  std::array<int, kSoilProfilePoints + 1> i_Piedmont_Test_Type{};  // 1 SPT, 2 CPT, 3 DMT, 4 PMT
  std::array<int, kSoilProfilePoints + 1> i_Rock_Type{};           // 1..71

  // Effective unit-weight profile (pcf / kN/m3), same depths as Depth_Pts.
  int i_Num_Depth_Pts_Wt = 0;
  std::array<double, kSoilProfilePoints + 1> Depth_Pts_Wt{};
  std::array<double, kSoilProfilePoints + 1> Soil_Gamma{};

  // User p-y curves: curve k = 2L-1 (top) and 2L (bottom) of a "User p-y" layer.
  // UserPY_Y[k][j], UserPY_P[k][j] is point j (1..49); UserPY_P[k][0] is the
  // curve's depth. y in in / m, p in lb/in / kN/m.
  std::array<int, kSoilProfilePoints + 1> i_UserPY_NPts{};
  std::array<std::array<double, kMaxUserPYPoints + 1>, kSoilProfilePoints + 1> UserPY_Y{};
  std::array<std::array<double, kMaxUserPYPoints + 1>, kSoilProfilePoints + 1> UserPY_P{};
};
extern Soil_Layers_Table Soil_Layers;

// Angles in radians; EffSlopeAngle = SlopeAngle - BatterAngle.
struct Ground_Geometry_Table {
  double SlopeAngle = 0.0;
  double BatterAngle = 0.0;
  double EffSlopeAngle = 0.0;
};
extern Ground_Geometry_Table Ground_Geometry;

}  // namespace nelvo
