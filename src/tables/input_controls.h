// The smaller input tables: title lines, tip-shear curve, p-y modifiers, p-y
// output depths, soil movements, and the control data of the pile-head stiffness
// matrix, pushover and buckling analyses. Arrays are indexed from 1 in the order
// the names take their indices (SoilMove_Depth[i][c]: point i of profile c).
#pragma once

#include <array>
#include <string>

namespace nelvo {

inline constexpr int kNumTitleLines = 5;
inline constexpr int kMaxTipShearPoints = 52;
inline constexpr int kMaxPYModifiers = 80;
inline constexpr int kMaxPYOutputDepths = 100;
inline constexpr int kMaxPYOutputYValues = 50;
inline constexpr int kMaxSoilMoveProfiles = 100;  // profiles 0 (all cases) .. 100
inline constexpr int kMaxSoilMovePoints = 100;
inline constexpr int kMinSoilMovePoints = 2;
inline constexpr int kMaxControlSteps = 101;      // stiffness points, pushover steps, buckling loads

// TITLE: five lines of 256 characters.
struct Title_Lines_Table {
  std::array<std::string, kNumTitleLines + 1> Title_Lines{};
  std::string& operator[](int k) { return Title_Lines[k]; }
  const std::string& operator[](int k) const { return Title_Lines[k]; }
  bool operator==(const Title_Lines_Table&) const = default;
};
extern Title_Lines_Table Title_Lines;

// TIP SHEAR: tip displacement and tip shear force, in input units.
struct Tip_Shear_Curve_Table {
  int i_TipShear_NPts = 0;
  std::array<double, kMaxTipShearPoints + 1> TipShear_Y{};
  std::array<double, kMaxTipShearPoints + 1> TipShear_V{};
};
extern Tip_Shear_Curve_Table Tip_Shear_Curve;

// GROUPEFF / GROUP EFFECT FACTORS: p- and y-multipliers versus depth (ft / m as read).
struct PY_Modifiers_Table {
  int i_Num_PY_Modifiers = 0;
  std::array<double, kMaxPYModifiers + 1> PYMod_Depth{};
  std::array<double, kMaxPYModifiers + 1> PYMod_PMult{};
  std::array<double, kMaxPYModifiers + 1> PYMod_YMult{};
};
extern PY_Modifiers_Table PY_Modifiers;

// DEPTHS OF PRINTED P-Y CURVES: record r has a depth, up to 50 deflections and
// their count; the reader sorts the records and drops repeated depths.
struct PY_Output_Depths_Table {
  int i_Num_PY_Output_Depths = 0;
  std::array<double, kMaxPYOutputDepths + 1> PYOut_Depth{};
  std::array<std::array<double, kMaxPYOutputDepths + 1>, kMaxPYOutputYValues + 1> PYOut_Y{};  // [j][r]
  std::array<int, kMaxPYOutputDepths + 1> i_PYOut_NY{};
};
extern PY_Output_Depths_Table PY_Output_Depths;

// SOIL MOVEMENTS: profile 0 for "UseSoilMovement ONE", profile c for case c
// under "ALL". Depths as read (ft / m); movements in inches (US) or metres (SI,
// converted from millimetres by the reader).
struct Soil_Movements_Table {
  std::array<int, kMaxSoilMoveProfiles + 1> i_SoilMove_NPts{};
  std::array<std::array<double, kMaxSoilMoveProfiles + 1>, kMaxSoilMovePoints + 1> SoilMove_Depth{};
  std::array<std::array<double, kMaxSoilMoveProfiles + 1>, kMaxSoilMovePoints + 1> SoilMove_Y{};
};
extern Soil_Movements_Table Soil_Movements;

// FOUNDATION STIFFNESS.
struct Kmatrix_Control_Table {
  int i_KM_Method = 0;        // 0 loads of case 1, 1 displacements of case 1, 2 user values
  int i_Num_KM_Points = 0;    // points per half, at most 101
  int i_KM_Distribution = 0;  // 0 logarithmic, any other value arithmetic
  double KM_Max_Deflection = 0.0;
  double KM_Max_Rotation = 0.0;  // radians
};
extern Kmatrix_Control_Table Kmatrix_Control;

// Load case 1's two condition values and axial load, kept by the entry point
// around the stiffness analysis.
struct KM_Base_Loads_Table {
  double KM_Base_Value1 = 0.0;
  double KM_Base_Value2 = 0.0;
  double KM_Base_Axial = 0.0;
};
extern KM_Base_Loads_Table KM_Base_Loads;

// PILE PUSHOVER ANALYSIS DATA.
struct Pushover_Control_Table {
  int i_PO_BC_Type = 0;       // 0 free head, 1 fixed head, 2 both
  int i_PO_Distribution = 0;  // 0 logarithmic, 1 arithmetic, 2 user displacements
  int i_Num_PO_Steps = 0;     // at most 101
  double PO_Defl_1 = 0.0;     // maximum pushover deflection
  double PO_Defl_2 = 0.0;     // minimum pushover deflection
  std::array<double, kMaxControlSteps + 1> PO_User_Defl{};
  double PO_Axial = 0.0;
};
extern Pushover_Control_Table Pushover_Control;

// PILE BUCKLING ANALYSIS DATA.
struct Buckling_Control_Table {
  int i_BK_Head_Cond = 0;  // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
  int i_Num_BK_Loads = 0;  // at most 101
  double BK_Shear = 0.0;
  double BK_Moment = 0.0;
  double BK_Slope = 0.0;  // radians
  double BK_RotStiff = 0.0;
  double BK_Max_Compression = 0.0;
};
extern Buckling_Control_Table Buckling_Control;

}  // namespace nelvo
