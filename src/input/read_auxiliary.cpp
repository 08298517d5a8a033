// The small optional sections: tip shear, pile batter and ground slope, group
// effect factors, soil movements, depths of printed p-y curves, and the control
// data of the pile-head stiffness matrix, pushover and buckling analyses.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/section_readers.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// The stiffness, pushover and buckling analyses hold at most 101 points or
// loads: the report line of the count is followed by input error 32, since the
// analyses cannot run with more. A negative count is input error 26.
bool Check_Step_Count(std::string_view section, std::string_view what, int n, const std::string& problem) {
  if (n > kMaxControlSteps) {
    Report_File().Write_Line("**** INPUT ERROR ****");
    Report_File().Blank_Lines(1);
    Report_File().Write_Line(problem);
  }
  return Check_Count({section, what}, n, kMaxControlSteps, what);
}

// A control code of the stiffness, pushover or buckling data that selects no
// defined choice: input error 36 where it is read, before any analysis runs.
bool Check_Code(std::string_view section, std::string_view what, int code, int last, std::string_view choices) {
  if (code >= 0 && code <= last) return true;
  Report_Value_Out_Of_Range({section, what}, what, code, choices);
  return false;
}

// One soil-movement profile c: count line (2..100), then item, depth (ft / m),
// movement (in / mm) per line. SI movements are kept in metres.
bool Read_Soil_Movement_Profile(int c) {
  constexpr std::string_view kSection = "SOIL MOVEMENTS";
  int m = 0;
  if (!Read_Values({kSection, "number of soil movement points"}, m)) return false;
  if (m < kMinSoilMovePoints || m > kMaxSoilMovePoints) {
    const std::string lines[] = {"**** Input Data Error No. 53 ****", "",
                                 "Number of lines specified for soil movement data = " + Fmt_I(m, 0),
                                 "The number of lines of soil movement data cannot be less than 2 or exceed 100.",
                                 ""};
    for (const auto& l : lines) Message_File().Write_Line(l);
    for (const auto& l : lines) Report_File().Write_Line(l);
    Record_Error_Code("INP00053", 153);
    return false;
  }
  Soil_Movements.i_SoilMove_NPts[c] = m;
  for (int i = 1; i <= m; ++i) {
    int item = 0;
    double depth = 0.0, move = 0.0;
    if (!Read_Values({kSection, "soil movement point line"}, item, depth, move)) return false;
    Soil_Movements.SoilMove_Depth[i][c] = depth;
    Soil_Movements.SoilMove_Y[i][c] = Run_Options.IUNITS == i_Units_SI ? move / 1000.0 : move;
  }
  return true;
}

}  // namespace

// TIP SHEAR:
//   number of points n (<= 52)
//   n lines: item, tip displacement, tip shear force
void Read_Tip_Shear() {
  constexpr std::string_view kSection = "TIP SHEAR";
  int n = 0;
  if (!Read_Values({kSection, "number of tip shear points"}, n)) return;
  if (!Check_Count({kSection, "number of tip shear points"}, n, kMaxTipShearPoints, "number of tip shear points"))
    return;
  Tip_Shear_Curve.i_TipShear_NPts = n;
  if (n < 1) return;
  Message_File().Write_Line("Reading tip shear data");
  for (int i = 1; i <= n; ++i) {
    int item = 0;
    double y = 0.0, v = 0.0;
    if (!Read_Values({kSection, "tip shear point line"}, item, y, v)) return;
    Tip_Shear_Curve.TipShear_Y[i] = y;
    Tip_Shear_Curve.TipShear_V[i] = v;
  }
}

// PILE BATTER AND SLOPE:
//   ground slope angle (degrees)
//   pile batter angle (degrees)
void Read_Batter_And_Slope() {
  constexpr std::string_view kSection = "PILE BATTER AND SLOPE";
  double slope = 0.0, batter = 0.0;
  if (!Read_Values({kSection, "ground slope angle"}, slope)) return;
  if (!Read_Values({kSection, "pile batter angle"}, batter)) return;
  Ground_Geometry.SlopeAngle = slope * kPi / 180.0;
  Ground_Geometry.BatterAngle = batter * kPi / 180.0;
  Ground_Geometry.EffSlopeAngle = Ground_Geometry.SlopeAngle - Ground_Geometry.BatterAngle;
}

// GROUPEFF / GROUP EFFECT FACTORS:
//   number of points n (<= 80), stored whatever UsePYModifiers says
//   only with UsePYModifiers on, n lines: item, depth (ft / m), p-multiplier, y-multiplier
void Read_Group_Effect_Factors() {
  constexpr std::string_view kSection = "GROUP EFFECT FACTORS";
  int n = 0;
  if (!Read_Values({kSection, "number of p-y modifier points"}, n)) return;
  if (!Check_Count({kSection, "number of p-y modifier points"}, n, kMaxPYModifiers, "number of p-y modifier points"))
    return;
  PY_Modifiers.i_Num_PY_Modifiers = n;
  if (!Run_Options.b_UsePYModifiers) return;
  Message_File().Write_Line("Reading p-y multiplier data");
  for (int i = 1; i <= n; ++i) {
    int item = 0;
    double depth = 0.0, pm = 0.0, ym = 0.0;
    if (!Read_Values({kSection, "p-y modifier line"}, item, depth, pm, ym)) return;
    const std::string point = " of p-y modifier point " + Fmt_I(i, 0);
    // The multipliers are interpolated between rows in depth order; a row
    // above the one before it would be skipped or bound the wrong interval.
    if (i > 1 && depth < PY_Modifiers.PYMod_Depth[i - 1]) {
      Report_Value_Out_Of_Range({kSection, "p-y modifier line"}, "depth" + point, depth,
                                "at or below the depth of point " + Fmt_I(i - 1, 0) + ", " +
                                    Block_Number(PY_Modifiers.PYMod_Depth[i - 1]) + " (depths go down the pile)");
      return;
    }
    // A p-multiplier of 0 takes the soil's resistance away at that depth; a
    // negative one would make the soil push the pile along.
    if (!(pm >= 0.0)) {
      Report_Value_Out_Of_Range({kSection, "p-y modifier line"}, "p-multiplier" + point, pm, "0 or more");
      return;
    }
    // The p-y models divide the deflection by the y-multiplier.
    if (!(ym > 0.0)) {
      Report_Value_Out_Of_Range({kSection, "p-y modifier line"}, "y-multiplier" + point, ym, "greater than 0");
      return;
    }
    PY_Modifiers.PYMod_Depth[i] = depth;
    PY_Modifiers.PYMod_PMult[i] = pm;
    PY_Modifiers.PYMod_YMult[i] = ym;
  }
}

// SOIL MOVEMENTS:
//   UseSoilMovement ONE: one profile (profile 0)
//   UseSoilMovement ALL: one profile per load case already counted (profiles 1..n)
void Read_Soil_Movements() {
  constexpr std::string_view kSection = "SOIL MOVEMENTS";
  if (Run_Options.b_SoilMoveOne) {
    Message_File().Write_Line("Reading soil movement data");
    if (!Read_Soil_Movement_Profile(0)) return;
  }
  if (Run_Options.b_SoilMoveAll) {
    Message_File().Write_Line("Reading multiple soil movement profile data");
    const int n = Load_Cases.i_Num_Load_Cases;
    if (!Check_Count({kSection, "soil movement profiles"}, n, kMaxSoilMoveProfiles, "number of load cases")) return;
    for (int c = 1; c <= n; ++c)
      if (!Read_Soil_Movement_Profile(c)) return;
  }
}

// DEPTHS OF PRINTED P-Y CURVES:
//   only with PrintPYCurves on: number of depths n (<= 100), then n lines: item, depth (ft / m)
// The records are then sorted by depth and depths within 1e-6 of a kept one dropped.
void Read_PY_Output_Depths() {
  constexpr std::string_view kSection = "DEPTHS OF PRINTED P-Y CURVES";
  PY_Output_Depths_Table& t = PY_Output_Depths;
  if (Run_Options.b_PrintPYCurves) {
    Message_File().Write_Line("Reading p-y output depths and optional y-values data");
    int n = 0;
    if (!Read_Values({kSection, "number of p-y output depths"}, n)) return;
    if (!Check_Count({kSection, "number of p-y output depths"}, n, kMaxPYOutputDepths, "number of p-y output depths"))
      return;
    t.i_Num_PY_Output_Depths = n;
    for (int r = 1; r <= n; ++r) {
      int item = 0;
      double depth = 0.0;
      if (!Read_Values({kSection, "p-y output depth line"}, item, depth)) return;
      t.PYOut_Depth[r] = depth;
    }
  }
  // No input gives y-values (every call starts without them), so a record is its depth alone.
  int n = std::min(t.i_Num_PY_Output_Depths, kMaxPYOutputDepths);
  for (int i = 1; i <= n - 1; ++i)
    for (int k = i + 1; k <= n; ++k)
      if (t.PYOut_Depth[i] > t.PYOut_Depth[k]) std::swap(t.PYOut_Depth[i], t.PYOut_Depth[k]);
  for (int i = 1; i <= n; ++i) {
    int k = i + 1;
    while (k <= n) {
      if (std::fabs(t.PYOut_Depth[k] - t.PYOut_Depth[i]) < 1.0e-6) {
        for (int m = k; m < n; ++m) t.PYOut_Depth[m] = t.PYOut_Depth[m + 1];
        --n;
      } else {
        ++k;
      }
    }
  }
  t.i_Num_PY_Output_Depths = n;
}

// FOUNDATION STIFFNESS:
//   method (0 loads of case 1, 1 displacements of case 1, 2 user values)
//   number of points (<= 101)
//   distribution (0 logarithmic, other arithmetic)
//   method 2 only: maximum pile-head deflection; maximum pile-head rotation (radians)
void Read_Foundation_Stiffness() {
  constexpr std::string_view kSection = "FOUNDATION STIFFNESS";
  Kmatrix_Control_Table& k = Kmatrix_Control;
  int method = 0, points = 0, distribution = 0;
  if (!Read_Values({kSection, "stiffness matrix method"}, method)) return;
  if (!Check_Code(kSection, "stiffness matrix method", method, 2,
                  "0 (loads of load case 1), 1 (displacements of load case 1) or 2 (input deflection and rotation)"))
    return;
  k.i_KM_Method = method;
  if (!Read_Values({kSection, "number of stiffness matrix points"}, points)) return;
  if (!Check_Step_Count(kSection, "number of stiffness matrix points", points,
                        "Problem:  The number of point for K matrix  = " + Fmt_I(points, 0) +
                            " and exceeds the maximum of 101"))
    return;
  k.i_Num_KM_Points = points;
  if (!Read_Values({kSection, "point distribution"}, distribution)) return;
  k.i_KM_Distribution = distribution;
  if (method == 2) {
    double defl = 0.0, rot = 0.0;
    if (!Read_Values({kSection, "maximum pile-head deflection"}, defl)) return;
    // The stiffnesses divide the head forces by these displacements.
    if (defl == 0.0) {
      Report_Value_Out_Of_Range({kSection, "maximum pile-head deflection"}, "maximum pile-head deflection", defl,
                                "other than 0");
      return;
    }
    if (!Read_Values({kSection, "maximum pile-head rotation"}, rot)) return;
    if (rot == 0.0) {
      Report_Value_Out_Of_Range({kSection, "maximum pile-head rotation"}, "maximum pile-head rotation", rot,
                                "other than 0");
      return;
    }
    k.KM_Max_Deflection = defl;
    k.KM_Max_Rotation = rot;
  }
}

// After END: the checks that need values of more than one section.
bool Check_PY_Modifiers_After_End() {
  // Fewer than 2 rows leave every multiplier at 1, whatever the rows hold. A
  // run that asks for modifiers gets them or stops here.
  const PY_Modifiers_Table& t = PY_Modifiers;
  if (!Run_Options.b_UsePYModifiers || Run_Options.i_Analysis_Type != i_Full_Analysis ||
      t.i_Num_PY_Modifiers >= 2)
    return true;
  const int n = t.i_Num_PY_Modifiers;
  Report_Input_Error(36,
                     "UsePYModifiers YES asks for p- and y-multipliers versus depth, but no section GROUPEFF (or "
                     "GROUP EFFECT FACTORS) of 2 or more points follows the option: the p-y modifier table holds " +
                         Fmt_I(n, 0) + (n == 1 ? " point" : " points") +
                         ". The multipliers are interpolated in depth between 2 or more points of depth, "
                         "p-multiplier and y-multiplier.",
                     "Give a GROUPEFF section of 2 or more points after the OPTIONS section, or set "
                     "UsePYModifiers NO.");
  return false;
}

namespace {

// A distributed-load profile of load case 1 with an intensity other than 0.
bool Distributed_Load_On_Case_1() {
  const int c = Run_Options.b_DistLoadAll ? 1 : Run_Options.b_DistLoadOne ? 0 : -1;
  if (c < 0) return false;
  const int n = std::min(Load_Cases.i_DL_NPts[c], kMaxDistLoadPoints);
  for (int i = 1; i <= n; ++i)
    if (Load_Cases.DL_Load[i][c] != 0.0) return true;
  return false;
}

// A soil-movement profile of load case 1 (2 or more points) with a movement
// other than 0.
bool Soil_Movement_On_Case_1() {
  for (const int c : {Run_Options.b_SoilMoveOne ? 0 : -1, Run_Options.b_SoilMoveAll ? 1 : -1}) {
    if (c < 0 || Soil_Movements.i_SoilMove_NPts[c] < 2) continue;
    const int n = std::min(Soil_Movements.i_SoilMove_NPts[c], kMaxSoilMovePoints);
    for (int i = 1; i <= n; ++i)
      if (Soil_Movements.SoilMove_Y[i][c] != 0.0) return true;
  }
  return false;
}

}  // namespace

bool Check_Stiffness_Method_After_End() {
  // Method 1 scales its deflection steps by the pile-head deflection of load
  // case 1 and its rotation steps by its rotation, and divides the head shear
  // and moment of every step by them: one that is 0 makes every stiffness of
  // its half 0/0. Caught here where load case 1 fixes it: an imposed
  // deflection or slope of 0, or no lateral load at all. (In LRFD runs load
  // case 1 is the first combination, not the first LOADING case.)
  if (!Run_Options.b_ComputeKmatrix || Run_Options.i_Analysis_Type != i_Full_Analysis || Run_Options.b_UseLRFD ||
      Kmatrix_Control.i_KM_Method != 1 || Load_Cases.i_Num_Load_Cases < 1)
    return true;
  const int type = Load_Cases.i_LC_Type[1];
  const double v1 = Load_Cases.LC_Value1[1];
  const double v2 = Load_Cases.LC_Value2[1];
  const std::string method = "stiffness method 1 (section FOUNDATION STIFFNESS)";
  const std::string case1 = "load case 1 (section LOADING, condition type " + Fmt_I(type, 0) + ")";
  const std::string other = "or choose stiffness method 0 or 2.";
  if ((type == 4 || type == 5) && v1 == 0.0) {
    Report_Input_Error(36,
                       "The pile-head deflection of " + case1 + " is 0; " + method +
                           " takes it as the largest pile-head deflection and divides the pile-head shear and "
                           "moment by it, so it must be other than 0.",
                       "Give load case 1 a pile-head deflection other than 0, " + other);
    return false;
  }
  if ((type == 2 || type == 5) && v2 == 0.0) {
    Report_Input_Error(36,
                       "The pile-head slope of " + case1 + " is 0; " + method +
                           " takes it as the largest pile-head rotation and divides the pile-head shear and "
                           "moment by it, so it must be other than 0.",
                       "Give load case 1 a pile-head slope other than 0, " + other);
    return false;
  }
  // Without a head load, distributed load or soil movement the pile does not
  // move at all.
  const bool along_pile = Distributed_Load_On_Case_1() || Soil_Movement_On_Case_1();
  const bool head_unloaded = (type == 1 && v1 == 0.0 && v2 == 0.0) || (type == 3 && v1 == 0.0);
  if (head_unloaded && !along_pile) {
    Report_Input_Error(36,
                       "The pile-head shear" + std::string(type == 1 ? " and moment" : "") + " of " + case1 +
                           (type == 1 ? " are" : " is") +
                           " 0 and no distributed load or soil movement other than 0 acts on it, so the "
                           "pile-head deflection and rotation of load case 1 are 0; " +
                           method + " divides the pile-head shear and moment by both, so they must be other than 0.",
                       "Give load case 1 a pile-head load, " + other);
    return false;
  }
  return true;
}

// PILE PUSHOVER ANALYSIS DATA (only with ComputePushover on):
//   head condition (0 free, 1 fixed, 2 both)
//   distribution (0 logarithmic, 1 arithmetic, 2 user displacements)
//   number of points (<= 101)
//   distribution 0, 1: maximum deflection; minimum deflection
//   distribution 2: one displacement per line, one line per point
//   axial thrust
void Read_Pushover_Data() {
  constexpr std::string_view kSection = "PILE PUSHOVER ANALYSIS DATA";
  if (!Run_Options.b_ComputePushover) return;
  Pushover_Control_Table& p = Pushover_Control;
  int bc = 0, distribution = 0, steps = 0;
  if (!Read_Values({kSection, "pushover head condition"}, bc)) return;
  if (!Check_Code(kSection, "pushover head condition", bc, 2, "0 (free head), 1 (fixed head) or 2 (both)")) return;
  p.i_PO_BC_Type = bc;
  if (!Read_Values({kSection, "pushover distribution"}, distribution)) return;
  if (!Check_Code(kSection, "pushover distribution", distribution, 2,
                  "0 (logarithmic), 1 (arithmetic) or 2 (user-defined displacements)"))
    return;
  p.i_PO_Distribution = distribution;
  if (!Read_Values({kSection, "number of pushover points"}, steps)) return;
  if (!Check_Step_Count(kSection, "number of pushover points", steps,
                        "Problem:  The number of pushover steps = " + Fmt_I(steps, 0) +
                            " and exceeds the maximum of " + Fmt_I(kMaxControlSteps, 0)))
    return;
  p.i_Num_PO_Steps = steps;
  if (distribution == 0 || distribution == 1) {
    double d1 = 0.0, d2 = 0.0;
    if (!Read_Values({kSection, "maximum pushover deflection"}, d1)) return;
    if (!Read_Values({kSection, "minimum pushover deflection"}, d2)) return;
    p.PO_Defl_1 = d1;
    p.PO_Defl_2 = d2;
  } else if (distribution == 2) {
    for (int d = 1; d <= steps; ++d) {
      double y = 0.0;
      if (!Read_Values({kSection, "user pushover displacement"}, y)) return;
      p.PO_User_Defl[d] = y;
    }
  }
  double axial = 0.0;
  if (!Read_Values({kSection, "pushover axial thrust"}, axial)) return;
  p.PO_Axial = axial;
}

// PILE BUCKLING ANALYSIS DATA (only with ComputePileBuckling on):
//   head condition (0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness)
//   number of axial loads (<= 101)
//   shear; moment; slope (radians); rotational stiffness; maximum compression load
void Read_Buckling_Data() {
  constexpr std::string_view kSection = "PILE BUCKLING ANALYSIS DATA";
  if (!Run_Options.b_ComputePileBuckling) return;
  Buckling_Control_Table& b = Buckling_Control;
  int cond = 0, loads = 0;
  if (!Read_Values({kSection, "buckling head condition"}, cond)) return;
  if (!Check_Code(kSection, "buckling head condition", cond, 2,
                  "0 (shear and moment), 1 (shear and slope) or 2 (shear and rotational stiffness)"))
    return;
  b.i_BK_Head_Cond = cond;
  if (!Read_Values({kSection, "number of buckling axial loads"}, loads)) return;
  if (!Check_Step_Count(kSection, "number of buckling axial loads", loads,
                        "Problem:  The number of pile buckling steps = " + Fmt_I(loads, 0) +
                            " and exceeds the maximum of " + Fmt_I(kMaxControlSteps, 0)))
    return;
  // The thrust steps run from zero to the maximum compression load.
  if (loads < 2) {
    Report_Value_Out_Of_Range({kSection, "number of buckling axial loads"}, "number of buckling axial loads", loads,
                              "2 to 101");
    return;
  }
  b.i_Num_BK_Loads = loads;
  double v[5] = {};
  constexpr std::string_view kWhat[5] = {"buckling pile-head shear", "buckling pile-head moment",
                                         "buckling pile-head slope", "buckling rotational stiffness",
                                         "maximum compression load"};
  for (int i = 0; i < 5; ++i)
    if (!Read_Values({kSection, kWhat[i]}, v[i])) return;
  b.BK_Shear = v[0];
  b.BK_Moment = v[1];
  b.BK_Slope = v[2];
  b.BK_RotStiff = v[3];
  b.BK_Max_Compression = v[4];
}

}  // namespace nelvo
