// LRFD performance evaluation: moment and shear checks of every combination in
// every pile section, the performance table and the governing combination.
// Moments in lb-in and forces in lb in US runs, kN-m and kN in SI runs.
#include "report/lrfd_performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/lrfd_results.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Passed to Record_Warning once for every FAIL cell that Write_Verdict writes, so one table can
// record it many times.
constexpr int kFailWarning = -400;

// Heading cells of the 15 columns: rows 1 to 4, the US and SI unit rows.
struct Column_Heading {
  // Indexed by the row argument of Write_Heading_Cell: 0 to 3 are the four heading lines, 4 is the
  // US unit line and 5 the SI unit line.
  std::array<std::string_view, 6> rows;
};
constexpr std::string_view kBlank = "          ";
constexpr std::string_view kBlank44 = "                                            ";
// Indexed directly by column id 1 to 15, so entry 0 is an unused blank. Ids 1, 2 and 11 hold text
// already at their own widths of 4, 7 and 44 characters; every other id is centered in the table's
// cell width.
constexpr std::array<Column_Heading, 16> kHeadings = {{
    {{"", "", "", "", "", ""}},
    {{"    ", "Load", "Case", " No.", "    ", "    "}},
    {{"       ", "       ", "Section", "  No.  ", "       ", "       "}},
    {{kBlank, "Resistance", "  Factor  ", "for Moment", kBlank, kBlank}},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  ", "   kN-m   "}},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  ", "   kN-m   "}},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section", kBlank, kBlank}},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", kBlank, kBlank}},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   ", "    kN    "}},
    {{kBlank, " Pile-top ", "Deflection", " Developed", "  inches  ", "  meters  "}},
    {{kBlank, " Pile-top ", " Rotation ", " Developed", "  Radians ", "  Radians "}},
    {{kBlank44, kBlank44, kBlank44, "        Name of Load Case Combination        ", kBlank44, kBlank44}},
    {{kBlank, "Resistance", "  Factor  ", " for Shear", kBlank, kBlank}},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   ", "    kN    "}},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section", kBlank, kBlank}},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", kBlank, kBlank}},
}};

// Both counts are clamped so the loops never index past the LRFD arrays; a negative count gives 0
// and the loops do not run.
int Combo_Count() { return std::clamp(Load_Cases.i_Num_Load_Cases, 0, kMaxLRFDCombos); }
int Section_Count() { return std::clamp(Pile_Sections.i_Num_Sections, 0, kLRFDSections); }

// Sections are 1-based throughout, like combinations and nodes.
const Pile_Section& Section(int s) { return Pile_Sections.Section[s]; }

// Only this section kind is searched node by node for shear; Evaluate_Moments tests the same
// condition inline.
bool Tapered_Elastic_Plastic(int s) {
  return Section(s).i_Section_Type == i_Sec_Elastic_Plastic && Section(s).b_Tapered != 0;
}

// Curve of the combination's thrust in section s (1 when the section has
// fewer curves than the run's list).
int Thrust_Curve(int k, int s) {
  int t = LRFD_Factored.i_LRFD_Thrust_Index[k];
  const int curves = std::clamp(MEI_Tables.i_Num_Section_Curves[s], 1, kMaxThrustCurves);
  // For example, a thrust index of 4 in a section with 2 curves gives curve 2, an index of 0 gives
  // curve 1, and a section listing 0 curves is treated as having 1.
  return std::clamp(t, 1, curves);
}

// The highest node any per-node lookup may read: the solved node count, capped by the sizes of the
// case result table and the node arrays.
int Node_Limit() { return std::min({Pile_Solution.i_Number_of_Nodes, kCaseResultNodes, kNodeRoom}); }

// The node of section s with the largest |value(k, i) / (phi x capacity(i))|,
// the first on equal values; nodes without a capacity do not compete.
int Governing_Node(int s, double phi, const Case_Node_Results_Table::Block& values, int k,
                   const Node_Array<double>& capacity) {
  // The section's node range is clamped to 1 through Node_Limit; if the clamped bottom lies above
  // the top, the loop does not run and the top node is returned.
  const int top = std::max(Pile_Nodes.i_TopNodeInSection[s], 1);
  const int bottom = std::min(Pile_Nodes.i_BottomNodeInSection[s], Node_Limit());
  int best = top;
  // Starting below zero lets the first node win even with a ratio of 0, so when no node in the
  // range has a capacity the top node is returned.
  double best_ratio = -1.0;
  for (int i = top; i <= bottom; ++i) {
    const double cap = phi * capacity[i];
    // A zero factored capacity scores 0 instead of dividing by zero. Example: phi 0.9, capacity
    // 1,000,000 and value -450,000 give |-450,000 / 900,000| = 0.5.
    const double ratio = cap != 0.0 ? std::fabs(values[k][i] / cap) : 0.0;
    // Strict comparison keeps the earlier, upper node on equal ratios.
    if (ratio > best_ratio) {
      best = i;
      best_ratio = ratio;
    }
  }
  return best;
}

// The fraction of a check and whether the check exists: a capacity of 0 (an
// elastic section, or no shear capacity given for the section) means no check.
void Store_Check(double capacity, double developed, bool no_capacity, double& cap_out, double& dev_out,
                 double& frac_out, int& none_out) {
  cap_out = capacity;
  dev_out = developed;
  // The capacity passed in is already factored. Example: developed 810,000 against capacity
  // 900,000 gives fraction 0.9; an elastic section or a zero capacity sets the flag and stores
  // fraction 0.
  none_out = (no_capacity || capacity == 0.0) ? 1 : 0;
  frac_out = none_out != 0 ? 0.0 : std::fabs(developed / capacity);
}

void Evaluate_Moments() {
  auto& ev = LRFD_Evaluation;
  // Node 0 marks pairs whose capacity was not read at a searched node; Write_LRFD_Governing_Case
  // then skips its node lines.
  for (auto& row : ev.i_LRFD_Moment_Node) row.fill(0);
  for (int k = 1; k <= Combo_Count(); ++k) {
    // One moment resistance factor per combination, applied to the nominal capacity of every
    // section below.
    const double phi = LRFD_Data.LRFD_Phi_M[k];
    for (int s = 1; s <= Section_Count(); ++s) {
      const Pile_Section& sec = Section(s);
      const int t = Thrust_Curve(k, s);
      // The section maximum from the case results; only the tapered elastic-plastic branch
      // replaces it.
      double developed = Section_Maxima.MaxMomentInSection[k][s];
      double capacity = 0.0;
      bool elastic = false;
      // Elastic sections keep capacity 0 and the flag, so Store_Check marks them as having no
      // moment check.
      if (sec.i_Section_Type == i_Sec_Elastic) {
        elastic = true;
      } else if (sec.i_Section_Type == i_Sec_Elastic_Plastic && sec.b_Tapered == 0) {
        // H shapes take the nominal moment from the section's table at the combination's thrust
        // curve; other non-tapered elastic-plastic shapes use the per-node capacity at the node
        // where the maximum moment occurred.
        if (sec.i_Elastic_Shape == i_Shape_H_Strong || sec.i_Elastic_Shape == i_Shape_H_Weak) {
          capacity = phi * MEI_Tables.Mn_Table[s][t];
        } else {
          int node = Section_Maxima.i_NodeMaxMomentInSection[k][s];
          // A node below 1 falls back to the section's top node, at least node 1, so the lookup
          // stays in range.
          if (node < 1) node = std::max(Pile_Nodes.i_TopNodeInSection[s], 1);
          capacity = phi * Pile_Nodes.MomentCapNode[node];
        }
      } else if (sec.i_Section_Type == i_Sec_Elastic_Plastic) {
        // In a tapered section the capacity changes along the pile, so the governing node is the
        // one with the highest demand-to-capacity ratio, and both capacity and developed moment
        // are read there rather than at the node of maximum moment.
        const int node = Governing_Node(s, phi, Case_Node_Results.Moment, k, Pile_Nodes.MomentCapNode);
        capacity = phi * Pile_Nodes.MomentCapNode[node];
        developed = Case_Node_Results.Moment[k][node];
        ev.i_LRFD_Moment_Node[k][s] = node;
      } else {
        // Every remaining section type takes its capacity from the thrust-curve table.
        capacity = phi * MEI_Tables.Mn_Table[s][t];
      }
      Store_Check(capacity, developed, elastic, ev.LRFD_Moment_Capacity[k][s], ev.LRFD_Moment_Developed[k][s],
                  ev.LRFD_Moment_Fraction[k][s], ev.b_No_Moment_Capacity[k][s]);
    }
  }
}

void Evaluate_Shears() {
  auto& ev = LRFD_Evaluation;
  // Shear nodes default to 1, unlike moment nodes, so the governing-shear lines always have a node
  // to print.
  for (auto& row : ev.i_LRFD_Shear_Node) row.fill(1);
  for (int k = 1; k <= Combo_Count(); ++k) {
    const double phi = LRFD_Data.LRFD_Phi_V[k];
    for (int s = 1; s <= Section_Count(); ++s) {
      const Pile_Section& sec = Section(s);
      double developed = Section_Maxima.MaxShearInSection[k][s];
      double capacity = 0.0;
      bool elastic = false;
      if (sec.i_Section_Type == i_Sec_Elastic) {
        elastic = true;
      } else if (Tapered_Elastic_Plastic(s)) {
        const int node = Governing_Node(s, phi, Case_Node_Results.Shear, k, Pile_Nodes.ShearCapNode);
        capacity = phi * Pile_Nodes.ShearCapNode[node];
        developed = Case_Node_Results.Shear[k][node];
        ev.i_LRFD_Shear_Node[k][s] = node;
      } else {
        capacity = phi * sec.Shear_Capacity;
      }
      Store_Check(capacity, developed, elastic, ev.LRFD_Shear_Capacity[k][s], ev.LRFD_Shear_Developed[k][s],
                  ev.LRFD_Shear_Fraction[k][s], ev.b_No_Shear_Capacity[k][s]);
    }
  }
}

// The first pair with the greatest fraction, starting from (1, 1).
void Governing_Pair(const LRFD_Evaluation_Table::Real_Block& fraction, int& case_out, int& section_out) {
  case_out = 1;
  section_out = 1;
  // Read before the loops, so (1, 1) is reported even when a count is 0. Unchecked pairs hold
  // fraction 0 and cannot beat a positive fraction; ties keep the earlier combination, then the
  // earlier section.
  double held = fraction[1][1];
  for (int k = 1; k <= Combo_Count(); ++k)
    for (int s = 1; s <= Section_Count(); ++s)
      if (fraction[k][s] > held) {
        held = fraction[k][s];
        case_out = k;
        section_out = s;
      }
}

void Write_Heading_Cell(int id, int row, int w) {
  const std::string_view text = kHeadings[id].rows[row];
  // Ids 1, 2 and 11 hold text already at its column width, so only the other ids are centered in
  // w.
  if (id == 1 || id == 2 || id == 11)
    Report_File().Append(text);
  else
    Write_Centered_Text(text, w);
}

void Write_Dash_Cell(int id, int w) {
  // The fixed dash runs of ids 1, 2 and 11 line up with the fixed widths these columns get in
  // Write_Value_Cell.
  if (id == 1)
    Report_File().Append("----");
  else if (id == 2)
    Report_File().Append("-------");
  else if (id == 11)
    Report_File().Append(std::string(45, '-'));
  else
    Report_File().Append(std::string(w, '-'));
}

// Width 7 with 2 decimals plus three blanks gives 10 characters, which Write_Centered_Text then
// places in the cell; phi 0.9 prints as 0.90.
std::string Factor_Text(double phi) { return Fmt_F(phi, 7, 2, Report_File().Decimal()) + "   "; }

// An elastic section has no capacity to run out of.
void Write_Capacity_Cell(bool elastic, double capacity, int w) {
  // Keyed to the section type, not to the no-check flag, so a plastic section with no shear
  // capacity shows its 0 here.
  if (elastic)
    Write_Centered_Text(" Infinite ", w);
  else
    Write_Number(capacity, w);
}

void Write_Fraction_Cell(bool no_check, double fraction, int w) {
  if (no_check)
    Write_Centered_Text("    N/A   ", w);
  else
    Write_Number(fraction, w);
}

// A fraction of exactly 1.0 already fails; the sign is dropped before the test.
void Write_Verdict(bool no_check, double fraction, int w) {
  if (no_check) {
    Write_Centered_Text("    N/A   ", w);
  } else if (std::fabs(fraction) >= 1.0) {
    Write_Centered_Text("   FAIL   ", w);
    // The fail count grows as cells are written, so it covers only the verdict columns the current
    // layout shows.
    ++LRFD_Evaluation.i_LRFD_Fail_Count;
    Record_Warning(kFailWarning);
  } else {
    Write_Centered_Text("   Pass   ", w);
  }
}

// `last`: the cell ends the row, so the combination name needs no padding.
void Write_Value_Cell(int id, int k, int s, int w, bool last) {
  const auto& ev = LRFD_Evaluation;
  // Elastic is taken from the section type, so only elastic sections show Infinite capacity.
  const bool elastic = Section(s).i_Section_Type == i_Sec_Elastic;
  const bool no_moment = ev.b_No_Moment_Capacity[k][s] != 0;
  const bool no_shear = ev.b_No_Shear_Capacity[k][s] != 0;
  Out_File& r = Report_File();
  switch (id) {
    case 1:
      // The combination number appears only on its first section row; later sections leave the
      // 4-character cell blank, grouping a combination's rows.
      r.Append(s == 1 ? Fmt_I(k, 3) + " " : std::string(4, ' '));
      break;
    case 2:
      // 4 digits plus 3 blanks fill the 7-character heading of this column.
      r.Append(Fmt_I(s, 4) + "   ");
      break;
    case 3:
      Write_Centered_Text(Factor_Text(LRFD_Data.LRFD_Phi_M[k]), w);
      break;
    case 4:
      Write_Capacity_Cell(elastic, ev.LRFD_Moment_Capacity[k][s], w);
      break;
    case 5:
      Write_Number(ev.LRFD_Moment_Developed[k][s], w);
      break;
    case 6:
      Write_Fraction_Cell(no_moment, ev.LRFD_Moment_Fraction[k][s], w);
      break;
    case 7:
      Write_Verdict(no_moment, ev.LRFD_Moment_Fraction[k][s], w);
      break;
    case 8:
      Write_Number(ev.LRFD_Shear_Developed[k][s], w);
      break;
    case 9:
      Write_Number(Case_Summary.HeadDeflection[k], w);
      break;
    case 10:
      Write_Number(Case_Summary.HeadSlope[k], w);
      break;
    case 11: {
      // Names longer than 45 characters are cut to 45.
      std::string name = LRFD_Data.LRFD_Combo_Name[k].substr(0, 45);
      // The user's text: padded only to keep a later column in place.
      if (last)
        name = Trimmed(name);
      else
        name.resize(45, ' ');
      r.Append(name);
      break;
    }
    case 12:
      Write_Centered_Text(Factor_Text(LRFD_Data.LRFD_Phi_V[k]), w);
      break;
    case 13:
      Write_Capacity_Cell(elastic, ev.LRFD_Shear_Capacity[k][s], w);
      break;
    case 14:
      Write_Fraction_Cell(no_shear, ev.LRFD_Shear_Fraction[k][s], w);
      break;
    case 15:
      Write_Verdict(no_shear, ev.LRFD_Shear_Fraction[k][s], w);
      break;
    default:
      break;
  }
}

// Column ids of the list, up to the first that is not a column.
int Column_Count() {
  const auto& cols = LRFD_Evaluation.LRFD_Table_Columns;
  int count = 0;
  while (count < 15 && cols[count + 1] >= 1 && cols[count + 1] <= 15) ++count;
  return count;
}

// A number written with Fw.d, its leading blanks dropped (the report's
// decimal character).
std::string Left_F(double x, int w, int d) {
  std::string s = Fmt_F(x, w, d, Report_File().Decimal());
  const size_t first = s.find_first_not_of(' ');
  // An all-blank result gives an empty string.
  return first == std::string::npos ? std::string() : s.substr(first);
}

void Write_Section_Line(int s) {
  Line line(Report_File());
  line.A("Pile Section No.                      = ").I(s, 0);
  if (Section(s).b_Tapered != 0) line.A("  (Note this section is tapered)");
  line.end();
}

}  // namespace

void Write_LRFD_Performance_Table() {
  auto& ev = LRFD_Evaluation;
  // Both checks are evaluated afresh before any writing, so the governing pairs later read by
  // Write_LRFD_Governing_Case come from the latest call.
  Evaluate_Moments();
  Governing_Pair(ev.LRFD_Moment_Fraction, ev.i_LRFD_Gov_Moment_Case, ev.i_LRFD_Gov_Moment_Section);
  Evaluate_Shears();
  Governing_Pair(ev.LRFD_Shear_Fraction, ev.i_LRFD_Gov_Shear_Case, ev.i_LRFD_Gov_Shear_Section);

  // Reset after evaluation and before the rows, because Write_Verdict counts FAIL cells as it
  // writes them; in narrow runs each table's closing line reports only its own failures.
  ev.i_LRFD_Fail_Count = 0;
  const int columns = Column_Count();
  const int w = ev.Cell_Width;
  const int g = ev.Gap;
  // The four heading lines are always written, then the US or SI unit line of each column.
  const int unit_row = Run_Options.IUNITS == i_Units_USCS ? 4 : 5;
  for (int row : {0, 1, 2, 3, unit_row}) {
    for (int c = 1; c <= columns; ++c) {
      if (c > 1) Write_Blanks(g);
      Write_Heading_Cell(ev.LRFD_Table_Columns[c], row, w);
    }
    End_Report_Line();
  }
  for (int c = 1; c <= columns; ++c) {
    if (c > 1) Write_Blanks(g);
    Write_Dash_Cell(ev.LRFD_Table_Columns[c], w);
  }
  End_Report_Line();

  // One row per combination and section, combinations outermost, so each combination's sections
  // stay together.
  for (int k = 1; k <= Combo_Count(); ++k)
    for (int s = 1; s <= Section_Count(); ++s) {
      for (int c = 1; c <= columns; ++c) {
        if (c > 1) Write_Blanks(g);
        // The last column is flagged so a trailing name is trimmed instead of padded.
        Write_Value_Cell(ev.LRFD_Table_Columns[c], k, s, w, c == columns);
      }
      End_Report_Line();
    }

  Out_File& r = Report_File();
  r.Blank_Lines(1);
  if (ev.i_LRFD_Fail_Count == 0)
    r.Write_Line("All LRFD load combinations have passed for all pile sections.");
  else
    Line(r).I(ev.i_LRFD_Fail_Count, 0).A(" LRFD load combinations have failed.").end();
}

void Write_LRFD_Governing_Case() {
  const auto& ev = LRFD_Evaluation;
  Out_File& r = Report_File();
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  // In US runs node depths are divided by 12 and printed in feet; a node at 240 prints as 20.00
  // ft. SI depths print unchanged in meters.
  const double depth_scale = us ? 12.0 : 1.0;

  // Clamped so a governing pair left at 0 still indexes the arrays.
  int k = std::clamp(ev.i_LRFD_Gov_Moment_Case, 1, kMaxLRFDCombos);
  int s = std::clamp(ev.i_LRFD_Gov_Moment_Section, 1, kLRFDSections);
  r.Blank_Lines(2);
  r.Write_Line("The load case and pile section with the greatest level of developed moment ");
  r.Write_Line("capacity:");
  r.Blank_Lines(1);
  Line(r).A("LRFD Load Case No.                    = ").I(k, 0).end();
  Write_Section_Line(s);
  const int node = ev.i_LRFD_Moment_Node[k][s];
  // Node 0 means the governing moment section was not searched node by node, so only the
  // combination and section are reported.
  if (node != 0) {
    Line(r).A("Node Number of Max. Developed Moment  = ").I(node, 0).end();
    Line(r)
        .A("Depth of Maximum Developed Moment     = ")
        .A(Left_F(Pile_Nodes.XNode[node] / depth_scale, 15, 2))
        .A(us ? " ft" : " m")
        .end();
    const char* moment_unit = us ? " in-lbs" : " kN-m";
    Line(r)
        .A("Maximum Developed Bending Moment      = ")
        .A(Left_F(ev.LRFD_Moment_Developed[k][s], 15, 0))
        .A(moment_unit)
        .end();
    Line(r)
        .A("Factored Moment Capacity at Node      = ")
        .A(Left_F(ev.LRFD_Moment_Capacity[k][s], 15, 0))
        .A(moment_unit)
        .end();
    Line(r)
        .A("Fraction of Allowable Moment Capacity = ")
        .A(ev.b_No_Moment_Capacity[k][s] != 0 ? std::string("N/A") : Left_F(ev.LRFD_Moment_Fraction[k][s], 10, 4))
        .end();
  }

  // Shear is reported only when section 1 has a shear capacity, the same test that decides whether
  // the table carries shear columns.
  if (Section(1).b_Shear_Capacity_Given == 0) return;
  k = std::clamp(ev.i_LRFD_Gov_Shear_Case, 1, kMaxLRFDCombos);
  s = std::clamp(ev.i_LRFD_Gov_Shear_Section, 1, kLRFDSections);
  // Clamped to 1 through kNodeRoom, so the shear block always names a node and reads its depth.
  const int shear_node = std::clamp(ev.i_LRFD_Shear_Node[k][s], 1, kNodeRoom);
  r.Blank_Lines(2);
  r.Write_Line("The load case and pile section with the greatest level of developed shear ");
  r.Write_Line("capacity:");
  r.Blank_Lines(1);
  Line(r).A("LRFD Load Case No.                    = ").I(k, 0).end();
  Write_Section_Line(s);
  Line(r).A("Node Number of Maximum Shear Force    = ").I(shear_node, 0).end();
  Line(r)
      .A("Depth of Maximum Developed Shear      = ")
      .A(Left_F(Pile_Nodes.XNode[shear_node] / depth_scale, 15, 2))
      .A(us ? " ft" : " m ")
      .end();
  const char* force_unit = us ? " lbs" : " kN ";
  // Shear values print with 2 decimals where the moment lines use 0.
  Line(r)
      .A("Maximum Developed Shear Force         = ")
      .A(Left_F(ev.LRFD_Shear_Developed[k][s], 15, 2))
      .A(force_unit)
      .end();
  Line(r)
      .A("Factored Shear Capacity at Node       = ")
      .A(Left_F(ev.LRFD_Shear_Capacity[k][s], 15, 2))
      .A(force_unit)
      .end();
  Line(r)
      .A("Fraction of Allowable Shear Capacity  = ")
      .A(ev.b_No_Shear_Capacity[k][s] != 0 ? std::string("N/A") : Left_F(ev.LRFD_Shear_Fraction[k][s], 10, 4))
      .end();
}

}  // namespace nelvo
