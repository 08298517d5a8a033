// The closing blocks of the input echo: pile-head load cases, the tip shear
// curve with its check, and the p-y output depths with their recount.
#include "report/echo_loading.h"

#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// A logical switch counts as set when its lowest bit is 1 (true is stored as -1).
bool Flag_Set(int flag) { return (flag & 1) != 0; }

// Writes the last blocks of the echo: the pile-head load-case table with notes explaining its
// letters, the pile-tip shear curve with an order check, and the p-y output depths.
// Echo_PY_Output_Depths also rewrites its table: it moves kept records to the front and resets the
// count and the print flag, so later readers see only kept depths. Errors go to the message file
// and the report and are recorded; a check stops its block at the first failing point. Clamped,
// which limits a count to the range 0 through a table's room, bounds every loop over an input
// count.
int Clamped(int count, int room) { return count < 0 ? 0 : (count > room ? room : count); }

// The pile-head condition types: letter and unit of each condition value.
struct Condition_Layout {
  // Letter printed before the first condition value.
  char first_letter;
  // Selects the length unit for the first value instead of the force unit.
  bool first_is_deflection;
  char second_letter;
  bool second_is_slope;  // length/length; otherwise length-force
  // When false, the wide report shows N.A. instead of Yes or No in the length-study column.
  bool length_study_possible;
};

// Entry 0 is blank, so a load type from 1 to 5 indexes the table directly.
constexpr Condition_Layout kConditions[6] = {
    {' ', false, ' ', false, false},
    {'V', false, 'M', false, true},   // 1 shear and moment
    {'V', false, 'S', true, true},    // 2 shear and slope
    {'V', false, 'R', false, true},   // 3 shear and rotational stiffness (moment unit, no per radian)
    {'y', true, 'M', false, false},   // 4 deflection and moment
    {'y', true, 'S', true, false},    // 5 deflection and slope
};

void Write_Loading_Notes() {
  Out_File& r = Report_File();
  r.Blank_Lines(1);
  r.Write_Line("V = shear force applied normal to pile axis");
  r.Write_Line("M = bending moment applied to pile head");
  r.Write_Line("y = lateral deflection normal to pile axis");
  r.Write_Line("S = pile slope relative to original pile batter angle");
  r.Write_Line("R = rotational stiffness applied to pile head");
  r.Write_Line("Values of top y vs. pile lengths can be computed only for load types with");
  r.Write_Line("specified shear loading (Load Types 1, 2, and 3).");
  r.Write_Line("Thrust force is assumed to be acting axially for all pile batter angles.");
  r.Blank_Lines(2);
}

// Input Data Error No. 50 with the line naming the point, to the runtime
// message file and then the report.
void Report_Tip_Shear_Error(int point) {
  // Each file gets the same lines, the message file first.
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 50 ****");
    f->Blank_Lines(1);
    f->Write_Line("Problem:   The input data for shear resistance at the pile tip appears to be in ");
    Line(*f).A("           error at point ").I(point, 0).A(".").end();
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Check that the first point is (0,0) and that the x-values sucessively ");
    f->Write_Line("           increase in deflection and magnitude.");
  }
  Record_Error_Code(Input_Error_Code(50), 150);
}

// r is the input point number and depth its value in depth units; both are named in the last line
// of the message.
void Report_Depth_Below_Tip(int r, double depth) {
  const std::string unit = Trimmed_Both(Unit_Labels.UnitLblFt);
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 30 ****");
    f->Blank_Lines(2);
    f->Write_Line("Problem:  Printing of a p-y curve was specified below the pile tip.");
    f->Blank_Lines(2);
    f->Write_Line("Solution:  Specify printing depths only for depths above the pile tip.");
    f->Blank_Lines(2);
    Line(*f)
        .A("Input Point ")
        .I(r, 0)
        .A(" at ")
        .F(depth, 0, 2)
        .X(1)
        .A(unit)
        .A(" was not printed because it is below the pile tip.")
        .end();
  }
  Record_Error_Code(Input_Error_Code(30), 130);
}

// The two files carry slightly different texts of this block.
void Report_Depth_Above_Ground() {
  Out_File& m = Message_File();
  m.Write_Line("**** Input Data Error No. 29 ****");
  m.Blank_Lines(1);
  m.Write_Line("Problem:  A depth above the ground surface was specified for the printing");
  m.Write_Line("of a p-y curve.");
  m.Blank_Lines(1);
  m.Write_Line("Solution:  Specify a depth between the ground surface and pile tip.");
  m.Blank_Lines(1);
  Out_File& r = Report_File();
  r.Write_Line("**** Input Data Error No. 29 ****");
  r.Blank_Lines(1);
  r.Write_Line("Problem:  A depth above the ground surface was specified for the printing ");
  r.Write_Line("          of a p-y curve.");
  r.Blank_Lines(1);
  r.Write_Line("Solution: Specify a depth between the ground surface and pile tip.");
  r.Blank_Lines(1);
  Record_Error_Code(Input_Error_Code(29), 129);
}

// Moves output record `from` to slot `to` whole: its depth with the
// user-specified deflections that belong to it.
void Move_PY_Output_Record(int from, int to) {
  auto& out = PY_Output_Depths;
  out.PYOut_Depth[to] = out.PYOut_Depth[from];
  out.i_PYOut_NY[to] = out.i_PYOut_NY[from];
  for (int j = 1; j <= kMaxPYOutputYValues; ++j) out.PYOut_Y[j][to] = out.PYOut_Y[j][from];
}

}  // namespace

void Echo_Pile_Head_Loading() {
  Out_File& r = Report_File();
  const auto& lc = Load_Cases;
  // Rows are capped at kLoadCaseSlots, while the count line prints the input value.
  const int cases = Clamped(lc.i_Num_Load_Cases, kLoadCaseSlots);
  // A narrow report drops the length-study column.
  const bool wide = !Flag_Set(Run_Options.b_PrintNarrowReport);
  // The axial force unit in the header is fixed text chosen by IUNITS: lbs for USCS, kN otherwise.
  const bool us = Run_Options.IUNITS == i_Units_USCS;

  Write_Centered_Heading("Pile-head Loading and Pile-head Fixity Conditions");
  Line(r).A("Number of loads specified = ").I(lc.i_Num_Load_Cases, 0).end();
  r.Blank_Lines(1);
  if (wide) {
    r.Write_Line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
    r.Write_Line(us ? " No.    Type             1                       2                 Force, lbs      vs. Pile Length"
                    : " No.    Type             1                       2                 Force, kN       vs. Pile Length");
    r.Write_Line("-----   ----   --------------------   -----------------------   ----------------   ---------------");
  } else {
    r.Write_Line("Load    Load         Condition               Condition            Axial Thrust  ");
    r.Write_Line(us ? " No.    Type             1                       2                 Force, lbs   "
                    : " No.    Type             1                       2                 Force, kN    ");
    r.Write_Line("-----   ----   --------------------   -----------------------   ----------------");
  }

  const std::string length = Trimmed_Both(Unit_Labels.UnitLblLen);
  const std::string force = Trimmed_Both(Unit_Labels.UnitLblForce);
  const std::string slash = Trimmed_Both(Unit_Labels.UnitLblSlash);
  const std::string dash = Trimmed_Both(Unit_Labels.UnitLblDash);
  for (int i = 1; i <= cases; ++i) {
    const int type = lc.i_LC_Type[i];
    // A case with a type outside 1 to 5 gets no row.
    if (type < 1 || type > 5) continue;
    const Condition_Layout& c = kConditions[type];
    // For type 2 this gives "     2     V = " after the case number, which takes 4 columns.
    const std::string first = std::string("     ") + static_cast<char>('0' + type) + "     " + c.first_letter + " = ";
    Line(r).I(i, 4).A(first).open();
    Write_Number(lc.LC_Value1[i], 12);
    Line(r).X(1).A(c.first_is_deflection ? length : force).T(8).A(std::string(1, c.second_letter) + " = ").open();
    Write_Number(lc.LC_Value2[i], 12);
    // A slope's unit is length over length, using the slash label. Moment and rotational stiffness
    // use length, dash, force.
    Line(r).X(1).A(length).A(c.second_is_slope ? slash : dash).A(c.second_is_slope ? length : force).T(10).A(" ").open();
    Write_Number(lc.LC_Axial[i], 15);
    if (wide) {
      Write_Blanks(9);
      if (!c.length_study_possible)
        r.Append(" N.A.");
      else
        r.Append(Flag_Set(lc.b_LC_Length_Study[i]) ? " Yes" : " No");
    }
    End_Report_Line();
  }
  Write_Loading_Notes();
}

void Echo_Tip_Shear_Curve() {
  Out_File& r = Report_File();
  const auto& tip = Tip_Shear_Curve;
  const int n = Clamped(tip.i_TipShear_NPts, kMaxTipShearPoints);

  Write_Centered_Heading("Shear Resistance Curve at Pile Tip");
  r.Write_Line("Point     Displacement     Tip Shear Force");
  Line(r).A(" No.").T(16).A(Trimmed_Both(Unit_Labels.UnitLblLen)).T(36).A(Trimmed_Both(Unit_Labels.UnitLblForce)).end();
  r.Write_Line("-----     ------------     ---------------");
  // The curve is printed before it is checked, so a faulty point shows in the report above the
  // error.
  for (int j = 1; j <= n; ++j) Line(r).I(j, 4).X(5).F(tip.TipShear_Y[j], 10, 3).X(10).F(tip.TipShear_V[j], 10, 3).end();

  // An empty curve adds no tip shear and has no first point to check.
  if (n >= 1) {
    // The first displacement must be exactly 0. Tip forces are not checked at any point.
    if (!(tip.TipShear_Y[1] == 0.0)) {
      Report_Tip_Shear_Error(1);
      return;
    }
    // One point at zero displacement is not a curve, so error 36 is reported instead.
    if (n == 1) {
      Report_Input_Error(36,
                         "The shear resistance curve at the pile tip has only one point (TIP SHEAR). A curve "
                         "needs at least two points: (0,0) and one point of positive displacement.",
                         "Give at least two points for the tip shear curve, or turn UseTipShear off.");
      return;
    }
    for (int j = 2; j <= n; ++j) {
      // Displacements must rise strictly: 0, 0.1, 0.1 fails at point 3. A NaN also fails, because
      // the comparison is false.
      if (!(tip.TipShear_Y[j - 1] < tip.TipShear_Y[j])) {
        Report_Tip_Shear_Error(j);
        return;
      }
    }
  }
  // Reached only when the curve passed, or when it is empty.
  r.Blank_Lines(2);
}

void Echo_PY_Output_Depths() {
  Out_File& r = Report_File();
  auto& out = PY_Output_Depths;
  const double ground = Soil_Layers.GroundSurfaceDepth;
  const double tip = Pile_Sections.PileLength;

  Write_Centered_Heading("Specified Depths for Output of p-y Curves");
  const int n = Clamped(out.i_Num_PY_Output_Depths, kMaxPYOutputDepths);
  // The flag and count are rebuilt from the kept depths. The flag ends at 1 only if at least one
  // depth passes.
  Run_Options.b_PrintPYCurves = 0;
  out.i_Num_PY_Output_Depths = 0;
  for (int k = 1; k <= n; ++k) {
    const double d = out.PYOut_Depth[k];
    // Example with ground 2 and tip 50: depths 5, NaN, 10 keep 5 in slot 1, skip the NaN, and move
    // 10 to slot 2, leaving a count of 2.
    if (d >= ground && d >= 0.0 && d <= tip) {
      const int kept = ++out.i_Num_PY_Output_Depths;
      if (kept != k) Move_PY_Output_Record(k, kept);
      Run_Options.b_PrintPYCurves = 1;
    } else if (d > tip) {
      Report_Depth_Below_Tip(k, d);
      return;
    } else if (d < ground || d < 0.0) {
      Report_Depth_Above_Ground();
      return;
    }
    // A depth that is not a number is passed over.
  }

  const int kept = out.i_Num_PY_Output_Depths;
  Line(r).A("Lateral load-transfer (p-y) curves are computed and output at ").I(kept, 0).A(" depths.").end();
  r.Write_Line("(Note that load-transfer values are computeded at the specified depths and ");
  r.Write_Line("may differ from values computed at nodal points )");
  r.Blank_Lines(2);

  const std::string depth_unit = Trimmed_Both(Unit_Labels.UnitLblFt);
  r.Write_Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  Line(r).A(" No.").T(22).A(depth_unit).T(49).A(depth_unit).end();
  r.Write_Line("-----      ---------------------      --------------------------");
  bool user_y_values = false;
  for (int k = 1; k <= kept; ++k) {
    // The second column is measured from the ground: depth 10 with ground 2 prints 8.
    Line(r).I(k, 3).F(out.PYOut_Depth[k], 22, 3).F(out.PYOut_Depth[k] - ground, 27, 3).end();
    if (out.i_PYOut_NY[k] > 0) user_y_values = true;
  }
  r.Blank_Lines(1);
  Line(r)
      .A("Depth of ground surface below top of pile = ")
      .A(Trimmed_Both(Fmt_F(ground, 15, 4, r.Decimal())))
      .X(1)
      .A(depth_unit)
      .end();

  if (user_y_values) {
    const std::string length = Trimmed_Both(Unit_Labels.UnitLblLen);
    for (int k = 1; k <= kept; ++k) {
      // A y-count is capped at kMaxPYOutputYValues; a depth with no user y-values gets no table.
      const int ny = Clamped(out.i_PYOut_NY[k], kMaxPYOutputYValues);
      if (ny <= 0) continue;
      Line(r)
          .A("User-specified y-values for p-y curve ")
          .I(k, 0)
          .A(" at ")
          .F(out.PYOut_Depth[k], 0, 3)
          .A(" ")
          .A(depth_unit)
          .end();
      r.Blank_Lines(1);
      r.Write_Line("Point          y-value    ");
      Line(r).A(" No.              ").A(length).end();
      r.Write_Line("-----     ----------------");
      for (int j = 1; j <= ny; ++j) {
        Line(r).I(j, 3).open();
        Write_Blanks(7);
        Write_Number(out.PYOut_Y[j][k], 12);
        End_Report_Line();
      }
      r.Blank_Lines(1);
    }
  }
  r.Blank_Lines(2);
}

}  // namespace nelvo
