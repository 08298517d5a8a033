// The echo of the input data: its order, the control-data, slope, p-y modifier,
// soil movement, loading-type and distributed-load blocks, and the final checks
// across the input tables. Values are in input units.
#include "report/echo_input.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/lrfd_combinations.h"
#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "report/echo_lines.h"
#include "report/echo_loading.h"
#include "report/echo_options.h"
#include "report/echo_pile.h"
#include "report/echo_soil.h"
#include "report/report_header.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {


// Writes the input echo to the report in a fixed order. Echo_Input_Data runs the header, title,
// options and pile blocks first; unless the run is EI-only, it then runs the control blocks that
// run-option flags select, followed by slope, soil, loading type, distributed loads, pile-head
// loading or LRFD combinations, tip shear and p-y output depths. The cross-table checks in
// Final_Checks come last. Every block reads global input tables and writes through Report_File,
// and the shared line shapes align labels at column 56. Error blocks go to the message file and
// then to the report, and each records a code; a recorded error does not stop the blocks that
// follow.
std::string Depth_Unit() { return Trimmed(Unit_Labels.UnitLblFt); }
std::string Length_Unit() { return Trimmed(Unit_Labels.UnitLblLen); }
std::string Force_Unit() { return Trimmed(Unit_Labels.UnitLblForce); }
std::string Moment_Unit() { return Trimmed(Unit_Labels.UnitLblMoment); }

// An error block of the echo: first to the runtime message file, then the same
// lines to the report.
void Write_Messages_Then_Report(const std::vector<std::string>& lines) {
  // All lines go to the message file before any go to the report, so the two files get the same
  // text; empty entries become empty lines.
  for (const std::string& l : lines) Message_File().Write_Line(l);
  for (const std::string& l : lines) Report_File().Write_Line(l);
}

}  // namespace

void Echo_Title() {
  Write_Centered_Heading("Problem Title");
  // The title is the user's text: written as given, without the blanks that
  // pad it to the line length.
  for (int k = 1; k <= kNumTitleLines; ++k) Report_File().Write_Line(Trimmed(Title_Lines[k].substr(0, kFileNameLength)));
  Report_File().Blank_Lines(2);
}

void Echo_Kmatrix_Data() {
  const Kmatrix_Control_Table& km = Kmatrix_Control;
  Out_File& r = Report_File();
  Write_Centered_Heading("Control Data for Pile-head Stiffness Computations");
  // A method outside 0 to 2 writes no method line, but the point count and distribution lines
  // below are still written.
  switch (km.i_KM_Method) {
    case 0:
      r.Write_Line("  Computation Method 0 - Use loads from Load Case 1");
      r.Blank_Lines(1);
      break;
    case 1:
      r.Write_Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
      r.Blank_Lines(1);
      break;
    case 2:
      r.Write_Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
      r.Blank_Lines(1);
      // Only method 2 echoes the displacement limits; rotation is given in radians, not in an
      // input unit.
      Echo_Value_Line("  - Maximum pile-head displacement", km.KM_Max_Deflection, Length_Unit());
      Echo_Value_Line("  - Maximum pile-head rotation    ", km.KM_Max_Rotation, "radians");
      break;
    default:
      break;
  }
  Echo_Integer_Line("  Number of K-matrix points to generate", km.i_Num_KM_Points);
  // A distribution other than 0 or 1 writes no distribution line.
  if (km.i_KM_Distribution == 0)
    Echo_Text_Line("  Point distribution method", "= logarithmic distribution");
  else if (km.i_KM_Distribution == 1)
    Echo_Text_Line("  Point distribution method", "= arithmetic distribution");
  r.Blank_Lines(2);
}

void Echo_Pushover_Data() {
  const Pushover_Control_Table& po = Pushover_Control;
  Out_File& r = Report_File();
  Write_Centered_Heading("Control Data for Pushover Analysis");
  switch (po.i_PO_BC_Type) {
    case 0: Echo_Text_Line("Pile-head fixity condition", "= free head"); break;
    case 1: Echo_Text_Line("Pile-head fixity condition", "= fixed head"); break;
    case 2: Echo_Text_Line("Pile-head fixity condition", "= free and fixed head"); break;
    default: break;
  }
  // Values below 2 echo a generated count and its deflection range; 2 and above list the user's
  // displacements instead. A negative value takes the first branch and writes no distribution
  // line.
  if (po.i_PO_Distribution < 2) {
    Echo_Integer_Line("Number of pushover points to generate", po.i_Num_PO_Steps);
    if (po.i_PO_Distribution == 0) {
      Echo_Text_Line("Pushover point distribution method", "=  logarithmic");
      r.Blank_Lines(1);
    } else if (po.i_PO_Distribution == 1) {
      Echo_Text_Line("Pushover point distribution method", "=   arithmetic");
      r.Blank_Lines(1);
    }
    // The length unit in its full width here.
    Echo_Value_Line("Minimum pushover pile-head deflection", po.PO_Defl_2, Unit_Labels.UnitLblLen);
    // The maximum comes from PO_Defl_1 and the minimum from PO_Defl_2, so the order of the two
    // fields is the reverse of the order of the lines.
    Echo_Value_Line("Maximum pushover pile-head deflection", po.PO_Defl_1, Unit_Labels.UnitLblLen);
  } else {
    r.Blank_Lines(1);
    // The count line shows the input value unclamped; the table below lists at most
    // kMaxControlSteps rows.
    Line(r).A("  Number of user-defined pushover displacement values = ").I(po.i_Num_PO_Steps, 0).end();
    r.Blank_Lines(1);
    r.Write_Line("     Point          Displacement");
    Line(r).A("      No.").T(26).A(Length_Unit()).end();
    r.Write_Line("  ------------      ------------");
    const int n = po.i_Num_PO_Steps < kMaxControlSteps ? po.i_Num_PO_Steps : kMaxControlSteps;
    for (int i = 1; i <= n; ++i) {
      // open() leaves the line unfinished so Write_Number can append the value; End_Report_Line
      // closes it. Point 3 fills 9 columns, then 11 blanks and a 12-character cell, so the value
      // ends at column 32.
      Line(r).I(i, 9).open();
      Write_Blanks(11);
      Write_Number(po.PO_User_Defl[i], 12);
      End_Report_Line();
    }
  }
  r.Blank_Lines(2);
}

void Echo_Buckling_Data() {
  const Buckling_Control_Table& bk = Buckling_Control;
  Write_Centered_Heading("Control Data for Pile Buckling Analysis");
  const int cond = bk.i_BK_Head_Cond;
  // A condition outside 0 to 2 writes only the heading and the two blank lines. The check also
  // keeps the index into the three texts below in range.
  if (cond >= 0 && cond <= 2) {
    static constexpr std::string_view kFixity = "Pile-head fixity condition for pile buckling analysis";
    static constexpr std::string_view kConditions[3] = {"= shear and moment", "= shear and slope",
                                                        "= shear and rotational stiffness"};
    Echo_Text_Line(kFixity, kConditions[cond]);
    Echo_Integer_Line("Number of axial loads for buckling analysis", bk.i_Num_BK_Loads);
    Echo_Value_Line("Pile-head shear force for buckling analysis", bk.BK_Shear, Force_Unit());
    // The second boundary value follows the condition: a moment, a slope in radians, or a
    // rotational stiffness whose unit is the moment unit with "/radian" appended.
    if (cond == 0)
      Echo_Value_Line("Pile-head moment for buckling analysis", bk.BK_Moment, Moment_Unit());
    else if (cond == 1)
      Echo_Value_Line("Pile-head slope for buckling analysis", bk.BK_Slope, "radians");
    else
      Echo_Value_Line("Pile-head rotational stiffness for buckling analysis", bk.BK_RotStiff,
                      Moment_Unit() + "/radian");
    Echo_Value_Line("Maximum compression load for buckling analysis", bk.BK_Max_Compression, Force_Unit());
  }
  Report_File().Blank_Lines(2);
}

void Echo_Slope_And_Batter() {
  Out_File& r = Report_File();
  const double slope = Ground_Geometry.SlopeAngle;
  const double batter = Ground_Geometry.BatterAngle;
  Write_Centered_Heading("Ground Slope and Pile Batter Angles");
  // Angles are stored in radians and shown both ways: 0.1745 rad times 180/pi gives 9.998 degrees.
  Line(r).A("Ground Slope Angle").T(56).A("= ").F(slope * 180.0 / kPi, 12, 3).A(" degrees").end();
  // The radian line has no label; its "= " starts at column 56, under the degree line.
  Line(r).T(56).A("= ").F(slope, 12, 3).A(" radians").end();
  r.Blank_Lines(1);
  Line(r).A("Pile Batter Angle").T(56).A("= ").F(batter * 180.0 / kPi, 12, 3).A(" degrees").end();
  Line(r).T(56).A("= ").F(batter, 12, 3).A(" radians").end();
  r.Blank_Lines(2);
}

void Echo_PY_Modifiers() {
  const PY_Modifiers_Table& pm = PY_Modifiers;
  Out_File& r = Report_File();
  Write_Centered_Heading("p-y Modification Factors for Group Action");
  Line(r).A("Distribution of p-y modifiers with depth defined using ").I(pm.i_Num_PY_Modifiers, 0).A(" points").end();
  r.Blank_Lines(1);
  r.Write_Line("Point      Depth X         p-mult         y-mult");
  Line(r).A(" No.          ").A(Depth_Unit()).end();
  r.Write_Line("-----     ----------     ----------     ----------");
  // Rows are capped at kMaxPYModifiers, while the count line above prints the input value.
  const int n = pm.i_Num_PY_Modifiers < kMaxPYModifiers ? pm.i_Num_PY_Modifiers : kMaxPYModifiers;
  for (int k = 1; k <= n; ++k)
    Line(r).I(k, 3).F(pm.PYMod_Depth[k], 17, 3).F(pm.PYMod_PMult[k], 15, 4).F(pm.PYMod_YMult[k], 15, 4).end();
  r.Blank_Lines(2);
}

namespace {

// Profile c is a column of the [point][profile] arrays: column 0 is the profile for all load
// cases, and columns 1 up are the profiles of single load cases.
void Soil_Movement_Table(int c) {
  Out_File& r = Report_File();
  r.Write_Line("Point       Depth X     Soil Movement");
  // The unit labels are used here untrimmed, with their full padding, unlike the trimmed helpers
  // above.
  Line(r).A(" No.").T(16).A(Unit_Labels.UnitLblFt).T(31).A(Unit_Labels.UnitLblLen).end();
  r.Write_Line("-----     ----------    -------------");
  const int n = Soil_Movements.i_SoilMove_NPts[c] < kMaxSoilMovePoints ? Soil_Movements.i_SoilMove_NPts[c]
                                                                        : kMaxSoilMovePoints;
  for (int i = 1; i <= n; ++i)
    Line(r).I(i, 3).X(2).F(Soil_Movements.SoilMove_Depth[i][c], 15, 5).F(Soil_Movements.SoilMove_Y[i][c], 15, 5).end();
}

}  // namespace

void Echo_Soil_Movements() {
  Out_File& r = Report_File();
  // The two flags are independent; when both are set, both blocks are written.
  if (Is_Set(Run_Options.b_SoilMoveOne)) {
    Write_Centered_Heading("Lateral Soil Movements Applied to All Load Cases");
    Line(r).A("Profile of soil movement with depth defined using ").I(Soil_Movements.i_SoilMove_NPts[0], 0).A(" points").end();
    r.Blank_Lines(1);
    Soil_Movement_Table(0);
    r.Blank_Lines(2);
  }
  if (Is_Set(Run_Options.b_SoilMoveAll)) {
    Write_Centered_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // Per-case profiles exist only up to kMaxSoilMoveProfiles; load cases beyond that get no
    // block.
    const int cases =
        Load_Cases.i_Num_Load_Cases < kMaxSoilMoveProfiles ? Load_Cases.i_Num_Load_Cases : kMaxSoilMoveProfiles;
    for (int j = 1; j <= cases; ++j) {
      Line(r).A("Profile of soil movement with depth for load case ").I(j, 0).A(" defined using ")
          .I(Soil_Movements.i_SoilMove_NPts[j], 0).A(" points").end();
      r.Blank_Lines(1);
      Soil_Movement_Table(j);
      r.Blank_Lines(1);
    }
    r.Blank_Lines(1);
  }
}

void Echo_Cyclic_Loading() {
  Out_File& r = Report_File();
  // The count is truncated toward zero for display: 2.9 cycles prints as 2.
  const int cycles = Truncated(Run_Options.NumCycles);
  Write_Centered_Heading("Cyclic Loading Type");
  r.Write_Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  r.Blank_Lines(1);
  Line(r).A("Number of cycles of loading = ").I(cycles, 0).end();
  r.Blank_Lines(1);
  // The range test uses the real value, not the printed one: 5000.5 cycles prints 5000 but fails
  // the upper bound.
  if (Run_Options.NumCycles < 2.0 || Run_Options.NumCycles > 5000.0) {
    Write_Messages_Then_Report({"", "", "**** Input Data Error No. 28 ****", "",
                                "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                                "are outside the valid range of 2 to 5,000.", "",
                                "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                                "or specify static loading.", "Number of cycles of loading = " + Fmt_I(cycles, 0), "",
                                ""});
    // The error is recorded and the echo goes on; the run ends later, after the final checks.
    Record_Error_Code("INP00028", 128);
  }
}

void Echo_Static_Loading() {
  Write_Centered_Heading("Static Loading Type");
  Report_File().Write_Line("Static loading criteria were used when computing p-y curves for all analyses.");
  Report_File().Blank_Lines(2);
}

namespace {

// Column c of the [point][case] arrays: 0 holds the load for all cases, and 1 up holds the load of
// each single case. Rows are capped at kMaxDistLoadPoints.
void Distributed_Load_Table(int c) {
  Out_File& r = Report_File();
  r.Write_Line("Point           Depth X            Dist. Load");
  Line(r).A(" No.").T(20).A(Length_Unit()).T(38).A(Trimmed(Unit_Labels.UnitLblLineLoad)).end();
  r.Write_Line("-----          ----------          ----------");
  const int n = Load_Cases.i_DL_NPts[c] < kMaxDistLoadPoints ? Load_Cases.i_DL_NPts[c] : kMaxDistLoadPoints;
  for (int i = 1; i <= n; ++i) Line(r).I(i, 3).F(Load_Cases.DL_Depth[i][c], 20, 3).F(Load_Cases.DL_Load[i][c], 20, 3).end();
}

}  // namespace

void Echo_Distributed_Loads() {
  Out_File& r = Report_File();
  // The common block needs at least one point as well as its flag; a common profile with no points
  // writes nothing.
  if (Is_Set(Run_Options.b_DistLoadOne) && Load_Cases.i_DL_NPts[0] > 0) {
    Write_Centered_Heading("Distributed Lateral Loading Used For All Load Cases");
    Line(r).A("Distributed lateral load intensity defined using ").I(Load_Cases.i_DL_NPts[0], 0).A(" points").end();
    r.Blank_Lines(1);
    Distributed_Load_Table(0);
    r.Blank_Lines(2);
  }
  if (Is_Set(Run_Options.b_DistLoadAll)) {
    Write_Centered_Heading("Distributed Lateral Loading for Individual Load Cases");
    const int cases =
        Load_Cases.i_Num_Load_Cases < kMaxDistLoadProfiles ? Load_Cases.i_Num_Load_Cases : kMaxDistLoadProfiles;
    // Every case up to the capped count gets a count line, even a case with zero points.
    for (int j = 1; j <= cases; ++j) {
      Line(r).A("Distributed lateral load intensity for Load Case ").I(j, 0).A(" defined using ")
          .I(Load_Cases.i_DL_NPts[j], 0).A(" points").end();
      r.Blank_Lines(1);
      // A profile of one or two points gets its count line alone.
      if (Load_Cases.i_DL_NPts[j] > 2) {
        Distributed_Load_Table(j);
        r.Blank_Lines(1);
      }
    }
    r.Blank_Lines(1);
  }
}

namespace {

// The checks across tables after the blocks. False when one failed (its error
// is then recorded).
bool Final_Checks() {
  const Soil_Layers_Table& soil = Soil_Layers;
  // Decimal separator used by the number formats in the error texts below.
  const char dec = Message_File().Decimal();  // the report uses the same character
  const int points = Section_Profile.i_Num_Section_Points;
  // This check runs for every analysis type, EI-only included. For example, 41 section points
  // fails if kMaxSectionPoints is 40.
  if (points < 2 || points > kMaxSectionPoints) {
    Write_Messages_Then_Report({"", "", "**** Input Data Error No. 17 ****", "",
                                "The number of points to define the pile properties is 2 to 40, not the input value of " +
                                    Fmt_I(points, 0),
                                ""});
    // A single point gets an extra hint asking for the tip properties.
    if (points == 1)
      Write_Messages_Then_Report({"The number of input values for pile diameter = 1 ",
                                  "Please add the properties for the tip of the pile.", ""});
    Record_Error_Code("INP00017", 117);
    return false;
  }
  // An EI-only run has no soil or loading input, so the checks after this point apply only to
  // other analyses.
  if (Run_Options.i_Analysis_Type == i_EI_Only_Analysis) return true;

  const int layers = soil.i_Number_of_Layers;
  // The profile bottom is the bottom of the last layer. A layer count outside 0 to kSoilLayerSlots
  // gives a bottom of 0, so any positive pile length then fails check 18.
  const double profile_bottom = layers >= 0 && layers <= kSoilLayerSlots ? soil.XLayerBottom[layers] : 0.0;
  const double pile_length = Pile_Sections.PileLength;
  // A pile exactly as long as the profile passes: a bottom at 60 with a pile of 60 passes, and a
  // pile of 60.5 fails.
  if (pile_length > profile_bottom) {
    Write_Messages_Then_Report({"**** Input Data Error No. 18 ****", "",
                                "Problem: The depth at the bottom of the lowermost soil layer is " +
                                    Fmt_ES(profile_bottom, 12, 4, dec),
                                "         This depth is higher than the tip of the pile at " +
                                    Fmt_ES(pile_length, 12, 4, dec) + ".",
                                "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
    Record_Error_Code("INP00018", 118);
    return false;
  }
  const double first_weight_depth = soil.Depth_Pts_Wt[1];
  const double ground = soil.GroundSurfaceDepth;
  // A first weight point deeper than the ground is error 19; any other mismatch, which can only be
  // a shallower point, is error 20. Both compare exactly, with no tolerance.
  if (first_weight_depth > ground) {
    Write_Messages_Then_Report({"**** Input Data Error No. 19 ****", "",
                                "The depth of the first point of the data for effective unit",
                                "is located at " + Fmt_F(first_weight_depth, 12, 4, dec) + " below the top of the pile.",
                                "The ground surface is located at " + Fmt_F(ground, 12, 4, dec) + ".",
                                "The first point for the effective unit weight should be located",
                                "at the same elevation as the ground surface.", ""});
    Record_Error_Code("INP00019", 119);
    return false;
  }
  if (first_weight_depth != ground) {
    Write_Messages_Then_Report({"**** Input Data Error No. 20 ****", "",
                                "Problem:  The first depth of the soil profile is located at " +
                                    Fmt_F(first_weight_depth, 0, 4, dec),
                                "          below the top of the pile.",
                                "          The ground surface is elevation is located at " + Fmt_F(ground, 0, 4, dec) + ".",
                                "Solution: Correct the input data so that the first depth of the soil profile ",
                                "          data is be located at the same elevation as the ground surface.", ""});
    Record_Error_Code("INP00020", 120);
    return false;
  }
  // Tested only when modifiers are used, and only for a first depth shallower than the ground; a
  // deeper first depth passes.
  if (Is_Set(Run_Options.b_UsePYModifiers) && PY_Modifiers.PYMod_Depth[1] < ground) {
    Write_Messages_Then_Report({"**** Input Data Error No. 21 ****", "",
                                "Problem:  The depth for the first data for p-multipliers is ",
                                "          located at " + Fmt_ES(PY_Modifiers.PYMod_Depth[1], 12, 4, dec) +
                                    " below the top of the pile.",
                                "          The ground surface is located at " + Fmt_ES(ground, 12, 4, dec) + ".",
                                "Solution: Correct the input data so that the first depth for ",
                                "          the p-multiplier data is the same as the elevation as the ",
                                "          ground surface.", ""});
    Record_Error_Code("INP00021", 121);
    return false;
  }
  // Under cyclic loading, a count below 2 is recorded here as well as by error 28 in
  // Echo_Cyclic_Loading; the upper bound is checked only there.
  if (Is_Set(Run_Options.b_CyclicLoading) && Run_Options.NumCycles < 2.0) {
    Write_Messages_Then_Report({"**** Input Data Error No. 22 ****", "",
                                "Loading was specified as cyclic, but the number of cycles of ",
                                "loading was specified as " + Fmt_I(Truncated(Run_Options.NumCycles), 12) +
                                    " (must range from 2 to 5000).",
                                ""});
    Record_Error_Code("INP00022", 122);
    return false;
  }
  return true;
}

}  // namespace

void Echo_Input_Data() {
  Message_File().Write_Line("Output of input data begun");
  Message_File().Blank_Lines(1);

  // These first blocks run for every analysis type.
  Write_Report_Header();
  Echo_Date_Time();
  Echo_Title();
  Echo_Program_Options();
  Echo_Pile_Properties();

  // An error a block records does not stop the echo: the blocks after it still
  // show the rest of the input, and the run ends after the final checks.
  if (Run_Options.i_Analysis_Type != i_EI_Only_Analysis) {
    const Run_Options_Table& o = Run_Options;
    if (Is_Set(o.b_ComputeKmatrix)) Echo_Kmatrix_Data();
    if (Is_Set(o.b_ComputePushover)) Echo_Pushover_Data();
    if (Is_Set(o.b_ComputePileBuckling)) Echo_Buckling_Data();
    Echo_Slope_And_Batter();
    Echo_Soil_Layers();
    if (Is_Set(o.b_UsePYModifiers)) Echo_PY_Modifiers();
    if (Is_Set(o.b_SoilMoveOne) || Is_Set(o.b_SoilMoveAll)) Echo_Soil_Movements();
    // Cyclic when the lowest bit of the flag is set; the static block is written only when the
    // flag is exactly 0.
    if (Is_Set(o.b_CyclicLoading)) Echo_Cyclic_Loading();
    if (o.b_CyclicLoading == 0) Echo_Static_Loading();
    Echo_Distributed_Loads();
    // With LRFD the load combinations are computed at this point, and the plain pile-head loading
    // table is not echoed.
    if (Is_Set(o.b_UseLRFD))
      Compute_LRFD_Load_Combinations();
    else
      Echo_Pile_Head_Loading();
    if (Is_Set(o.b_UseTipShear)) Echo_Tip_Shear_Curve();
    // This compares the flag to exactly 1. Echo_PY_Output_Depths then resets it to 1 or 0,
    // depending on whether any depth was kept.
    if (Run_Options.b_PrintPYCurves == 1) Echo_PY_Output_Depths();
  }

  // When a check fails, the completion message is not written to the message file.
  if (!Final_Checks()) return;
  Message_File().Write_Line("Output of input data completed");
  Message_File().Blank_Lines(1);
}

}  // namespace nelvo
