// The results of one load case, written from node tables filled by hand.
//
// The pile of most tests: 5 nodes 8 in apart, EI = 6.4e7 lb-in^2 (EI/h^2 = 1e6),
// axial load 1024 lb, one drilled-shaft section of width 12 in, I = 1000 in^4,
// A = 100 in^2. The deflections are dyadic so every internal force is exact:
//   y(-1..6) = 1, 0.75, 0.5, 0.265625, 0.046875, -0.140625, -0.3125, -0.484375
//   M(i) = EI (y(i-1) - 2y(i) + y(i+1)) / h^2 = 15625, 15625, 31250, 15625, 0
//   S(i) = (y(i+1) - y(i-1)) / 2h; S(1) = -0.0302734375, S(n) = (y5 - y4)/h
//   V(1) = EI (y3 - 2y2 + 2y0 - y(-1)) / 2h^3 + Q S1 = 976.5625 - 31 = 945.5625
//   V(i) = Q S(i) + (M(i+1) - M(i-1)) / 2h = 947.5625, -26, -1976.125; V(n) = 0
//   stress = Q/A + |M| (D/2) / I = 10.24 + 0.006 |M|
//   p = -Es y with Es = 0, 64, 128, 128, 128 -> 0, -17, -6, 18, 40
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "report/load_case_results.h"
#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/reset.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// The 80-dash rule that frames the case heading in the expected report; each row of the wide
// table's own rule is instead groups of ten dashes.
const std::string kDashes(80, '-');

// Fixture: each test starts from a run directory with per-call tables reset, US units with a full
// wide report, the five-node pile described above, and a Shear and Moment head (500, 20000, axial
// 1024) in every load-case slot. A test changes a table and then calls Write.
class Load_Case_Report : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    // Clears the result tables first, so values stored by an earlier test cannot show up;
    // EveryCallStartsWithEmptyResultTables checks that this reset zeroes the summary, node results
    // and section maxima.
    Reset_Per_Call_State();
    Set_Options(1);
    Fill_Small_Pile();
    Set_Head(1, 500.0, 20000.0, 1024.0);
  }

  // Sets the unit option and its labels together, so the report and plot units always match: 1
  // gives feet, inches and lbs, 2 gives meters and kN, as the expected lines show. The switches
  // are 0 for off; tests turn one on by setting -1.
  static void Set_Options(int iunits) {
    Run_Options.IUNITS = iunits;
    Set_Unit_Labels(iunits);
    Run_Options.i_Analysis_Type = 3;
    Run_Options.b_PrintSummaryOnly = 0;
    Run_Options.b_PrintNarrowReport = 0;
    // An increment of 1 prints every node row; PrintIncrementChoosesTheRows varies it.
    Run_Options.i_PrintIncrement = 1;
    Run_Options.b_UseLRFD = 0;
    Run_Options.b_SoilMoveOne = 0;
    Run_Options.b_SoilMoveAll = 0;
    Run_Options.b_ComputeKmatrix = 0;
    Run_State.i_DistLoad_Set = 0;
    KMatrix_Mode.b_KMatrix_Mode = 0;
  }

  // Writes the same head condition into slots 1 to 4 although only two cases are counted, so tests
  // may also write cases 3 and 4. It also sets the solved pile's boundary type, which
  // PileHeadBlockByConditionType puts back to 1.
  static void Set_Head(int type, double v1, double v2, double axial) {
    Load_Cases.i_Num_Load_Cases = 2;
    for (int k = 1; k <= 4; ++k) {
      Load_Cases.i_LC_Type[k] = type;
      Load_Cases.LC_Value1[k] = v1;
      Load_Cases.LC_Value2[k] = v2;
      Load_Cases.LC_Axial[k] = axial;
    }
    Pile_Solution.i_Type_BC = type;
  }

  // One section of type `type` over the whole pile, or two (nodes 1-2 and 3-5).
  static void Set_Sections(int count, int type) {
    // Each section is reset to a default Pile_Section before its type is set, so no field from
    // another test remains.
    Pile_Sections.i_Num_Sections = count;
    for (int s = 1; s <= count; ++s) {
      Pile_Sections.Section[s] = Pile_Section{};
      Pile_Sections.Section[s].i_Section_Type = type;
      Pile_Sections.Section[s].i_Elastic_Shape = i_Shape_Rectangular;
    }
    // Profile depths in inches: one section runs from 0 to 32; two sections split at 12, so
    // section 1 is 0 to 12 and section 2 is 12 to 32.
    const double bottom[3] = {0.0, count == 1 ? 32.0 : 12.0, 32.0};
    Section_Profile.i_Num_Section_Points = 2 * count;
    for (int s = 1; s <= count; ++s) {
      // Each section gets two profile points, j = 2s-1 at its top and j = 2s at its bottom, with
      // equal properties; modulus times inertia, 6.4e4 * 1000, equals the nodal EI of 6.4e7.
      for (int j = 2 * s - 1; j <= 2 * s; ++j) {
        Section_Profile.Depth[j] = j == 2 * s - 1 ? bottom[s - 1] : bottom[s];
        Section_Profile.Width[j] = 12.0;
        Section_Profile.SecondDim[j] = 12.0;
        Section_Profile.Inertia[j] = 1000.0;
        Section_Profile.Modulus[j] = 6.4e4;
        Section_Profile.Area[j] = 100.0;
      }
    }
    // Nodes lie at 0, 8, 16, 24 and 32 in, so with the split at 12 only nodes 1 and 2 belong to
    // section 1.
    for (int i = 1; i <= 5; ++i) Pile_Nodes.i_SectionOfNode[i] = (count == 1 || i <= 2) ? 1 : 2;
  }

  static void Fill_Small_Pile() {
    Set_Sections(1, i_Sec_Drilled_Shaft);
    Pile_Sections.PileLength = 32.0;
    Pile_Solution.i_Number_of_Nodes = 5;
    Pile_Solution.PileIncrement = 8.0;
    Pile_Solution.AxialLoad = 1024.0;
    Pile_Solution.TipShear = 0.0;
    // Indexed from -1 to 6: nodes -1, 0 and 6 lie outside the pile and serve the central
    // differences at the head and tip. y[i + 1] maps y(-1) to the first entry, so the head
    // deflection is 0.5.
    const double y[] = {1.0, 0.75, 0.5, 0.265625, 0.046875, -0.140625, -0.3125, -0.484375};
    for (int i = -1; i <= 6; ++i) {
      Pile_Nodes.YNode[i] = y[i + 1];
      Pile_Nodes.EINode[i] = 6.4e7;
      Pile_Nodes.YSoilNode[i] = 0.0;
      Pile_Nodes.WNode[i] = 0.0;
      // Every node first gets Es = 128; nodes 1 and 2 are then lowered to 0 and 64, so the printed
      // spring Es*h is 0, 512 and 1024 with h = 8.
      Pile_Nodes.EsNode[i] = 128.0;
    }
    Pile_Nodes.EsNode[1] = 0.0;
    Pile_Nodes.EsNode[2] = 64.0;
    // The 1.5 appears in the distributed-load column of node 3 only.
    Pile_Nodes.WNode[3] = 1.5;
    for (int i = 1; i <= 5; ++i) {
      // Depths are stored in inches; the wide US table prints them in feet, so node 2 at 8 in
      // shows as 0.6667.
      Pile_Nodes.XNode[i] = 8.0 * (i - 1);
      Pile_Nodes.XNodeVertical[i] = Pile_Nodes.XNode[i];
    }
  }

  // Both files use a point as decimal separator; DecimalCommaInTheReportButNotInThePlotFile opens
  // them itself with other separators.
  void Open_Files() {
    Report_File().Open((dir_ / "out.lp9o").string(), '.');
    Plot_File().Open((dir_ / "out.lp9p").string(), '.');
  }

  // Writes case k and returns the report lines.
  std::vector<std::string> Write(int k = 1, int iterations = 7) {
    // The files are closed before the report is read back; tests that need the plot read
    // Plot_Lines afterwards. The iteration count only reaches the summary line "Number of
    // iterations".
    Open_Files();
    Write_Load_Case_Results(k, iterations);
    Close_Output_Files();
    return Report_Lines();
  }
};

// Whole wide US report for case 1. Worked values: stress at node 3 is 10.24 + 0.006 * 31250 =
// 197.74; maximum moment 31250 at 16 in = 1.3333 ft; one zero point, because y changes sign
// between node 3 (0.046875) and node 4 (-0.140625).
TEST_F(Load_Case_Report, WideUsReportOfOneCaseLineByLine) {
  const std::vector<std::string> expected = {
      "",
      "",
      kDashes,
      "                 Computed Values of Pile Loading and Deflection",
      "                   for Lateral Loading for Load Case Number 1",
      kDashes,
      "",
      "Pile-head conditions are Shear and Moment (Loading Type 1)",
      "",
      "Shear force at pile head                               =        500.0 lbs",
      "Applied moment at pile head                            =      20000.0 in-lbs",
      "Axial thrust load on pile head                         =       1024.0 lbs",
      "",
      "   Depth    Deflect.    Bending     Shear      Slope      Total     Bending   Soil Res.  Soil Spr.  Distrib. ",
      "     X          y       Moment      Force        S       Stress    Stiffness      p        Es*h     Lat. Load",
      "   feet      inches     in-lbs       lbs      radians     psi*      in-lb^2    lb/inch    lb/inch    lb/inch ",
      "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
      "      0.00     0.5000     15625.   945.5625   -0.03027   103.9900   6.40E+07       0.00       0.00       0.00",
      "    0.6667     0.2656     15625.   947.5625   -0.02832   103.9900   6.40E+07   -17.0000   512.0000       0.00",
      "    1.3333    0.04688     31250.   -26.0000   -0.02539   197.7400   6.40E+07    -6.0000      1024.     1.5000",
      "    2.0000    -0.1406     15625.     -1976.   -0.02246   103.9900   6.40E+07    18.0000      1024.       0.00",
      "    2.6667    -0.3125       0.00       0.00   -0.02148    10.2400   6.40E+07    40.0000   512.0000       0.00",
      // The made-up node values do not balance: the check after the tip says so.
      "",
      "",
      "**** Warning - POSSIBLE Solution ERROR 5501 ****",
      "",
      "Problem: The force and moment imbalances may be too large for a good solution.",
      "",
      "The cause of the imbalance may be due to extreme changes in magnitude",
      "of nonlinear bending stiffness within three nodal points of the top of the pile",
      "which may affect the finite difference computation of shear force.",
      "",
      "Solution: Please examine curves and printed output for deflection, moment, ",
      "shear force, and number of iterations to determine if computed values are ",
      "reasonable. If the shear force shows large changes, increase the number of ",
      "pile increments and repeat the analysis.",
      "",
      "Maximum internal moment imbalance for pile        =       15465. in -lbs",
      "Maximum internal lateral force imbalance for pile =        2004. lbs",
      "",
      "* This analysis computed pile response using nonlinear moment-curvature rela-  ",
      "  tionships. Values of total stress due to combined axial and bending stresses ",
      "  are computed only for elastic sections only and do not equal the actual      ",
      "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
      "  polated from the output for nonlinear bending properties relative to the     ",
      "  magnitude of bending moment developed in the pile.",
      "",
      "",
      "Output Summary for Load Case No. 1:",
      "",
      "Pile-head deflection             =     0.50000000 inches",
      "Computed slope at pile head      =    -0.03027344 radians",
      "Maximum bending moment           =         31250. inch-lbs",
      "Maximum shear force              =         -1976. lbs",
      "Depth of maximum bending moment  =     1.33333333 feet below pile head",
      "Depth of maximum shear force     =     2.00000000 feet below pile head",
      "Number of iterations             =              7",
      "Number of zero deflection points =              1",
      "",
  };
  // The whole line list must match, so any extra or missing line fails.
  EXPECT_EQ(Write(), expected);
}

TEST_F(Load_Case_Report, NarrowSiReportShowsSixColumnsAndNoStressNote) {
  // SI with the narrow table and every second node (nodes 1, 3, 5). The expected depths show the
  // stored inch values as meters, with no division by 12.
  Set_Options(2);
  Run_Options.b_PrintNarrowReport = -1;
  Run_Options.i_PrintIncrement = 2;
  const std::vector<std::string> lines = Write();
  // Each row cell is followed by its two blanks but for column 10, which the
  // narrow table does not show.
  const std::vector<std::string> table = {
      "    Depth      Deflect.      Bending       Shear      Soil Res.     Bending ",
      "      X            y         Moment        Force          p        Stiffness",
      "   meters       meters        kN-m          kN          kN/m        kN-m^2  ",
      "-----------  -----------  -----------  -----------  -----------  -----------",
      "      0.000      0.50000       15625.    945.56250        0.000    64000000.  ",
      "   16.00000      0.04688       31250.    -26.00000     -6.00000    64000000.  ",
      "   32.00000     -0.31250        0.000        0.000     40.00000    64000000.  ",
      "",
      "",
      "**** Warning - Possible Solution Error 5501 ****",
  };
  const std::vector<std::string> summary = {
      "",
      "Output Summary for Load Case No. 1:",
      "",
      "Pile-head deflection             =     0.50000000 meters",
      "Computed slope at pile head      =    -0.03027344 radians",
      "Maximum bending moment           =         31250. kN-m",
      "Maximum shear force              =         -1976. kN",
      "Depth of maximum bending moment  =    16.00000000 meters below pile head",
      "Depth of maximum shear force     =    24.00000000 meters below pile head",
      "Number of iterations             =              7",
      "Number of zero deflection points =              1",
      "",
  };
  // The table is followed by the SI equilibrium warning of the made-up node
  // values, then the output summary, which ends the report: no stress note.
  auto at = std::search(lines.begin(), lines.end(), table.begin(), table.end());
  // The table may sit anywhere, but the summary must be the last lines.
  EXPECT_NE(at, lines.end());
  ASSERT_GE(lines.size(), summary.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(summary.size()), lines.end()),
            summary);
  // The nonlinear stress note must be absent from the narrow report.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), std::string("* This analysis computed pile response using nonlinear moment-curvature rela-  ")),
            lines.end());
}

TEST_F(Load_Case_Report, PrintIncrementChoosesTheRows) {
  struct Case {
    int increment;
    std::vector<std::string> depth_cells;  // first cell of each printed row
  };
  const Case cases[] = {
      {1, {"      0.00", "    0.6667", "    1.3333", "    2.0000", "    2.6667"}},
      {2, {"      0.00", "    1.3333", "    2.6667"}},
      {3, {"      0.00", "    2.0000"}},
      {4, {"      0.00", "    2.6667"}},
      {10, {"      0.00"}},  // larger than n - 1: the head only
      {0, {"      0.00"}},   // no spacing given: the head only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.increment);
    Run_Options.i_PrintIncrement = c.increment;
    const std::vector<std::string> lines = Write();
    // The rows follow the rule line of the table heading.
    std::vector<std::string> cells;
    bool in_table = false;
    for (const std::string& l : lines) {
      // rfind with position 0 is a prefix test: rows start after the wide table's dashed rule and
      // end at the first empty line.
      if (l.rfind("---------- ----------", 0) == 0) {
        in_table = true;
        continue;
      }
      if (in_table && l.empty()) break;
      // The first ten characters are the depth cell.
      if (in_table) cells.push_back(l.substr(0, 10));
    }
    EXPECT_EQ(cells, c.depth_cells);
  }
}

// Each plot record has six values of 15 characters, padded to column 105, where its label starts.
// Values stay in the stored units: depths in inches, not feet.
TEST_F(Load_Case_Report, PlotRecordsInUsAndSiUnits) {
  const std::vector<std::string> values = {
      "  0.0000000E+00  5.0000000E-01  1.5625000E+04  9.4556250E+02  0.0000000E+00  6.4000000E+07",
      "  8.0000000E+00  2.6562500E-01  1.5625000E+04  9.4756250E+02 -1.7000000E+01  6.4000000E+07",
      "  1.6000000E+01  4.6875000E-02  3.1250000E+04 -2.6000000E+01 -6.0000000E+00  6.4000000E+07",
      "  2.4000000E+01 -1.4062500E-01  1.5625000E+04 -1.9761250E+03  1.8000000E+01  6.4000000E+07",
      "  3.2000000E+01 -3.1250000E-01  0.0000000E+00  0.0000000E+00  4.0000000E+01  6.4000000E+07",
  };
  // 6 * 15 = 90 characters of values, so the pad is 14 blanks.
  const std::string pad(104 - values[0].size(), ' ');
  struct Case {
    int iunits;
    std::string line9_values;
    std::string units;
  };
  const Case cases[] = {
      {1, "    2    5    1", ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"},
      {2, "    2    5    2", ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iunits);
    Set_Options(c.iunits);
    Write(1);
    std::vector<std::string> expected = {
        c.line9_values + std::string(89, ' ') +
        "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"};
    for (int i = 1; i <= 5; ++i)
      expected.push_back(values[i - 1] + pad + "Line 10(  " + std::to_string(i) + c.units);
    EXPECT_EQ(Plot_Lines(), expected);
  }
  // Line 9 belongs to the first case only.
  Set_Options(1);
  Write(2);
  const std::vector<std::string> plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 5u);
  EXPECT_EQ(plot[0].substr(104, 11), "Line 10(  1");
}

// Values smaller than 1e-20 in magnitude go to the plot as zero, but the stored results keep them:
// node 1 has y = 1e-21, and node 2 has y = -1e-19, which is plotted.
TEST_F(Load_Case_Report, ValuesBelow1em20ArePlottedAsZeroButStoredAsComputed) {
  // No bending stiffness and no thrust: moments and shears vanish, and the
  // soil reaction is -y with Es = 1.
  Pile_Solution.AxialLoad = 0.0;
  for (int i = -1; i <= 6; ++i) {
    Pile_Nodes.YNode[i] = 0.0;
    Pile_Nodes.EINode[i] = 0.0;
    Pile_Nodes.EsNode[i] = 1.0;
  }
  Pile_Nodes.YNode[1] = 1.0e-21;
  Pile_Nodes.YNode[2] = -1.0e-19;
  // An undefined modulus at an undeflected node gives no reaction.
  Pile_Nodes.EsNode[3] = std::nan("");
  for (int iunits : {1, 2}) {
    SCOPED_TRACE(iunits);
    Set_Options(iunits);
    Write(1);
    const std::vector<std::string> plot = Plot_Lines();
    ASSERT_EQ(plot.size(), 6u);
    EXPECT_EQ(plot[1].substr(0, 90),
              "  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  "
              "0.0000000E+00");
    EXPECT_EQ(plot[2].substr(0, 90),
              "  8.0000000E+00 -1.0000000E-19  0.0000000E+00  0.0000000E+00  1.0000000E-19  "
              "0.0000000E+00");
  }
  EXPECT_EQ(Case_Node_Results.Deflection[1][1], 1.0e-21);
  EXPECT_EQ(Case_Node_Results.SoilReaction[1][1], -1.0e-21);
  EXPECT_EQ(Case_Node_Results.Deflection[1][2], -1.0e-19);
  // Node 3 has y = 0 and Es NaN; the stored reaction is 0, not NaN.
  EXPECT_EQ(Case_Node_Results.SoilReaction[1][3], 0.0);
}

TEST_F(Load_Case_Report, DecimalCommaInTheReportButNotInThePlotFile) {
  // Report with a decimal comma, plot with a point; the plot values must keep the point.
  Report_File().Open((dir_ / "out.lp9o").string(), ',');
  Plot_File().Open((dir_ / "out.lp9p").string(), '.');
  Write_Load_Case_Results(1, 7);
  Close_Output_Files();
  const std::vector<std::string> lines = Report_Lines();
  ASSERT_GT(lines.size(), 17u);
  // Index 9 is the head-shear line and index 17 the first table row, as in the wide report of
  // WideUsReportOfOneCaseLineByLine.
  EXPECT_EQ(lines[9], "Shear force at pile head                               =        500,0 lbs");
  EXPECT_EQ(lines[17].substr(0, 43), "      0,00     0,5000     15625,   945,5625");
  EXPECT_EQ(Plot_Lines()[1].substr(0, 30), "  0.0000000E+00  5.0000000E-01");
}

TEST_F(Load_Case_Report, SummaryOnlyWritesNoReportButPlotsAndStores) {
  // Summary-only still runs the equilibrium check, plots and stores the results.
  Run_Options.b_PrintSummaryOnly = -1;
  const std::vector<std::string> report = Write();
  // Only the equilibrium warning of the made-up, unbalanced node values remains.
  ASSERT_EQ(report.size(), 17u);
  EXPECT_EQ(report[2], "**** Warning - POSSIBLE Solution ERROR 5501 ****");
  const std::vector<std::string> plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 6u);
  EXPECT_EQ(plot[0].substr(104, 6), "Line 9");
  EXPECT_EQ(plot[5].substr(104, 11), "Line 10(  5");
  EXPECT_EQ(Case_Summary.MaxMoment[1], 31250.0);
  EXPECT_EQ(Case_Node_Results.Moment[1][3], 31250.0);
}

// Two sections and case 2. The stored values are unscaled: the depths of the maximum moment and
// shear are 16 and 24 in, not feet.
TEST_F(Load_Case_Report, CaseSummaryNodeResultsAndSectionMaxima) {
  Set_Sections(2, i_Sec_Drilled_Shaft);
  Write(2, 9);
  // Exact: every value is a short binary fraction.
  EXPECT_EQ(Case_Summary.HeadDeflection[2], 0.5);
  EXPECT_EQ(Case_Summary.HeadSlope[2], -0.0302734375);
  EXPECT_EQ(Case_Summary.HeadShear[2], 945.5625);
  EXPECT_EQ(Case_Summary.MaxMoment[2], 31250.0);
  EXPECT_EQ(Case_Summary.DepthMaxMoment[2], 16.0);
  EXPECT_EQ(Case_Summary.MaxShear[2], -1976.125);
  EXPECT_EQ(Case_Summary.DepthMaxShear[2], 24.0);

  const double y[] = {0.5, 0.265625, 0.046875, -0.140625, -0.3125};
  const double m[] = {15625.0, 15625.0, 31250.0, 15625.0, 0.0};
  const double v[] = {945.5625, 947.5625, -26.0, -1976.125, 0.0};
  const double p[] = {0.0, -17.0, -6.0, 18.0, 40.0};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Case_Node_Results.Deflection[2][i], y[i - 1]);
    EXPECT_EQ(Case_Node_Results.Moment[2][i], m[i - 1]);
    EXPECT_EQ(Case_Node_Results.Shear[2][i], v[i - 1]);
    EXPECT_EQ(Case_Node_Results.SoilReaction[2][i], p[i - 1]);
    EXPECT_EQ(Case_Node_Results.BendingStiffness[2][i], 6.4e7);
  }
  // Section 1 holds nodes 1-2, whose moments tie: the earlier node is kept.
  EXPECT_EQ(Section_Maxima.MaxMomentInSection[2][1], 15625.0);
  EXPECT_EQ(Section_Maxima.i_NodeMaxMomentInSection[2][1], 1);
  // Node 2's 947.5625 beats node 1's 945.5625.
  EXPECT_EQ(Section_Maxima.MaxShearInSection[2][1], 947.5625);
  EXPECT_EQ(Section_Maxima.MaxMomentInSection[2][2], 31250.0);
  EXPECT_EQ(Section_Maxima.i_NodeMaxMomentInSection[2][2], 3);
  EXPECT_EQ(Section_Maxima.MaxShearInSection[2][2], -1976.125);
  // Other cases are untouched.
  EXPECT_EQ(Case_Summary.MaxMoment[1], 0.0);
  EXPECT_EQ(Section_Maxima.MaxMomentInSection[1][2], 0.0);
}

// The block between the heading's blank line and the table heading, for each head type and unit.
// Types 3 to 5 have no blank after the first line; types 2 and 5 print rotations in scientific
// form.
TEST_F(Load_Case_Report, PileHeadBlockByConditionType) {
  struct Case {
    int iunits, type;
    double v1, v2, axial;
    std::vector<std::string> block;  // from the line after the heading's blank line
  };
  const std::string rule = "   Depth    Deflect.";
  const Case cases[] = {
      {2, 1, 500.0, 20000.0, 1024.0,
       {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
        "Shear force at pile head                               =      500.000 kN",
        "Applied moment at pile head                            =    20000.000 kN-m",
        "Axial thrust load on pile head                         =     1024.000 kN", ""}},
      {1, 2, 500.0, 1.0e-11, 1024.0,
       {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
        "Shear force at pile head                               =        500.0 lbs",
        "Rotation of pile head                                  =    1.000E-11 radians",
        "Axial load at pile head                                =       1024.0 lbs", "",
        "(Zero slope for this load indicates fixed-head conditions)", ""}},
      {2, 2, 500.0, -0.002, 1024.0,
       {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
        "Shear force at pile head                               =        500.0 kN",
        "Rotation of pile head                                  =   -2.000E-03 radians",
        "Axial load at pile head                                =       1024.0 kN", "",
        "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
      {1, 3, 500.0, 1.5e6, 1024.0,
       {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
        "Shear force at pile head                               =        500.0 lb",
        "Rotational stiffness                                   =    1500000.0 in-lb/rad",
        "Axial load at pile head                                =       1024.0 lbs", ""}},
      {2, 3, 500.0, 1.5e6, 1024.0,
       {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
        "Shear force at pile head                               =      500.000 kN",
        "Rotational stiffness                                   =  1500000.000 kN-m/rad",
        "Axial load at pile head                                =     1024.000 kN", ""}},
      {1, 4, 0.25, 20000.0, 1024.0,
       {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
        "Displacement of pile head                              =     0.250000 inches",
        "Moment at pile head                                    =      20000.0 in-lbs",
        "Axial load at pile head                                =       1024.0 lbs", ""}},
      {2, 5, 0.0254, -0.002, 1024.0,
       {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
        "Displacement of pile head                              =     0.025400 meters",
        "Rotation of pile head                                  =   -2.000E-03 radians",
        "Axial load on pile head                                =     1024.000 kN", ""}},
      // Any other type writes no block: the table heading follows the heading.
      {1, 0, 500.0, 20000.0, 1024.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "units " << c.iunits << " type " << c.type);
    Set_Options(c.iunits);
    Set_Head(c.type, c.v1, c.v2, c.axial);
    // Set_Head also sets the solved boundary type; putting it back to 1 changes only the reported
    // head condition.
    Pile_Solution.i_Type_BC = 1;  // the solved pile stays the same
    const std::vector<std::string> lines = Write();
    ASSERT_GT(lines.size(), 8u);
    ASSERT_EQ(lines[6], "");
    // The block is taken from index 7, just after the heading's blank at index 6.
    const std::vector<std::string> block(lines.begin() + 7,
                                         lines.begin() + 7 + static_cast<long>(c.block.size()));
    EXPECT_EQ(block, c.block);
    // Whatever the block length, the next line must be the first table heading row.
    EXPECT_NE(lines[7 + c.block.size()].find("Depth"), std::string::npos);
  }
}

// LRFD heading for case 3: the combination name is looked up by case number and printed between
// two pairs of blank lines before the head block.
TEST_F(Load_Case_Report, LrfdHeadingNamesTheCombination) {
  Run_Options.b_UseLRFD = -1;
  LRFD_Data.LRFD_Combo_Name[3] = "1.2 DL + 1.6 LL";
  const std::vector<std::string> lines = Write(3);
  const std::vector<std::string> expected = {
      "",
      "",
      kDashes,
      "                 Computed Values of Pile Loading and Deflection",
      "                 for Lateral Loading for LRFD Load Case Number 3",
      kDashes,
      "",
      "",
      "Load Case No. 3:  1.2 DL + 1.6 LL",
      "",
      "",
      "Pile-head conditions are Shear and Moment (Loading Type 1)",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

// With only elastic sections, the short stress note comes before the summary in place of the
// nonlinear note.
TEST_F(Load_Case_Report, StressNoteForAllElasticSections) {
  Set_Sections(2, i_Sec_Elastic);
  const std::vector<std::string> lines = Write();
  const std::vector<std::string> note = {
      "",
      "* The above values of total stress are combined axial and bending stresses. ",
      "",
      "",
      "Output Summary for Load Case No. 1:",
  };
  bool found = false;
  // Every window of five consecutive lines is compared; the bound keeps each window inside the
  // report.
  for (size_t i = 0; i + note.size() <= lines.size(); ++i)
    if (std::vector<std::string>(lines.begin() + i, lines.begin() + i + note.size()) == note)
      found = true;
  EXPECT_TRUE(found);
}

// The count is the number of adjacent node pairs whose deflections have opposite signs, including
// the pair of node 5 and the node below the tip. A node at exactly zero ends no crossing: 0.2,
// 0.0, -0.2 counts 0.
TEST_F(Load_Case_Report, ZeroDeflectionPointsCountSignChangesOnly) {
  struct Case {
    const char* name;
    double y[7];  // y(1..5), then y(6) = 2 y5 - y4 is set from them
    int expected;
  };
  const Case cases[] = {
      {"one side only", {0.5, 0.4, 0.3, 0.2, 0.15}, 0},
      {"one crossing", {0.5, 0.2, -0.1, -0.2, -0.25}, 1},
      {"exact zero at a node", {0.5, 0.2, 0.0, -0.2, -0.3}, 0},
      {"two crossings", {0.5, -0.2, -0.1, 0.1, 0.15}, 2},
      {"crossing below the tip", {0.5, 0.4, 0.3, 0.2, 0.05}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 1; i <= 5; ++i) Pile_Nodes.YNode[i] = c.y[i - 1];
    // y(6) is extrapolated linearly from nodes 4 and 5; for crossing below the tip, 2 * 0.05 - 0.2
    // = -0.1, which changes sign against node 5.
    Pile_Nodes.YNode[6] = 2.0 * c.y[4] - c.y[3];
    const std::vector<std::string> lines = Write();
    ASSERT_GE(lines.size(), 2u);
    // The count line is the one before the final blank.
    EXPECT_EQ(lines[lines.size() - 2],
              "Number of zero deflection points =              " + std::to_string(c.expected));
  }
}

TEST_F(Load_Case_Report, SoilReactionUnderSoilMovement) {
  // Uniform distributed load 2 lb/in over the whole pile and a soil movement of
  // 0.25 in at node 3: p = -(y - ys) Es - q.
  Run_Options.b_SoilMoveOne = -1;
  // The distributed load has two points at 0 and 32 in, both 2 lb/in, in column 0 of the load
  // table.
  Load_Cases.i_DL_NPts[0] = 2;
  Load_Cases.DL_Depth[1][0] = 0.0;
  Load_Cases.DL_Load[1][0] = 2.0;
  Load_Cases.DL_Depth[2][0] = 32.0;
  Load_Cases.DL_Load[2][0] = 2.0;
  Pile_Nodes.YSoilNode[3] = 0.25;
  Write();
  EXPECT_DOUBLE_EQ(Case_Node_Results.SoilReaction[1][3], 24.0);  // 0.203125 * 128 - 2
  // Node 4: -(-0.140625 - 0) * 128 - 2 = 18 - 2 = 16; node 1 has Es = 0, which leaves -2.
  EXPECT_DOUBLE_EQ(Case_Node_Results.SoilReaction[1][4], 16.0);
  EXPECT_DOUBLE_EQ(Case_Node_Results.SoilReaction[1][1], -2.0);
}

TEST_F(Load_Case_Report, EveryCallStartsWithEmptyResultTables) {
  // Case 4 is written from the slot that Set_Head filled even though only two cases are counted.
  Write(4);
  ASSERT_EQ(Case_Summary.MaxMoment[4], 31250.0);
  Reset_Per_Call_State();
  EXPECT_EQ(Case_Summary.MaxMoment[4], 0.0);
  EXPECT_EQ(Case_Node_Results.Moment[4][3], 0.0);
  EXPECT_EQ(Section_Maxima.MaxMomentInSection[4][1], 0.0);
  EXPECT_EQ(Section_Maxima.i_NodeMaxMomentInSection[4][1], 0);
  EXPECT_EQ(Section_Maxima.MaxShearInSection[4][1], 0.0);
}

}  // namespace
}  // namespace nelvo::test
