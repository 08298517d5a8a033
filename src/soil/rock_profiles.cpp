// Rock property profiles of the weak-rock and massive-rock models: RQD, k_rm and
// the initial modulus of weak rock; strength, intact and mass moduli and
// Poisson's ratio of massive rock, with their input checks.
#include "soil/rock_profiles.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/kept_at_depth.h"
#include "soil/profile_diagnostics.h"
#include "soil/py_frame.h"
#include "soil/soil_profiles.h"
#include "tables/pile_sections.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// Depths closer than this to a profile point are on it (strength profile).
constexpr double kDepthTolerance = 0.000001;

// Flag labels of the interface-not-found block.
constexpr Interface_Flag_Labels kRockFlagLabels{"b_XElevAtLayerInterface         = ",
                                                "b_XElevInPileMiddle            = ",
                                                "b_XElevAtPileTip               = "};

// Clamps the stored count to the range 0 to kSoilProfilePoints. A negative count makes every loop
// over profile points empty, and an oversized count stops at the arrays' capacity.
int Profile_Points() {
  const int n = Soil_Layers.i_Num_Depth_Pts;
  return n < 0 ? 0 : (n > kSoilProfilePoints ? kSoilProfilePoints : n);
}

// Layer L owns profile points 2L-1 (its top) and 2L (its bottom), so the test keeps index 2L
// inside the arrays. Layer 3, for example, needs kSoilProfilePoints of at least 6.
bool Valid_Layer(int L) { return L >= 1 && 2 * L <= kSoilProfilePoints; }

// ---------------------------------------------------------------------------
// Weak rock: errors of the profile functions.

void Input_Error_31(double x) {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Write_Line("**** Input Data Error No. 31 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected that is related to an incompatibility");
    f->Write_Line("between the input data defining the embedment of the pile and");
    f->Write_Line("the maximum depth of the soil shear strength data.");
    f->Blank_Lines(1);
    Line(*f).A("Problem:  The value for a pile station depth is ").ES(x, 12, 4).end();
    f->Write_Line("This depth is below the deepest extent of the input data for");
    f->Write_Line("RQD versus depth.");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Revise the input data by either extending the ");
    f->Write_Line("maximum depth for RQD or shorten the pile to correct this ");
    f->Write_Line("problem.");
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00031", 131);
}

void Input_Error_49(double rqd) {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 49 ****");
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
    f->Write_Line("was found to be invalid because it was either less than zero or more than ");
    f->Write_Line("100 percent.");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Check your input data and revise in the data for RQD.");
    f->Blank_Lines(1);
    Line(*f).A("The interpolated value of RQD = ").ES(rqd, 12, 4).A(" %").end();
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00049", 149);
}

void Runtime_Error_20() {
  // The code is recorded before the text is written, the reverse of the other error writers here.
  Record_Error_Code("RUN00020", 220);
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Write_Line("**** Runtime Error No. 20 ****");
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The top and bottom elevations for weak rock layer are equal.");
    f->Write_Line("Solution: Correct the input data for elevations defining weak rock layer.");
    f->Blank_Lines(1);
  }
}

// ---------------------------------------------------------------------------
// Massive rock: errors of the strength profile.

void HB_Input_Error_5(double x, double last_depth) {
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  // The report and message copies differ only in the wording of the opening and solution lines.
  // The problem lines, with the station depth and the deepest strength depth, are the same in
  // both.
  auto write = [&](Out_File& f, bool report) {
    f.Write_Line("**** Input Data Error No. 5 ****");
    f.Blank_Lines(1);
    if (report) {
      f.Write_Line("An error was detected that is related to an incompatibility between ");
      f.Write_Line("the input data defining pile embedment depth and values of uniaxial ");
      f.Write_Line("compressive strength of rock versus depth.");
    } else {
      f.Write_Line("An error was detected that is related to an incompatibility ");
      f.Write_Line("between the input data defining pile embedment depth and rock ");
      f.Write_Line("uniaxial compressive strength values versus depth.");
    }
    f.Blank_Lines(1);
    Line(f).A("Problem:  The value for a pile station depth is ").F(x, 0, 4).A(" ").A(len).end();
    f.Write_Line("This depth is below the deepest extent of the input curve for ");
    Line(f).A("uniaxial compressive strength versus depth at ").F(last_depth, 0, 4).A(" ").A(len).end();
    f.Blank_Lines(1);
    if (report) {
      f.Write_Line("Solution:  Please revise the input data by either extending the ");
      f.Write_Line("maximum depth for uniaxial compressive strength or shorten the ");
    } else {
      f.Write_Line("Solution:  Please revise the input data by either extending ");
      f.Write_Line("the maximum depth for uniaxial compressive strength or shorten the ");
    }
    f.Write_Line("pile to be entirely within the defined soil layers.");
    f.Blank_Lines(1);
  };
  write(Report_File(), true);
  write(Message_File(), false);
  Record_Error_Code("INP00005", 105);
}

void HB_Input_Error_60(double x) {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Write_Line("**** Input Data Error No. 60 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was found in the strength of soil input data when interpolating ");
    f->Write_Line("to obtain values of cohesion or uniaxial compressive strength.");
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The depth increment between the upper and lower soil depths in a ");
    Line(*f).A("layer is zero. The depth of computation is ").F(x, 0, 3).end();
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Examine the program output file to find the depth in question");
    f->Write_Line("and correct the soil layer depth values. ");
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00060", 160);
}

void HB_Runtime_Error_30(double x, int upper_class, int lower_class, int i, bool at_tip) {
  // Unlike the other error blocks here, this one goes to the report file only.
  Out_File& f = Report_File();
  // Slot numbers outside 1 to kSoilLayerSlots print as type 0 instead of indexing the table.
  auto type_of = [](int L) { return L >= 1 && L <= kSoilLayerSlots ? Soil_Layers.i_SoilLayer_py_Type[L] : 0; };
  f.Blank_Lines(2);
  f.Write_Line(" ***** Runtime Error No. 30 *****");
  f.Blank_Lines(1);
  f.Write_Line(" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to "
               "the Nelvo maintainers");
  f.Blank_Lines(1);
  Line(f).A(" X value for f(qu) = ").A(Free_Form(x)).end();
  f.Write_Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  Line(f).A(" Soil type above        = ").A(Free_Form(upper_class)).end();
  Line(f).A(" Soil type below        = ").A(Free_Form(lower_class)).end();
  Line(f).A(" cohesionless           = ").A(Free_Form(2)).end();
  Line(f).A(" cohesive               = ").A(Free_Form(1)).end();
  Line(f).A(" JBOT index             = ").A(Free_Form(i)).A(" = index number of strength value below depth in question").end();
  Line(f).A(" At tip condition       = ").A(Free_Form(at_tip)).A(", T = true, F = false").end();
  // For an even index i, point i is the bottom of layer i/2, so these two lines show the layer
  // ending at that point and the layer below it. Point 8, for example, gives layers 4 and 5.
  Line(f).A(" i_SoilLayer_py_Type(JBOT/2)          = ").A(Free_Form(type_of(i / 2))).end();
  Line(f).A(" i_SoilLayer_py_Type(JBOT/2+1)        = ").A(Free_Form(type_of(i / 2 + 1))).end();
  Record_Error_Code("RUN00024", 230);
}

// ---------------------------------------------------------------------------
// Massive rock: errors of Poisson's ratio and of the rock mass modulus, set
// directly without a code text.

struct Massive_Rock_Property {
  // The out-of-range error uses this number and zero thickness uses the next one. The printed
  // number drops 100, so 183 prints as No. 83 and 184 as No. 84.
  int first_error;        // 183 (Poisson's ratio) or 187 (rock mass modulus)
  std::string_view name;  // "Poisson's ratio" or "rock mass modulus"
};

void Write_Depth_Line(Out_File& f, std::string_view label, double depth) {
  Line(f).A(label).F(depth, 0, 3).A(" ").A(Unit_Labels.UnitLblLen).end();
}

void Error_Out_Of_Range(const Massive_Rock_Property& prop, int L, double top, double bottom, double z) {
  const std::string number = Fmt_I(prop.first_error - 100, 0);
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Blank_Lines(2);
    f->Write_Line("***** Input Error No. " + number + " *****");
    f->Blank_Lines(1);
    Line(*f).A("The nodal point depth is out-of-range for ").A(prop.name).A(" for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
    Write_Depth_Line(*f, "Top depth of layer         = ,", top);
    Write_Depth_Line(*f, "Bottom depth of layer      = ,", bottom);
    Write_Depth_Line(*f, "Nodal point depth of layer = ,", z);
    f->Write_Line("Please revise the input data for this layer.");
    f->Blank_Lines(1);
  }
  Run_State.i_Error_Number = prop.first_error;
}

// The heading part goes to both files first, then the depths to both.
void Error_No_Thickness(const Massive_Rock_Property& prop, int L, double top, double bottom) {
  const std::string number = Fmt_I(prop.first_error + 1 - 100, 0);
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Blank_Lines(2);
    f->Write_Line("***** Input Error No. " + number + " *****");
    f->Blank_Lines(1);
    Line(*f).A("The depth range for ").A(prop.name).A(" is less than or equal to zero for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
  }
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    Write_Depth_Line(*f, "Top depth of layer         = ,", top);
    Write_Depth_Line(*f, "Bottom depth of layer      = ,", bottom);
    f->Blank_Lines(1);
    f->Write_Line("Please revise the input data for this layer.");
    f->Blank_Lines(1);
  }
  Run_State.i_Error_Number = prop.first_error + 1;
}

void Error_Bad_Value(int number, std::string_view problem, int L, std::string_view value_label, double value) {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Blank_Lines(2);
    f->Write_Line("***** Input Error No. " + Fmt_I(number - 100, 0) + " *****");
    f->Blank_Lines(1);
    Line(*f).A(problem).I(L, 0).A(".").end();
    f->Blank_Lines(1);
    Line(*f).A(value_label).ES(value, 10, 3).end();
    f->Write_Line("Please revise the input data for this layer.");
    f->Blank_Lines(1);
  }
  Run_State.i_Error_Number = number;
}

// The value of a massive-rock column at z, linear over layer L, after the
// depth and thickness checks. False after an error.
bool Layer_Value(const std::array<double, kSoilProfilePoints + 1>& column, const Massive_Rock_Property& prop, int L,
                 double z, double& value) {
  // Zeroed first, so every failure path leaves 0 in value.
  value = 0.0;
  if (!Valid_Layer(L)) {
    Error_Out_Of_Range(prop, L, 0.0, 0.0, z);
    return false;
  }
  const double top = Soil_Layers.Depth_Pts[2 * L - 1];
  const double bottom = Soil_Layers.Depth_Pts[2 * L];
  // The range test runs before the thickness test. With the bottom above the top every z fails
  // here, so the thickness branch is reached only when the two depths are equal.
  if (z < top || z > bottom) {
    Error_Out_Of_Range(prop, L, top, bottom, z);
    return false;
  }
  if (bottom - top <= 0.0) {
    Error_No_Thickness(prop, L, top, bottom);
    return false;
  }
  // Example: the column holds 0.25 at top depth 0 and 0.35 at bottom depth 10. Then z = 5 gives
  // 0.25 + 0.10 * 5 / 10 = 0.30.
  value = column[2 * L - 1] + (column[2 * L] - column[2 * L - 1]) * (z - top) / (bottom - top);
  return true;
}

constexpr Massive_Rock_Property kPoisson{183, "Poisson's ratio"};
constexpr Massive_Rock_Property kMassModulus{187, "rock mass modulus"};

}  // namespace

// ---------------------------------------------------------------------------
// Weak rock.

namespace {

double RQD_At_Depth(double x, bool& ok) {
  const auto& D = Soil_Layers.Depth_Pts;
  const auto& R = Soil_Layers.Soil_RQD;
  const int n = Profile_Points();
  int i = 0;
  // Takes the first point from index 2 on whose depth is at or below x. If none is found,
  // including when there are fewer than two points, x lies below the profile and error 31 follows.
  for (int k = 2; k <= n; ++k) {
    if (D[k] >= x) {
      i = k;
      break;
    }
  }
  if (i == 0) {
    Input_Error_31(x);
    ok = false;
    return 0.0;
  }
  double rqd = 0.0;
  // At the deepest depth the value of point i is used, i being the first point at that depth.
  if (x == D[n]) {
    rqd = R[i];
  } else if (x == D[i]) {
    rqd = R[i];
    // Two points at one depth mark a layer interface. A value under 1e-20 on either side counts as
    // absent and the other side is used; otherwise the two are averaged, so 60 above and 80 below
    // give 70.
    if (i + 1 <= n && D[i + 1] == D[i]) {
      if (R[i + 1] < 1.0e-20) rqd = R[i];
      else if (R[i] < 1.0e-20) rqd = R[i + 1];
      else rqd = (R[i] + R[i + 1]) / 2.0;
    }
  } else {
    // Example: depths 0 and 10 with RQD 50 and 90 give 50 + 2.5 * 40 / 10 = 60 at x = 2.5.
    const double span = D[i] - D[i - 1];
    // A layer of zero thickness has no slope to follow.
    rqd = span == 0.0 ? R[i] : R[i - 1] + (x - D[i - 1]) * (R[i] - R[i - 1]) / span;
  }
  // Values outside 0 to 100 percent, and NaN, fail the test: the caller's flag is cleared and 0 is
  // returned.
  if (!(rqd >= 0.0 && rqd <= 100.0)) {
    Input_Error_49(rqd);
    ok = false;
    return 0.0;
  }
  return rqd;
}

}  // namespace

double fn_Eir_at_Depth_X(int L, double x) {
  // A layer number outside the slots returns 0 without reporting an error.
  if (L < 1 || L > kSoilLayerSlots) return 0.0;
  const double top = Soil_Layers.XLayerTop[L];
  const double bottom = Soil_Layers.XLayerBottom[L];
  // Equal top and bottom would divide by zero, so runtime error 20 is reported and 0 returned.
  if (top == bottom) {
    Runtime_Error_20();
    return 0.0;
  }
  const double e_top = Soil_Layers.Soil_K_Top[L];
  const double e_bottom = Soil_Layers.Soil_K_Bot[L];
  // There is no depth range check: an x outside the layer extends the straight line through the
  // layer's top and bottom moduli.
  return e_top + (x - top) * (e_bottom - e_top) / (bottom - top);
}

namespace {

double Krm_At_Depth(double x, int L) {
  const auto& D = Soil_Layers.Depth_Pts;
  const auto& K = Soil_Layers.Rock_Krm;
  const int n = Profile_Points();
  // If no interval holds x (x at or above D[1], or fewer than two points), i defaults to the last
  // usable point.
  int i = n < 2 ? 1 : n;
  for (int k = 2; k <= n; ++k) {
    if (D[k - 1] < x && x <= D[k]) {
      i = k;
      break;
    }
  }
  if (x == D[n]) return K[n];
  if (x == D[i]) {
    // At the last point or at the pile tip, point i's own value is kept, so the tip does not take
    // the next layer's k_rm.
    if (i == n || x == Pile_Sections.PileLength) return K[i];
    // On an interface, where the next point has the same depth, the lower layer's value is used
    // when it is positive; otherwise the upper layer's value is used.
    if (D[i + 1] == D[i] && K[i + 1] > 0.0) return K[i + 1];
    return K[i];
  }
  // Between points the value comes from layer L's own top and bottom entries, not from interval i.
  // An invalid layer gives 0, which Weak_Rock_Model::Prepare rejects as error 63.
  if (!Valid_Layer(L)) return 0.0;
  const int top = 2 * L - 1;
  const int bottom = 2 * L;
  const double span = D[bottom] - D[top];
  // A layer of zero thickness takes its top value.
  if (span == 0.0) return K[top];
  return K[top] + (K[bottom] - K[top]) * (x - D[top]) / span;
}

}  // namespace

double fn_RQD_at_Depth_X(double x) { return Kept_At_Depth(Depth_Terms.rqd, x, RQD_At_Depth); }

double fn_Krm_at_Depth_X(double x, int L) {
  // The lambda ignores the flag argument because Krm_At_Depth reports no error of its own.
  return Kept_At_Layer_Depth(Depth_Terms.krm, L, x, [L](double z, bool&) { return Krm_At_Depth(z, L); });
}

// ---------------------------------------------------------------------------
// Massive rock.

double fn_HB_qu_at_Depth_X(double x) {
  const auto& D = Soil_Layers.Depth_Pts;
  const auto& Q = Soil_Layers.Rock_Qu;
  const int n = Profile_Points();

  // Only the interior points 2 to n-1 count as nodes, so the first and last depths are never
  // treated as interfaces here.
  bool at_node = false;
  for (int k = 2; k <= n - 1; ++k)
    if (std::fabs(x - D[k]) <= kDepthTolerance) at_node = true;
  // Shared state is set on every call: -1 on a node, 0 elsewhere. Weak_Rock_Model::Check_Strength
  // reads it and skips its warnings and its zero-strength error when it is nonzero.
  PY_Dispatch_State.b_AtNode = at_node ? -1 : 0;
  // The tip test compares exactly, with no tolerance.
  const bool at_tip = x == Pile_Sections.PileLength;

  int i = n < 2 ? 1 : n;
  for (int k = 2; k <= n; ++k) {
    // The first point at or just below x, within the tolerance, closes the interval [i-1, i].
    if (x <= D[k] + kDepthTolerance) {
      i = k;
      break;
    }
  }
  // A depth beyond the last point plus the tolerance is error 5, which names the deepest input
  // depth.
  if (x > D[n] + kDepthTolerance) {
    HB_Input_Error_5(x, D[n]);
    return 0.0;
  }
  // Within the tolerance of the last depth, that point's strength is returned without
  // interpolation.
  if (std::fabs(x - D[n]) <= kDepthTolerance) return Q[n];

  if (!at_node) {
    const double span = D[i] - D[i - 1];
    // Two points at the same depth, or out of order, leave no span to divide by, so error 60 is
    // reported.
    if (span <= 0.0) {
      HB_Input_Error_60(x);
      return 0.0;
    }
    // Example: depths 0 and 10 with strengths 1000 and 2000 give 1000 + 4 * 1000 / 10 = 1400 at x
    // = 4.
    return Q[i - 1] + (x - D[i - 1]) * (Q[i] - Q[i - 1]) / span;
  }

  // On an interface: the rule shared with the cohesion profile, each layer's
  // strength from its own column.
  const Layer_Interface pair = Find_Layer_Interface(x);
  if (!pair.found) {
    // The block prints the depth, the node and tip flags, the layer pair and the distances found,
    // under the rock flag labels.
    Report_Interface_Not_Found(kRockFlagLabels, x, at_node, at_tip, pair.upper, pair.lower, pair.dist_bottom,
                               pair.dist_top);
    return 0.0;
  }
  Interface_Value at_interface;
  if (!Interface_Strength(pair, i, at_tip, at_interface)) {
    // When no interface strength can be formed, error 30 reports the soil classes on both sides
    // and the index i.
    HB_Runtime_Error_30(x, at_interface.upper_class, at_interface.lower_class, i, at_tip);
    return 0.0;
  }
  return at_interface.strength;
}

double fn_Ei_at_Depth_X(int L, double z) {
  // An invalid layer gives 0 with no error, unlike the Poisson and mass-modulus profiles, which go
  // through Layer_Value's checks.
  if (!Valid_Layer(L)) return 0.0;
  const auto& D = Soil_Layers.Depth_Pts;
  const auto& E = Soil_Layers.Rock_Ei;
  const int top = 2 * L - 1;
  const int bottom = 2 * L;
  const double span = D[bottom] - D[top];
  // A zero-thickness layer takes its top value. There is no depth range check, so a z outside the
  // layer extends the line.
  if (span == 0.0) return E[top];
  return E[top] + (z - D[top]) * (E[bottom] - E[top]) / span;
}

double fn_Poisson_Ratio_at_Depth_X(double z, int L) {
  double nu = 0.0;
  // Layer_Value has already reported the failure, so 0 is returned without a second message.
  if (!Layer_Value(Soil_Layers.Rock_Nu, kPoisson, L, z, nu)) return 0.0;
  // The accepted range is 0 < nu < 0.5. NaN fails this first test and is reported as error 185.
  if (!(nu > 0.0)) {
    Error_Bad_Value(185, "The interpolated value for Poisson's ratio is less than or equal to zero for layer ", L,
                    "Interpolated value of Poisson's ratio = ", nu);
    return 0.0;
  }
  if (nu >= 0.5) {
    Error_Bad_Value(186, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ", L,
                    "Interpolated value of Poisson's ratio = ", nu);
    return 0.0;
  }
  return nu;
}

double fn_Em_at_Depth_X(int L, double z) {
  double em = 0.0;
  if (!Layer_Value(Soil_Layers.Rock_Erm, kMassModulus, L, z, em)) return 0.0;
  // Zero is accepted here; a negative value or NaN gives error 189.
  if (!(em >= 0.0)) {
    Error_Bad_Value(189, "The interpolated value for rock mass modulus is less than zero for layer ", L,
                    "Interpolated value of rock mass modulus = ", em);
    return 0.0;
  }
  return em;
}

}  // namespace nelvo
