// The results of one converged load case: heading, pile-head conditions, the
// node table, the stress note and the output summary on the report; Line 9 and
// the Line 10 records on the plot file; the case's entries of the result tables.
#include "report/load_case_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/equilibrium.h"
#include "analysis/nodal_loads.h"
#include "analysis/node_forces.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Plot and report values smaller than this are written as zero (the host's
// graphs and the table would otherwise show denormal noise).
constexpr double kOutputZero = 1.0e-20;

constexpr int kNumColumns = 10;

// Heading cells of the node table, 10 characters each; entry 0 unused.
constexpr std::array<Heading_Cells, kNumColumns + 1> kColumnText = {{
    {"", "", "", ""},
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
}};

static_assert(Cells_Have_Width(kColumnText, 10));

// The wide report shows all ten columns in order. The narrow one shows depth, y, moment, shear,
// then soil reaction p before EI.
constexpr std::array<int, 10> kWideColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 6> kNarrowColumns = {1, 2, 3, 4, 8, 7};

// The shown columns with their cell width and the blanks between cells.
struct Table_Layout {
  // Points into one of the two constexpr column lists, so the layout stays valid wherever it is
  // copied.
  const int* columns;
  int count;
  int width;
  int spacer;
};

// Narrow layout is 6 cells of 11 with 2 blanks; wide is 10 cells of 10 with 1 blank. A wide row is
// 10·10 + 9 = 109 characters, and a narrow row is 6·11 + 6·2 = 78 because its spacer follows every
// cell.
Table_Layout Current_Layout() {
  if (Run_Options.b_PrintNarrowReport)
    return {kNarrowColumns.data(), static_cast<int>(kNarrowColumns.size()), 11, 2};
  return {kWideColumns.data(), static_cast<int>(kWideColumns.size()), 10, 1};
}

bool Is_US() { return Run_Options.IUNITS == i_Units_USCS; }

// Only magnitudes strictly below the threshold are zeroed: 3e-21 becomes 0.0, while -1.0e-20 is
// kept.
double Output_Value(double x) { return std::fabs(x) < kOutputZero ? 0.0 : x; }

void Write_Rule_Line() { Report_File().Write_Line(std::string(80, '-')); }

// A case number outside the LRFD combination table gets an empty name rather than an out-of-range
// lookup.
void Write_Heading(int k) {
  Out_File& report = Report_File();
  report.Blank_Lines(2);
  Write_Rule_Line();
  Line(report).X(17).A("Computed Values of Pile Loading and Deflection").end();
  if (Run_Options.b_UseLRFD) {
    Line(report).X(17).A("for Lateral Loading for LRFD Load Case Number ").I(k, 0).end();
  } else {
    Line(report).X(19).A("for Lateral Loading for Load Case Number ").I(k, 0).end();
  }
  Write_Rule_Line();
  report.Blank_Lines(1);
  if (Run_Options.b_UseLRFD) {
    report.Blank_Lines(1);
    const std::string& name =
        (k >= 1 && k <= kMaxLRFDCombos) ? LRFD_Data.LRFD_Combo_Name[k] : std::string();
    Line(report).A("Load Case No. ").I(k, 0).A(":  ").A(Trimmed(name)).end();
    report.Blank_Lines(2);
  }
}

// One labelled line of the pile-head block: label, "= " at column 56, value, unit.
void Head_Line_F(std::string_view label, double value, int d, std::string_view unit) {
  Line(Report_File()).A(label).T(56).A("= ").F(value, 12, d).A(unit).end();
}
void Head_Line_ES(std::string_view label, double value, std::string_view unit) {
  Line(Report_File()).A(label).T(56).A("= ").ES(value, 12, 3).A(unit).end();
}

// Prints only for loading types 1 to 5. Forces get 1 decimal in USCS and 3 in SI except in type 2,
// and displacements always get 6.
void Write_Pile_Head_Block(int k) {
  Out_File& report = Report_File();
  const bool us = Is_US();
  const double v1 = Load_Cases.LC_Value1[k];
  const double v2 = Load_Cases.LC_Value2[k];
  const double axial = Load_Cases.LC_Axial[k];
  const int force_d = us ? 1 : 3;
  switch (Load_Cases.i_LC_Type[k]) {
    case 1:
      report.Write_Line("Pile-head conditions are Shear and Moment (Loading Type 1)");
      report.Blank_Lines(1);
      Head_Line_F("Shear force at pile head           ", v1, force_d, us ? " lbs" : " kN");
      Head_Line_F("Applied moment at pile head        ", v2, force_d, us ? " in-lbs" : " kN-m");
      Head_Line_F("Axial thrust load on pile head     ", axial, force_d, us ? " lbs" : " kN");
      report.Blank_Lines(1);
      break;
    case 2:
      // This block keeps one decimal for forces in both unit systems.
      report.Write_Line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      report.Blank_Lines(1);
      Head_Line_F("Shear force at pile head", v1, 1, us ? " lbs" : " kN");
      Head_Line_ES("Rotation of pile head   ", v2, " radians");
      Head_Line_F("Axial load at pile head ", axial, 1, us ? " lbs" : " kN");
      report.Blank_Lines(1);
      // A rotation below 1.0e-10 in magnitude counts as zero, so rounding noise still reads as
      // fixed-head.
      if (std::fabs(v2) < 1.0e-10)
        report.Write_Line("(Zero slope for this load indicates fixed-head conditions)");
      else
        report.Write_Line(
            "(Non-zero slope for this load does indicates rotated pile-head condition)");
      report.Blank_Lines(1);
      break;
    case 3:
      report.Write_Line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      Head_Line_F("Shear force at pile head", v1, force_d, us ? " lb" : " kN");
      Head_Line_F("Rotational stiffness    ", v2, force_d, us ? " in-lb/rad" : " kN-m/rad");
      Head_Line_F("Axial load at pile head ", axial, force_d, us ? " lbs" : " kN");
      report.Blank_Lines(1);
      break;
    case 4:
      report.Write_Line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
      Head_Line_F("Displacement of pile head", v1, 6, us ? " inches" : " meters");
      Head_Line_F("Moment at pile head      ", v2, force_d, us ? " in-lbs" : " kN-m");
      Head_Line_F("Axial load at pile head  ", axial, force_d, us ? " lbs" : " kN");
      report.Blank_Lines(1);
      break;
    case 5:
      report.Write_Line(
          "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      Head_Line_F("Displacement of pile head", v1, 6, us ? " inches" : " meters");
      Head_Line_ES("Rotation of pile head    ", v2, " radians");
      Head_Line_F("Axial load on pile head  ", axial, force_d, us ? " lbs" : " kN");
      report.Blank_Lines(1);
      break;
    default:
      break;
  }
}

// Four heading rows: the two text lines, the unit line chosen by us, and a dash rule of the cell
// width. The 10-character cells are centred in the narrow layout's 11-character cells.
void Write_Table_Heading() {
  const Table_Layout layout = Current_Layout();
  const bool us = Is_US();
  for (int row = 0; row < 4; ++row) {
    for (int j = 0; j < layout.count; ++j) {
      if (row == 3)
        Line(Report_File()).A(std::string(layout.width, '-')).open();
      else
        Write_Centered_Text(kColumnText[layout.columns[j]].Row(row, us), layout.width);
      if (j + 1 < layout.count) Write_Blanks(layout.spacer);
    }
    End_Report_Line();
  }
}

// The value of table column c at node i; y, moment, shear and p as rounded
// for output.
struct Node_Row {
  double depth, y, moment, shear, slope, stress, ei, p, spring, load;
  // Column 10, and any other number, returns the distributed load.
  double Column(int c) const {
    switch (c) {
      case 1: return depth;
      case 2: return y;
      case 3: return moment;
      case 4: return shear;
      case 5: return slope;
      case 6: return stress;
      case 7: return ei;
      case 8: return p;
      case 9: return spring;
      default: return load;
    }
  }
};

void Write_Table_Row(const Node_Row& row) {
  const Table_Layout layout = Current_Layout();
  for (int j = 0; j < layout.count; ++j) {
    const int c = layout.columns[j];
    Write_Number(row.Column(c), layout.width);
    // The blanks follow every cell but that of column 10, so a narrow row
    // ends with its spacer.
    if (c != kNumColumns) Write_Blanks(layout.spacer);
  }
  End_Report_Line();
}

// Soil reaction at node i: the spring force on the relative deflection, less
// the distributed load under soil movement (that load is carried in WNode).
double Soil_Reaction(int i) {
  // Example with soil movement: y = 0.5, soil deflection 0.2, Es = 100 and q = 3 give p = -(0.3 ·
  // 100) - 3 = -33. Without soil movement, p = -Es·y.
  const double y = Pile_Nodes.YNode[i];
  double p;
  if (Soil_Movement_Used()) {
    const double q = fn_Dist_Load_at_Node(Pile_Nodes.XNode[i], Run_State.i_DistLoad_Set);
    p = -(y - Pile_Nodes.YSoilNode[i]) * Pile_Nodes.EsNode[i] - q;
  } else {
    p = -Pile_Nodes.EsNode[i] * y;
  }
  // A NaN reaction at an undeflected node is written as zero; a NaN anywhere else passes through.
  if (std::isnan(p) && y == 0.0) p = 0.0;
  return p;
}

// Pairs of neighbouring nodes, the tip with the extrapolated node below it
// included, between which the deflection changes sign.
int Count_Zero_Deflection_Points(int n) {
  // Only strict sign changes count. For deflections 0.3, 0, -0.2 no pair counts, because the zero
  // node is neither side. The loop reads YNode[n + 1].
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    const double a = Pile_Nodes.YNode[i];
    const double b = Pile_Nodes.YNode[i + 1];
    if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
  }
  return count;
}

// An empty section list leaves all_elastic true and gives the short note. The loop stops at
// kMaxSections even if the stored count is larger.
void Write_Stress_Note() {
  bool all_elastic = true;
  for (int s = 1; s <= Pile_Sections.i_Num_Sections && s <= kMaxSections; ++s)
    if (Pile_Sections.Section[s].i_Section_Type != i_Sec_Elastic) all_elastic = false;
  Out_File& report = Report_File();
  report.Blank_Lines(1);
  if (all_elastic) {
    report.Write_Line(
        "* The above values of total stress are combined axial and bending stresses. ");
  } else {
    report.Write_Line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
    report.Write_Line("  tionships. Values of total stress due to combined axial and bending stresses ");
    report.Write_Line("  are computed only for elastic sections only and do not equal the actual      ");
    report.Write_Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
    report.Write_Line("  polated from the output for nonlinear bending properties relative to the     ");
    report.Write_Line("  magnitude of bending moment developed in the pile.");
  }
  report.Blank_Lines(1);
}

// The label, a 14-character number and the unit stay on one line, because open() does not end it.
void Summary_Number_Line(std::string_view label, double value, std::string_view unit) {
  Line(Report_File()).A(label).open();
  Write_Number(value, 14);
  Line(Report_File()).A(unit).end();
}

void Summary_Integer_Line(std::string_view label, int value) {
  Line(Report_File()).A(label).open();
  int width = 14;
  Write_Integer(value, width);
  End_Report_Line();
}

void Write_Output_Summary(int k, int iterations, int zero_points) {
  Out_File& report = Report_File();
  const bool us = Is_US();
  // USCS node depths are in inches and are divided by 12 for feet; SI depths in meters are
  // unchanged.
  const double depth_scale = us ? 12.0 : 1.0;  // report depths in feet
  report.Blank_Lines(1);
  Line(report).A("Output Summary for Load Case No. ").I(k, 0).A(":").end();
  report.Blank_Lines(1);
  Summary_Number_Line("Pile-head deflection             = ", Pile_Nodes.YNode[1],
                      us ? " inches" : " meters");
  Summary_Number_Line("Computed slope at pile head      = ", Node_Forces_Now.Head_Slope,
                      " radians");
  Summary_Number_Line("Maximum bending moment           = ", Node_Forces_Now.Max_Moment,
                      us ? " inch-lbs" : " kN-m");
  Summary_Number_Line("Maximum shear force              = ", Node_Forces_Now.Max_Shear,
                      us ? " lbs" : " kN");
  Summary_Number_Line("Depth of maximum bending moment  = ",
                      Node_Forces_Now.Depth_Max_Moment / depth_scale,
                      us ? " feet below pile head" : " meters below pile head");
  Summary_Number_Line("Depth of maximum shear force     = ",
                      Node_Forces_Now.Depth_Max_Shear / depth_scale,
                      us ? " feet below pile head" : " meters below pile head");
  Summary_Integer_Line("Number of iterations             = ", iterations);
  Summary_Integer_Line("Number of zero deflection points = ", zero_points);
  report.Blank_Lines(1);
}

}  // namespace

void Write_Load_Case_Results(int k, int iterations) {
  // The tip's extrapolated neighbour n + 1 must stay inside the node arrays.
  constexpr int kLastNode = std::min(kNodeRoom, kCaseResultNodes) - 1;
  // A zero or negative node count skips the node loop. The equilibrium check, zero-point count and
  // summary still run.
  const int n = std::min(Pile_Solution.i_Number_of_Nodes, kLastNode);
  const bool print = !Run_Options.b_PrintSummaryOnly;
  const bool us = Is_US();
  // A case outside the result tables (never one of the loop's) is still
  // reported, but nothing is stored for it.
  const bool store = k >= 1 && k <= kCaseResultSlots;
  // The pile-head block reads the load-case tables and is skipped for a case outside them.
  const bool have_case = k >= 1 && k <= kLoadCaseSlots;

  if (print) Write_Heading(k);

  if (k == 1) {
    Plot_Record()
        .Int(Load_Cases.i_Num_Load_Cases)
        .Int(n)
        .Int(Run_Options.IUNITS)
        .Label("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }

  if (print && have_case) Write_Pile_Head_Block(k);

  // The sweep's maxima start from zero; the depths with them, so that a case
  // whose moments are all zero does not report the previous case's depth.
  Clear_Equilibrium_Maxima();
  Clear_Node_Force_Maxima();
  Node_Forces_Now.Depth_Max_Moment = 0.0;
  Node_Forces_Now.Depth_Max_Shear = 0.0;

  if (print) Write_Table_Heading();

  const std::string_view line10_units =
      us ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
         : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
  std::string line10_label;
  const double h = Pile_Solution.PileIncrement;
  const int increment = Run_Options.i_PrintIncrement;

  // Compute_Node_Forces fills Node_Forces_Now with the current moment, shear, slope and stress of
  // node i before any of them is read.
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(i);
    const double moment = Node_Forces_Now.Current_Moment;
    const double shear = Node_Forces_Now.Current_Shear;

    // The strict comparison keeps the shallowest node on ties. With moments 5, -5, 3, the maximum
    // is 5 at node 1.
    if (std::fabs(moment) > std::fabs(Node_Forces_Now.Max_Moment)) {
      Node_Forces_Now.Max_Moment = moment;
      Node_Forces_Now.Depth_Max_Moment = Pile_Nodes.XNode[i];
    }
    if (std::fabs(shear) > std::fabs(Node_Forces_Now.Max_Shear)) {
      Node_Forces_Now.Max_Shear = shear;
      Node_Forces_Now.Depth_Max_Shear = Pile_Nodes.XNode[i];
    }
    const int s = Pile_Nodes.i_SectionOfNode[i];
    // Section maxima are kept only for a section number within the result table. The moment
    // maximum also records its node; the shear maximum does not.
    if (store && s >= 1 && s <= kCaseResultSections) {
      double& max_m = Section_Maxima.MaxMomentInSection[k][s];
      if (std::fabs(moment) > std::fabs(max_m)) {
        max_m = moment;
        Section_Maxima.i_NodeMaxMomentInSection[k][s] = i;
      }
      double& max_v = Section_Maxima.MaxShearInSection[k][s];
      if (std::fabs(shear) > std::fabs(max_v)) max_v = shear;
    }

    const double p = Soil_Reaction(i);
    // Stored before the equilibrium check of this node.
    Node_Forces_Now.Soil_Reaction = p;

    // Nodes 1 and 2 only seed the reference moment, so equilibrium checks start at node 3.
    if (i <= 2)
      Pile_Solution.Eq_Moment_Before = moment;
    else
      Verify_Node_Equilibrium(i, 1);

    if (store) {
      Case_Node_Results.Deflection[k][i] = Pile_Nodes.YNode[i];
      Case_Node_Results.Moment[k][i] = moment;
      Case_Node_Results.Shear[k][i] = shear;
      Case_Node_Results.SoilReaction[k][i] = p;
      Case_Node_Results.BendingStiffness[k][i] = Pile_Nodes.EINode[i];
    }

    Node_Row row{};
    row.depth = us ? Pile_Nodes.XNode[i] / 12.0 : Pile_Nodes.XNode[i];
    row.y = Output_Value(Pile_Nodes.YNode[i]);
    row.moment = Output_Value(moment);
    row.shear = Output_Value(shear);
    row.p = Output_Value(p);
    // Slope and stress go out unrounded, unlike y, moment, shear and p.
    row.slope = Node_Forces_Now.Current_Slope;
    row.stress = Node_Forces_Now.Current_Stress;
    row.ei = Pile_Nodes.EINode[i];
    // The end nodes carry half an increment of soil.
    row.spring = Pile_Nodes.EsNode[i] * h;
    // Example: Es = 50 and h = 12 give 600 at interior nodes and 300 at nodes 1 and n. A
    // single-node pile is halved once.
    if (i == 1 || i == n) row.spring /= 2.0;
    row.load = Pile_Nodes.WNode[i];

    // The label is rebuilt for each node: the node number in 3 characters, followed by the unit
    // list.
    line10_label.assign("Line 10(");
    Append_I(line10_label, i, 3);
    line10_label.append(line10_units);
    Plot_Record()
        .Real(Pile_Nodes.XNode[i])
        .Real(row.y)
        .Real(row.moment)
        .Real(row.shear)
        .Real(row.p)
        .Real(row.ei)
        .Label(line10_label);

    // Printed nodes: 1, 1 + increment, 1 + 2 increment, ...; an increment
    // below 1 prints node 1 only.
    const bool printed_node = i == 1 || (increment >= 1 && (i - 1) % increment == 0);
    if (print && printed_node) Write_Table_Row(row);
  }
  // The last segment, with the tip shear, and the verdict on the solution's
  // equilibrium: without this call an unbalanced solution would go unreported.
  if (n >= 3) Verify_Node_Equilibrium(n + 1, 1);

  // The stress note goes only on the wide report, the only one with a stress column.
  if (print && !Run_Options.b_PrintNarrowReport) Write_Stress_Note();

  if (store) {
    Case_Summary.HeadDeflection[k] = Pile_Nodes.YNode[1];
    Case_Summary.HeadSlope[k] = Node_Forces_Now.Head_Slope;
    // The head shear is read back from the node table filled above, which is valid because store
    // also guards this block.
    Case_Summary.HeadShear[k] = Case_Node_Results.Shear[k][1];
    Case_Summary.MaxMoment[k] = Node_Forces_Now.Max_Moment;
    Case_Summary.MaxShear[k] = Node_Forces_Now.Max_Shear;
    Case_Summary.DepthMaxMoment[k] = Node_Forces_Now.Depth_Max_Moment;
    Case_Summary.DepthMaxShear[k] = Node_Forces_Now.Depth_Max_Shear;
  }

  // Counted even when printing is off, though the count is used only by the summary.
  const int zero_points = Count_Zero_Deflection_Points(n);
  if (print) Write_Output_Summary(k, iterations, zero_points);
}

}  // namespace nelvo
