// Soil property profiles: values at a depth from the layer-top and layer-bottom
// points of Soil_Layers, the interface rules where two layers share a depth,
// averages from the ground surface, and the input errors for depths below the
// profile.
#include "soil/soil_profiles.h"

#include <array>
#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/kept_at_depth.h"
#include "soil/profile_diagnostics.h"
#include "soil/py_frame.h"
#include "soil/soil_codes.h"
#include "tables/depth_terms.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// Depths closer than this to a profile point are on it (cohesion profile).
constexpr double kDepthTolerance = 1.0e-6;

// Flag labels of the interface-not-found block.
constexpr Interface_Flag_Labels kSoilFlagLabels{"b_AtInterface         = ", "b_InMiddle            = ",
                                                "b_AtTip               = "};

using Profile_Column = std::array<double, kSoilProfilePoints + 1>;

// The trimmed length label of computation units ("in" or "m").
std::string Length_Label() { return Trim_Label(Unit_Labels.UnitLblLen); }

// Writes a block built per file (each file has its own decimal character) to
// the report and then to the runtime message file.
template <typename Writer>
void Write_To_Report_Then_Messages(Writer write) {
  write(Report_File());
  write(Message_File());
}

// ---------------------------------------------------------------------------
// Input error blocks of the profile functions.

void Input_Error_5(double z, double last_depth) {
  Write_To_Report_Then_Messages([&](Out_File& f) {
    f.Write_Line("**** Input Data Error No. 5 ****");
    f.Blank_Lines(1);
    f.Write_Line("An error was detected that is related to an incompatibility between ");
    f.Write_Line("the input data defining pile embedment depth and values of shear ");
    f.Write_Line("strength of soil versus depth.");
    f.Blank_Lines(1);
    Line(f).A("Problem:  The value for a pile station depth is ").F(z, 0, 4).A(" ").A(Length_Label()).end();
    f.Write_Line("          This depth is below the deepest extent of the input curve for ");
    Line(f).A("          shear strength of soil versus depth at ").F(last_depth, 0, 4).A(" ").A(Length_Label()).end();
    f.Blank_Lines(1);
    f.Write_Line("Solution: Please revise the input data by either extending the ");
    f.Write_Line("          maximum depth for shear strength of soil or shorten the ");
    f.Write_Line("          pile to be entirely within the defined soil layers.");
    f.Blank_Lines(1);
  });
  Record_Error_Code("INP00005", 105);
}

void Input_Error_60(double z) {
  Write_To_Report_Then_Messages([&](Out_File& f) {
    f.Write_Line("**** Input Data Error No. 60 ****");
    f.Blank_Lines(1);
    f.Write_Line("An error was found in the strength of soil input data when interpolating ");
    f.Write_Line("to obtain values of cohesion or uniaxial compressive strength.");
    f.Blank_Lines(1);
    f.Write_Line("Problem:  The depth increment between the upper and lower soil depths in a ");
    Line(f).A("          layer is zero. The depth of computation is ").F(z, 0, 3).A(" ").A(Length_Label()).end();
    f.Blank_Lines(1);
    f.Write_Line("Solution: Examine the program output file to find the depth in question");
    f.Write_Line("          and correct the soil layer depth values. ");
    f.Blank_Lines(1);
  });
  Record_Error_Code("INP00060", 160);
}

void Input_Error_4(double z) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  // US computation depths are in inches, so the block prints feet (z / 12); SI depths print
  // unchanged as metres.
  const double depth = us ? z / 12.0 : z;
  auto write = [&](Out_File& f, bool report) {
    f.Blank_Lines(1);
    f.Write_Line("**** Input Data Error No. 4 ****");
    f.Blank_Lines(1);
    // Only the report copy pads this line with blanks and ends the unit with a period.
    f.Write_Line(report ? "An error was detected that is related to an incompatibility                 "
                        : "An error was detected that is related to an incompatibility");
    f.Write_Line("between the input data defining the embedment of the pile and");
    f.Write_Line("the maximum depth of the soil shear strength data.");
    f.Blank_Lines(1);
    std::string unit = us ? " feet" : " meters";
    if (report) unit += ".";
    Line(f).A("Problem:  The value for a pile station depth is ").F(depth, 0, 3).A(unit).end();
    f.Write_Line("This depth is below the deepest extent of the input data for");
    f.Write_Line("soil friction angle versus depth.");
    f.Blank_Lines(1);
    f.Write_Line("Solution:  Please revise the input data by either extending ");
    f.Write_Line("the maximum depth for soil friction angle or shorten the ");
    f.Write_Line("pile to correct this problem.");
    f.Blank_Lines(1);
  };
  write(Report_File(), true);
  write(Message_File(), false);
  Record_Error_Code("INP00004", 104);
}

void Input_Error_3(double z, double last_depth) {
  Write_To_Report_Then_Messages([&](Out_File& f) {
    f.Write_Line("**** Input Data Error No. 3 ****");
    f.Blank_Lines(1);
    f.Write_Line("An error was detected that is related to an incompatibility");
    f.Write_Line("between the input data defining the embedment of the pile and");
    f.Write_Line("the maximum depth of the soil shear strength data.");
    f.Blank_Lines(1);
    // Both the depth and its excess over the last profile depth are printed in exponent form,
    // without a unit label.
    Line(f).A("Problem:  The value for a pile station depth is ").ES(z, 12, 4).end();
    Line(f).A("          This depth is ").ES(z - last_depth, 12, 4).A(" below the deepest extent of the ").end();
    f.Write_Line("          input data for soil shear strength versus depth.");
    f.Blank_Lines(1);
    f.Write_Line("Solution: Please revise the input data by either extending the maximum");
    f.Write_Line("          depth for soil shear strength or shorten the pile to correct");
    f.Write_Line("          this problem.");
    f.Blank_Lines(1);
  });
  Record_Error_Code("INP00003", 103);
}

// Written first to the runtime message file, then to the report; the two copies
// differ in the unit words and in the lines after the depth.
void Input_Error_15(double z) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double depth = us ? z / 12.0 : z;
  auto write = [&](Out_File& f, bool report) {
    f.Blank_Lines(1);
    f.Write_Line("**** Input Data Error No. 15 ****");
    f.Blank_Lines(1);
    f.Write_Line("An error was encountered due to an incompatibility between the data ");
    f.Write_Line("defining pile penetration depth and effective unit weights versus depth. ");
    f.Blank_Lines(1);
    std::string unit = report ? (us ? " ft" : " m ") : (us ? " feet." : " meters. ");
    Line(f).A("Problem:  The value for a pile nodal depth is ").F(depth, 0, 4).A(unit).end();
    if (report) {
      f.Write_Line("          The pile penetration depth is below the deepest extent of the input ");
      f.Write_Line("          data for effective unit weight versus depth.");
    } else {
      f.Write_Line("          This depth is below the deepest extent of the input data for");
      f.Write_Line("          effective unit weight versus depth.");
    }
    f.Blank_Lines(1);
    f.Write_Line("Solution: Please revise the input data by either extending the maximum");
    f.Write_Line("          depth for effective unit weight or shorten the length of pile");
    f.Write_Line("          to be within the range of defined soil layers.");
    f.Blank_Lines(1);
  };
  write(Message_File(), false);
  write(Report_File(), true);
  Record_Error_Code("INP00015", 115);
}

void Runtime_Error_30(double z, int class_above, int ktop, int class_below, int kbot, int k,
                      bool at_tip) {
  // This block is written to the report alone, unlike the input error blocks, which also go to the
  // message file.
  Out_File& f = Report_File();
  // k / 2 and k / 2 + 1 are not range-checked by the caller, so an out-of-range layer prints type
  // 0.
  auto type_of = [](int L) { return L >= 1 && L <= kSoilLayerSlots ? Soil_Layers.i_SoilLayer_py_Type[L] : 0; };
  f.Blank_Lines(2);
  f.Write_Line(" ***** Runtime Error No. 30 *****");
  f.Blank_Lines(1);
  f.Write_Line("Error in fn_c, please report by email to the Nelvo maintainers");
  f.Blank_Lines(1);
  Line(f).A("X depth value for f(c) = ").F(z, 6, 2).A(" inches = ").A(Free_Form(z / 12.0)).A(" ft").end();
  f.Write_Line("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
  Line(f).A("Soil type above        = ").A(Free_Form(class_above)).A(" = ").A(Layer_Model_Code(ktop)).end();
  Line(f).A("Soil type below        = ").A(Free_Form(class_below)).A(" = ").A(Layer_Model_Code(kbot)).end();
  Line(f).A("cohesionless           = ").A(Free_Form(2)).end();
  Line(f).A("cohesive               = ").A(Free_Form(1)).end();
  Line(f).A("JBOT index             = ").A(Free_Form(k)).A(" = index number of strength value below depth in question").end();
  Line(f).A("At tip condition       = ").A(Free_Form(at_tip)).A(", T = true, F = false").end();
  // For even k, layer k/2 ends at point k and layer k/2 + 1 starts at point k + 1, the numbering
  // used by fn_Layer_Column_at_Depth_X.
  Line(f).A("i_SoilLayer_py_Type(JBOT/2)   = ").A(Free_Form(type_of(k / 2))).end();
  Line(f).A("i_SoilLayer_py_Type(JBOT/2+1) = ").A(Free_Form(type_of(k / 2 + 1))).end();
  Record_Error_Code(Runtime_Error_Code(30), 230);
}

// The rule shared by friction angle, J and epsilon-50: interpolation between
// points, the mean of the two values where two layers meet (unless one is
// practically zero), the upper layer's value at the pile tip. Depth comparisons
// are exact. `found` is false when z lies below the profile.
double Point_Profile_Value(const Profile_Column& value, double z, bool last_point_value, bool& found) {
  // k is the first point from 2 up whose depth is not above z, so a z shallower than D[1] still
  // gets k = 2 and extrapolates the first segment. At the last depth, last_point_value picks
  // value[P] over value[k]; the two differ when an earlier point shares that depth.
  const auto& D = Soil_Layers.Depth_Pts;
  const int P = Soil_Layers.i_Num_Depth_Pts;
  found = false;
  int k = 0;
  for (int kk = 2; kk <= P; ++kk) {
    if (z <= D[kk]) {
      k = kk;
      break;
    }
  }
  if (k == 0) return 0.0;
  found = true;
  if (z == D[P]) return last_point_value ? value[P] : value[k];
  if (z != D[k]) {
    const double d = D[k] - D[k - 1];
    if (d <= 0.0) return value[k];  // a zero-thickness layer has no slope to follow
    return value[k - 1] + (z - D[k - 1]) * (value[k] - value[k - 1]) / d;
  }
  // This is an interface, where points k and k + 1 share a depth. Values 30 and 36 give 33. An
  // upper value below 1e-20 yields the lower one alone, and at the pile tip the upper value is
  // returned first.
  if (k + 1 <= P && D[k + 1] == D[k]) {
    const double a = value[k];
    const double b = value[k + 1];
    if (z == Pile_Sections.PileLength) return a;
    if (a < 1.0e-20) return b;
    if (b < 1.0e-20) return a;
    return (a + b) / 2.0;
  }
  // On a point that is not an interface, the value of that point is returned.
  return value[k];
}

// Mean of a profile column from the ground surface to z by trapezoids.
// Returns false (and the depth of the last point) when z lies below the
// profile by at least a millionth of the pile increment.
bool Average_To_Depth(const Profile_Column& depth, const Profile_Column& value, int P, double z,
                      double& mean, double& last_depth) {
  // Each segment adds its trapezoid area divided by zg, so the sum is already a mean. Take points
  // at 0 and 10 with values 20 and 40, ground at 0 and z = 5: at_z = 30 and the mean is (20 + 30)
  // / 2 × 5 / 5 = 25.
  const double zg = z - Soil_Layers.GroundSurfaceDepth;
  mean = 0.0;
  last_depth = P >= 1 ? depth[P] : depth[0];
  double sum = 0.0;
  if (P >= 2) {
    for (int k = 2; k <= P; ++k) {
      if (depth[k] <= z) {
        sum += (value[k - 1] + value[k]) / 2.0 * (depth[k] - depth[k - 1]) / zg;
        continue;
      }
      const double part = z - depth[k - 1];
      // A part shorter than the tolerance is left out, so a z just past a point gives the sum of
      // the whole segments.
      if (part >= kDepthTolerance) {
        const double at_z = value[k - 1] + (value[k] - value[k - 1]) * part / (depth[k] - depth[k - 1]);
        sum += (value[k - 1] + at_z) / 2.0 * part / zg;
      }
      mean = sum;
      return true;
    }
  }
  // This is reached when z is at or past the last point. An overshoot under a millionth of the
  // pile increment is accepted with the sum over all segments.
  if (z - last_depth >= Pile_Solution.PileIncrement * 1.0e-6) return false;
  mean = zg > 0.0 ? sum : 0.0;
  return true;
}

}  // namespace

// The classes are 1 cohesive, 2 cohesionless, 3 rock, 4 user p-y, 5 "Elast SG", and 0 for any code
// not listed. "Cem Silt" counts as cohesive only where the cohesion passed for the point is above
// zero.
int Interface_Class(int L, double c_at_point) {
  for (std::string_view code : {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "SoftClyJ"})
    if (Layer_Code_Is(L, code)) return 1;
  if (Layer_Code_Is(L, "Cem Silt")) return c_at_point > 0.0 ? 1 : 2;
  for (std::string_view code : {"Sand    ", "API Sand", "Liq Sand", "KS Loess", "HyLiqSnd", "Piedmont"})
    if (Layer_Code_Is(L, code)) return 2;
  for (std::string_view code : {"WeakRock", "Vuggy LS", "MassRock"})
    if (Layer_Code_Is(L, code)) return 3;
  if (Layer_Code_Is(L, "User p-y")) return 4;
  if (Layer_Code_Is(L, "Elast SG")) return 5;
  return 0;
}

double Layer_Strength_At_Point(int L, int k) {
  // Indexes outside the profile give 0. "MassRock" takes its strength from Rock_Qu; every other
  // code takes it from Soil_C.
  if (k < 1 || k > kSoilProfilePoints) return 0.0;
  return Layer_Code_Is(L, "MassRock") ? Soil_Layers.Rock_Qu[k] : Soil_Layers.Soil_C[k];
}

Layer_Interface Find_Layer_Interface(double z) {
  Layer_Interface pair;
  // Adjacent layers are tried from the top. A match needs z within 1e-6 of both the upper layer's
  // bottom and the lower layer's top. When none matches, pair keeps the last pair tried with its
  // distances, which the not-found block prints.
  for (int lower = 2; lower <= Soil_Layers.i_Number_of_Layers && lower <= kSoilLayerSlots; ++lower) {
    pair.upper = lower - 1;
    pair.lower = lower;
    pair.dist_bottom = std::fabs(z - Soil_Layers.XLayerBottom[pair.upper]);
    pair.dist_top = std::fabs(z - Soil_Layers.XLayerTop[pair.lower]);
    if (pair.dist_bottom < kDepthTolerance && pair.dist_top < kDepthTolerance) {
      pair.found = true;
      break;
    }
  }
  return pair;
}

bool Interface_Strength(const Layer_Interface& pair, int k, bool at_tip, Interface_Value& result) {
  // Point k belongs to the upper layer at the interface and k + 1 to the lower one. The classes
  // are set before the tip test, so they are filled on every path.
  const double cu = Layer_Strength_At_Point(pair.upper, k);
  const double cl = Layer_Strength_At_Point(pair.lower, k + 1);
  result.upper_class = Interface_Class(pair.upper, Soil_Layers.Soil_C[k]);
  result.lower_class = Interface_Class(pair.lower, k + 1 <= kSoilProfilePoints ? Soil_Layers.Soil_C[k + 1] : 0.0);
  result.strength = 0.0;
  // At the pile tip only the upper layer's strength counts.
  if (at_tip) {
    result.strength = cu;
    return true;
  }
  const int upper = result.upper_class;
  const int lower = result.lower_class;
  double& c = result.strength;
  switch (upper) {
    case 1:
    case 3:
      switch (lower) {
        // Clay over clay gives the mean, and rock over clay gives (2 cl + cu) / 2. With cu = 50
        // and cl = 70 these are 60 and 95.
        case 1: c = upper == 1 ? (cu + cl) / 2.0 : (2.0 * cl + cu) / 2.0; return true;
        case 2: c = cu; return true;
        // Clay over rock gives (2 cu + cl) / 2, which is 85 for the same values; rock over rock
        // gives the mean.
        case 3: c = upper == 1 ? (2.0 * cu + cl) / 2.0 : (cu + cl) / 2.0; return true;
        case 4:
        case 5: c = cu; return true;
        default: return false;
      }
    case 2:
      switch (lower) {
        case 1:
        // Sand over clay or rock takes the lower layer's strength; sand over sand has none.
        case 3: c = cl; return true;
        case 2: c = 0.0; return true;
        default: return false;
      }
    case 4:
    case 5:
      if (lower == 1 || lower == 3) {
        c = cl;
        return true;
      }
      return false;
    // Any pair of classes not listed, including class 0, returns false, and Cu_At_Depth reports it
    // as runtime error 30.
    default: return false;
  }
}

namespace {

double Cu_At_Depth(double z, int& at_node_flag, bool& ok) {
  const auto& D = Soil_Layers.Depth_Pts;
  const auto& C = Soil_Layers.Soil_C;
  const int P = Soil_Layers.i_Num_Depth_Pts;

  bool at_node = false;
  // at_node means z lies within the tolerance of an interior point, 2 to P − 1. The flag is then
  // −1, and 0 otherwise.
  for (int k = 2; k <= P - 1; ++k)
    if (std::fabs(z - D[k]) <= kDepthTolerance) at_node = true;
  at_node_flag = at_node ? -1 : 0;
  // The tip test is exact, unlike the depth tests around it.
  const bool at_tip = z == Pile_Sections.PileLength;

  int k = 0;
  for (int kk = 2; kk <= P; ++kk) {
    // The tolerance lets a z slightly deeper than a point still select that point's segment.
    if (z <= D[kk] + kDepthTolerance) {
      k = kk;
      break;
    }
  }
  // When no point lies at or below z, this is input error 5, reported with the depth of the last
  // point.
  if (k == 0) {
    Input_Error_5(z, D[P < 0 ? 0 : P]);
    ok = false;
    return 0.0;
  }
  // This test comes before the interface rules, so the last point returns its own value even when
  // another point shares its depth.
  if (std::fabs(z - D[P]) <= kDepthTolerance) return C[P];

  if (at_node) {
    const Layer_Interface pair = Find_Layer_Interface(z);
    // at_node only says z is on some point. A point that is not a layer boundary on both sides
    // ends here with the not-found block.
    if (!pair.found) {
      Report_Interface_Not_Found(kSoilFlagLabels, z, at_node, at_tip, pair.upper, pair.lower, pair.dist_bottom,
                                 pair.dist_top);
      ok = false;
      return 0.0;
    }
    Interface_Value at_interface;
    if (!Interface_Strength(pair, k, at_tip, at_interface)) {
      Runtime_Error_30(z, at_interface.upper_class, pair.upper, at_interface.lower_class, pair.lower, k, at_tip);
      ok = false;
      return 0.0;
    }
    return at_interface.strength;
  }

  const double d = D[k] - D[k - 1];
  // A segment of zero or negative thickness is reported as input error 60 instead of being divided
  // by.
  if (d <= 0.0) {
    Input_Error_60(z);
    ok = false;
    return 0.0;
  }
  return C[k - 1] + (z - D[k - 1]) * (C[k] - C[k - 1]) / d;
}

}  // namespace

double fn_Cu_at_Depth_X(double z) {
  int at_node = 0;
  const double c = Kept_At_Depth(Depth_Terms.cohesion, z, at_node, Cu_At_Depth);
  // b_AtNode is set on every call from the flag that Kept_At_Depth leaves in at_node: −1 on a
  // point, 0 elsewhere.
  PY_Dispatch_State.b_AtNode = at_node;
  return c;
}

double fn_Friction_Angle_at_Depth_X(double z) {
  return Kept_At_Depth(Depth_Terms.friction_angle, z, [](double d, bool& ok) {
    bool found = false;
    // With last_point_value false, the last depth uses the first point that has that depth. A
    // depth below the profile is input error 4.
    const double phi = Point_Profile_Value(Soil_Layers.Soil_Phi, d, false, found);
    if (!found) {
      Input_Error_4(d);
      ok = false;
      return 0.0;
    }
    return phi;
  });
}

double fn_Eps50_at_Depth_X(double z) {
  return Kept_At_Depth(Depth_Terms.eps50, z, [](double d, bool&) {
    bool found = false;
    // The last point's value is used at the last depth. found is not checked, so a depth below the
    // profile yields 0 with no error.
    return Point_Profile_Value(Soil_Layers.Soil_Eps50, d, true, found);
  });
}

double fn_J_at_Depth_X(double z) {
  bool found = false;
  // This value is not kept per depth and raises no error; below the profile it is 0.
  return Point_Profile_Value(Soil_Layers.Soil_J, z, false, found);
}

double fn_Avg_Cu_to_Depth_X(double z) {
  const double zg = z - Soil_Layers.GroundSurfaceDepth;
  // Depths above the ground surface have no average and give 0.
  if (zg < 0.0) return 0.0;
  const int P = Soil_Layers.i_Num_Depth_Pts;
  // At the ground surface the cohesion itself, with its interface flag.
  if (P >= 2 && zg < kDepthTolerance) return fn_Cu_at_Depth_X(z);
  return Kept_At_Depth(Depth_Terms.avg_cohesion, z, [P](double d, bool& ok) {
    double mean = 0.0;
    double last_depth = 0.0;
    if (!Average_To_Depth(Soil_Layers.Depth_Pts, Soil_Layers.Soil_C, P, d, mean, last_depth)) {
      // Input error 3 carries the depth of the last cohesion point.
      Input_Error_3(d, last_depth);
      ok = false;
      return 0.0;
    }
    return mean;
  });
}

double fn_Avg_Unit_Weight_to_Depth_X(double z) {
  return Kept_At_Depth(Depth_Terms.avg_unit_weight, z, [](double d, bool& ok) {
    const double zg = d - Soil_Layers.GroundSurfaceDepth;
    if (zg < 0.0) return 0.0;
    const int P = Soil_Layers.i_Num_Depth_Pts_Wt;
    const auto& gamma = Soil_Layers.Soil_Gamma;
    // Unit weights use their own depth column and count. At the ground surface the first positive
    // weight is used, so weights 0, 0, 18, 18 give 18; with none positive, the last weight is
    // used.
    if (P >= 2 && zg < kDepthTolerance) {
      for (int k = 1; k <= P; ++k)
        if (gamma[k] > 0.0) return gamma[k];
      return gamma[P];
    }
    double mean = 0.0;
    double last_depth = 0.0;
    if (!Average_To_Depth(Soil_Layers.Depth_Pts_Wt, gamma, P, d, mean, last_depth)) {
      // A depth below the weight profile is input error 15.
      Input_Error_15(d);
      ok = false;
      return 0.0;
    }
    return mean;
  });
}

double fn_Layer_Property_at_Depth_X(int L, int /*unit_system*/, double z) {
  // The unit system is not used; the value comes from the Soil_Qc column of layer L.
  return fn_Layer_Column_at_Depth_X(L, Soil_Layers.Soil_Qc, z);
}

double fn_Layer_Column_at_Depth_X(int L, const std::array<double, kSoilProfilePoints + 1>& column, double z) {
  // Layer L owns points 2L − 1 and 2L, so L = 3 reads points 5 and 6. Depths outside the layer
  // extrapolate its line. For depths 10 and 20, values 4 and 8 and z = 12.5, the result is 4 +
  // 0.25 × 4 = 5.
  const int top = 2 * L - 1;
  const int bottom = 2 * L;
  if (top < 1 || bottom > kSoilProfilePoints) return 0.0;
  const auto& D = Soil_Layers.Depth_Pts;
  const double thickness = D[bottom] - D[top];
  // A layer of zero thickness has one value, not 0/0.
  return thickness == 0.0 ? column[top] : column[top] + (z - D[top]) / thickness * (column[bottom] - column[top]);
}

}  // namespace nelvo
