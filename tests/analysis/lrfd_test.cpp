// LRFD runs through LGO: the factored loads and distinct factored thrusts of a
// small hand case (with and without pile batter), the distributed loads
// averaged at the nodes, and the performance evaluation of two sections with
// moment capacity, one of them without a shear capacity. Plus the nodal
// averaging itself on profiles whose integrals are worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lrfd_loads.h"
#include "report_io/files.h"
#include "report_io/report_helpers.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/lrfd_results.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

constexpr double kEI = 4.0e6 * 16286.016316209486;
constexpr double kSubgrade = 100.0 * 24.0;

std::string Fixed(double x, int w, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", w, d, x);
  return buf;
}

int Index_Of(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

std::string Centred12(const std::string& cell10) { return " " + cell10 + " "; }

class LRFD_Run : public Run_Dir {};

// Loads DL (5000 lb, 1000 in-lb, 100000 lb), LL (10000, 2000, 50000) and
// W (4000, 0, 0); combinations 1.25 DL + 1.75 LL, 0.9 DL + 1.0 W,
// 0.9 DL + 1.6 W and 1.0 LL.
struct Factored {
  double h, m, v;
};
constexpr Factored kFactored[5] = {{0, 0, 0},
                                   {1.25 * 5000 + 1.75 * 10000, 1.25 * 1000 + 1.75 * 2000, 1.25 * 100000 + 1.75 * 50000},
                                   {0.9 * 5000 + 4000, 0.9 * 1000, 0.9 * 100000},
                                   {0.9 * 5000 + 1.6 * 4000, 0.9 * 1000, 0.9 * 100000},
                                   {10000, 2000, 50000}};

TEST_F(LRFD_Run, FactoredLoadsAndDistinctFactoredThrusts) {
  ASSERT_EQ(Run(Fixture_Text("lrfd/three_groups_elastic.nelvo")), 0);
  const auto rep = Report_Lines();
  EXPECT_NE(Index_Of(rep, "   1    Dead Load   (DL)       5000.00       1000.00     100000.00        0"), -1);
  EXPECT_NE(Index_Of(rep, "   3    Wind Load    (W)       4000.00          0.00          0.00        0"), -1);
  EXPECT_NE(Index_Of(rep, "Wind Loads    (W)       4000.00          0.00          0.00         1"), -1);
  EXPECT_NE(Index_Of(rep, "Earthquake   (EQ)          0.00          0.00          0.00         0"), -1);

  const char* expressions[5] = {"", "Factored Load =  1.25*DL + 1.75*LL ", "Factored Load =  0.90*DL + 1.00*W  ",
                                "Factored Load =  0.90*DL + 1.60*W  ", "Factored Load =  + 1.00*LL "};
  for (int i = 1; i <= 4; ++i) {
    const int at = Index_Of(rep, "Factored Load Combination No. " + std::to_string(i));
    ASSERT_GE(at, 0) << i;
    EXPECT_EQ(rep[at + 5], "Structural Resistance Factor for Flexure = 0.750");
    EXPECT_EQ(rep[at + 6], "Structural Resistance Factor for Shear   = 0.900");
    EXPECT_EQ(rep[at + 8], expressions[i]);
    EXPECT_EQ(rep[at + 10], "Factored Horizontal Force = " + Fixed(kFactored[i].h, 24, 2) + " lbs");
    EXPECT_EQ(rep[at + 11], "Factored Vertical Force   = " + Fixed(kFactored[i].v, 24, 2) + " lbs");
    EXPECT_EQ(rep[at + 12], "Factored Moment           = " + Fixed(kFactored[i].m, 24, 2) + " in-lbs");
    EXPECT_DOUBLE_EQ(LRFD_Factored.LRFD_Factored_Shear[i], kFactored[i].h);
    EXPECT_DOUBLE_EQ(LRFD_Factored.LRFD_Factored_Axial[i], kFactored[i].v);
  }

  // Combinations 2 and 3 share their axial force: three distinct thrusts,
  // written in pounds, kept in kips for the bending-stiffness tables.
  const int sorted = Index_Of(rep, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  ASSERT_GE(sorted, 2);
  const std::vector<std::string> block = {
      "------------------------------------------------------------------", "",
      "Number of Unique Axial Thrust Values = 3", "", "Number   Factored Axial Thrust", "------   ---------------------",
      "   1       50000.000", "   2       90000.000", "   3      212500.000"};
  for (size_t j = 0; j < block.size(); ++j) EXPECT_EQ(rep[sorted + 1 + j], block[j]) << j;
  EXPECT_EQ(Thrust_List.i_Num_Thrusts, 3);
  EXPECT_DOUBLE_EQ(Thrust_List[1], 50.0);
  EXPECT_DOUBLE_EQ(Thrust_List[2], 90.0);
  EXPECT_DOUBLE_EQ(Thrust_List[3], 212.5);
  const int index[5] = {0, 3, 2, 2, 1};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(LRFD_Factored.i_LRFD_Thrust_Index[i], index[i]) << i;

  // Each combination is solved as a load case with its factored head loads.
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 4);
  const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
  EXPECT_NEAR(Case_Summary.MaxShear[2], 8500.0, 1e-6 * 8500.0);
  // Head moment 900 in-lb with 8500 lb: y0 = 2 H beta / k + 2 M beta^2 / k (to
  // within the axial load's small P-delta effect).
  const double y0 = 2.0 * 8500.0 * beta / kSubgrade + 2.0 * 900.0 * beta * beta / kSubgrade;
  EXPECT_NEAR(Case_Summary.HeadDeflection[2], y0, 0.01 * y0);
  int lrfd_line11 = 0;
  for (const auto& l : Plot_Lines())
    if (l.find("Line 11: Num. points on Ytop vs. Length curve for LRFD load case ") == 104) ++lrfd_line11;
  EXPECT_EQ(lrfd_line11, 4);

  // The summary's LRFD table shows the factored loads beside the responses; the
  // elastic section has no capacity and never fails.
  const int summary = Index_Of(rep, "                   Summary of Pile Responses for LRFD Analyses");
  ASSERT_GE(summary, 0);
  auto cell = [](double x) { return "  " + Number_Cell(x, 14); };
  const auto& cs = Case_Summary;
  EXPECT_EQ(rep[summary + 9], "  2 " + cell(8500.0) + cell(900.0) + cell(90000.0) + cell(cs.HeadDeflection[2]) +
                                  cell(cs.MaxMoment[2]) + cell(cs.MaxShear[2]) + cell(cs.HeadSlope[2]));
  const int perf = Index_Of(rep, "All LRFD load combinations have passed for all pile sections.");
  ASSERT_GE(perf, 4);
  EXPECT_EQ(rep[perf - 2].substr(0, 77), "  4     1    " + Centred12("   0.75   ") + " " + Centred12(" Infinite ") + " " +
                                             Number_Cell(cs.MaxMoment[4], 12) + " " + Centred12("    N/A   ") + " " +
                                             Centred12("    N/A   "));
}

// A batter of 10 degrees: shear = c H + s V and axial = -s H + c V, and the
// thrust list is built from the transformed axial forces.
TEST_F(LRFD_Run, BatterTransformsTheFactoredLoads) {
  std::string input = Fixture_Text("lrfd/three_groups_elastic.nelvo");
  input.replace(input.find("END\n"), 4, "PILE BATTER AND SLOPE\n0.0\n10.0\nEND\n");
  ASSERT_EQ(Run(input), 0);
  const double a = 10.0 * 3.141592653589793 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "Factored Loads Transformed for Pile Batter by Load Combination:");
  ASSERT_GE(at, 2);
  EXPECT_EQ(rep[at - 1], "");
  EXPECT_EQ(rep[at + 6], "Pile PileBatter =  10.000 degrees");
  EXPECT_EQ(rep[at + 10], "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736");
  EXPECT_EQ(rep[at + 12], "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848");
  std::vector<double> axial;
  for (int i = 1; i <= 4; ++i) {
    const double shear = c * kFactored[i].h + s * kFactored[i].v;
    const double ax = -s * kFactored[i].h + c * kFactored[i].v;
    EXPECT_NEAR(LRFD_Factored.LRFD_Factored_Shear[i], shear, 1e-9 * std::fabs(shear));
    EXPECT_NEAR(LRFD_Factored.LRFD_Factored_Axial[i], ax, 1e-9 * std::fabs(ax));
    std::string name = i == 1 ? "Strength I" : i == 2 ? "Strength III low dead load" : i == 3 ? "Strength III wind"
                                                                                             : "Live load only";
    EXPECT_EQ(rep[at + 21 + i], std::string(8, ' ') + std::to_string(i) + std::string(7, ' ') + Fixed(shear, 19, 2) +
                                    Fixed(kFactored[i].m, 19, 2) + Fixed(ax, 19, 2) + name);
    axial.push_back(ax / 1000.0);
  }
  // Combinations 2 and 3 no longer share an axial force: four thrusts.
  std::sort(axial.begin(), axial.end());
  ASSERT_EQ(Thrust_List.i_Num_Thrusts, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Thrust_List[k], axial[k - 1], 1e-12 * std::fabs(axial[k - 1]));
  // The angles stay with the engine for a later input that omits the section:
  // the tests after this one expect a vertical pile.
  Ground_Geometry = Ground_Geometry_Table{};
}

// DL: 10 lb/in from the head to 10 ft; LL: rising from 0 to 120 lb/in over the
// same 10 ft (p = x, x in inches). Nodes every 30 in. The tributary interval
// of a node is half an increment each side (only inside the pile): node 1
// [0, 15] gives 10 and 112.5/15 = 7.5; node 2 [15, 45] 10 and 900/30 = 30;
// node 5 [105, 135] has the load down to 120 only: 150/30 = 5 and
// 1687.5/30 = 56.25. The combination 1.2 DL + 1.6 LL is the lateral load.
TEST_F(LRFD_Run, DistributedLoadsAtNodesByHand) {
  ASSERT_EQ(Run(Fixture_Text("lrfd/distributed_loads.nelvo")), 0);
  const auto rep = Report_Lines();
  struct Block {
    std::string title;
    std::vector<std::string> rows;
  };
  const std::vector<Block> blocks = {
      {"Dead Loads                    ",
       {"      0.00        10.00", "     30.00        10.00", "     60.00        10.00", "     90.00        10.00",
        "    120.00         5.00"}},
      {"Live Loads                    ",
       {"      0.00         7.50", "     30.00        30.00", "     60.00        60.00", "     90.00        90.00",
        "    120.00        56.25"}}};
  for (const Block& b : blocks) {
    const int at = Index_Of(rep, "Sums of Distributed Lateral Load Per Unit Length due to " + b.title);
    ASSERT_GE(at, 5) << b.title;
    EXPECT_EQ(rep[at - 5], "");
    EXPECT_EQ(rep[at - 4], "Distributed Lateral Loads for LRFD:");
    EXPECT_EQ(rep[at - 3], "-----------------------------------");
    EXPECT_EQ(rep[at + 2], "   Depth     Distributed Load");
    EXPECT_EQ(rep[at + 3], "    in            lb/in");
    EXPECT_EQ(rep[at + 4], "----------   ----------------");
    for (size_t j = 0; j < b.rows.size(); ++j) EXPECT_EQ(rep[at + 5 + j], b.rows[j]) << b.title << j;
    EXPECT_EQ(rep[at + 5 + b.rows.size()], "");  // nodes with no load are not listed
  }
  // No block for a type without loads.
  EXPECT_EQ(Report().find("due to Wind Loads"), std::string::npos);

  // The factored load at the nodes (last column of the node table).
  const double w[5] = {1.2 * 10 + 1.6 * 7.5, 1.2 * 10 + 1.6 * 30, 1.2 * 10 + 1.6 * 60, 1.2 * 10 + 1.6 * 90,
                       1.2 * 5 + 1.6 * 56.25};
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(Pile_Nodes.WNode[i], w[i - 1], 1e-12) << i;
  EXPECT_EQ(Pile_Nodes.WNode[6], 0.0);
  const int table = Index_Of(rep, "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                                  "---------- ----------");
  ASSERT_GE(table, 0);
  EXPECT_EQ(rep[table + 1].substr(99), Number_Cell(24.0, 10));
  EXPECT_EQ(rep[table + 2].substr(99), Number_Cell(60.0, 10));
}

// Moment capacity 1e6 in-lb in both sections, phi 0.75: 750000 in-lb. Head
// shear 20000 lb (service) develops 0.3224 H / beta = 658000 in-lb and passes;
// 25000 lb (1.25 x) develops 822000 in-lb and fails, once, with warning 400.
// Section 1 has a shear capacity of 30000 lb (phi 0.9: 27000 lb); section 2
// none, so its shear is not checked.
TEST_F(LRFD_Run, PerformanceEvaluationFailsTheOverloadedMomentOnly) {
  EXPECT_EQ(Run(Fixture_Text("lrfd/elastic_plastic_two_sections.nelvo")), -400);
  EXPECT_EQ(Run_State.i_Warning_Count[400], 1);
  const auto& ev = LRFD_Evaluation;
  const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
  for (int k = 1; k <= 2; ++k) {
    const double h = k == 1 ? 20000.0 : 25000.0;
    EXPECT_DOUBLE_EQ(ev.LRFD_Moment_Capacity[k][1], 750000.0);
    EXPECT_NEAR(ev.LRFD_Moment_Fraction[k][1], 0.3224 * h / beta / 750000.0, 0.01);
    EXPECT_NEAR(ev.LRFD_Shear_Fraction[k][1], h / 27000.0, 1e-6);
    EXPECT_EQ(ev.b_No_Shear_Capacity[k][2], 1);
    EXPECT_EQ(ev.LRFD_Shear_Fraction[k][2], 0.0);
  }

  const auto rep = Report_Lines();
  const int head = Index_Of(rep, "                    LRFD Performance by Load Case Combination");
  ASSERT_GE(head, 0);
  std::string row4 = " No." + std::string(" ") + "  No.  ";
  for (const char* cell : {"for Moment", "of Section", "in Section", "in Section", "of Section", " for Shear",
                           "of Section", "in Section", "in Section", "in Section", " Developed", " Developed"})
    row4 += " " + Centred12(cell);
  row4 += " " + std::string("        Name of Load Case Combination        ");
  EXPECT_EQ(rep[head + 6], row4);
  std::string dashes = "---- -------";
  for (int j = 0; j < 12; ++j) dashes += " " + std::string(12, '-');
  dashes += " " + std::string(45, '-');
  EXPECT_EQ(rep[head + 8], dashes);

  // Cells of the 15 columns: 1 and 2, then twelve of 12 after one blank each
  // (ids 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10), then the name.
  auto cell = [](const std::string& row, int j) { return row.substr(13 + 13 * j, 12); };
  const std::string& c1s1 = rep[head + 9];
  const std::string& c1s2 = rep[head + 10];
  const std::string& c2s1 = rep[head + 11];
  EXPECT_EQ(c1s1.substr(0, 12), "  1     1   ");
  EXPECT_EQ(c1s2.substr(0, 12), "        2   ");
  EXPECT_EQ(cell(c1s1, 0), "    0.75    ");
  EXPECT_EQ(cell(c1s1, 1), Number_Cell(750000.0, 12));
  EXPECT_EQ(cell(c1s1, 4), "    Pass    ");
  EXPECT_EQ(cell(c2s1, 4), "    FAIL    ");
  EXPECT_EQ(cell(c2s1, 5), "    0.90    ");
  EXPECT_EQ(cell(c2s1, 6), Number_Cell(27000.0, 12));
  EXPECT_EQ(cell(c2s1, 7), Number_Cell(25000.0, 12));
  EXPECT_EQ(cell(c2s1, 9), "    Pass    ");
  EXPECT_EQ(cell(c1s2, 4), "    Pass    ");
  EXPECT_EQ(cell(c1s2, 8), "     N/A    ");
  EXPECT_EQ(cell(c1s2, 9), "     N/A    ");
  EXPECT_EQ(c2s1.substr(169), "Strength overload");  // the name ends the row: no padding

  const int closing = Index_Of(rep, "1 LRFD load combinations have failed.");
  EXPECT_EQ(closing, head + 14);
  const std::vector<std::string> governing = {
      "", "",
      "The load case and pile section with the greatest level of developed moment ", "capacity:", "",
      "LRFD Load Case No.                    = 2", "Pile Section No.                      = 1", "", "",
      "The load case and pile section with the greatest level of developed shear ", "capacity:", "",
      "LRFD Load Case No.                    = 2", "Pile Section No.                      = 1",
      "Node Number of Maximum Shear Force    = 1", "Depth of Maximum Developed Shear      = 0.00 ft",
      "Maximum Developed Shear Force         = 25000.00 lbs", "Factored Shear Capacity at Node       = 27000.00 lbs",
      "Fraction of Allowable Shear Capacity  = 0.9259"};
  for (size_t j = 0; j < governing.size(); ++j) EXPECT_EQ(rep[closing + 1 + j], governing[j]) << j;
}

// The nodal averaging on its own: a grid of 10 increments of 10 in on a pile
// of 100 in, one dead load with the profile given, the expected average at
// the listed nodes (every other node as stated in `rest`).
struct Profile_Case {
  const char* name;
  std::vector<std::pair<double, double>> points;  // depth (in), load (lb/in)
  std::map<int, double> expected;                 // node -> lb/in
  double rest;
};

class Node_Average_Dir : public Run_Dir {
 protected:
  void TearDown() override {
    Close_Output_Files();  // the report lines went to the fallback file here
    Run_Dir::TearDown();
  }
};
class LRFD_Node_Averages : public Node_Average_Dir, public ::testing::WithParamInterface<Profile_Case> {};

TEST_P(LRFD_Node_Averages, MatchHandIntegrals) {
  const Profile_Case& pc = GetParam();
  Pile_Sections.PileLength = 100.0;
  Pile_Solution.i_Number_of_Nodes = 11;
  Pile_Solution.PileIncrement = 10.0;
  for (int i = 1; i <= 11; ++i) Pile_Nodes.XNode[i] = 10.0 * (i - 1);
  auto& d = LRFD_Data;
  d.i_Num_LRFD_Loads = 1;
  d.i_LRFD_Load_Type[1] = 1;
  d.i_LRFD_DL_NPts[1] = static_cast<int>(pc.points.size());
  for (size_t j = 0; j < pc.points.size(); ++j) {
    d.LRFD_DL_Depth[j + 1][1] = pc.points[j].first;
    d.LRFD_DL_Load[j + 1][1] = pc.points[j].second;
  }
  Compute_LRFD_Distributed_Loads();
  for (int i = 1; i <= 11; ++i) {
    const auto it = pc.expected.find(i);
    const double want = it != pc.expected.end() ? it->second : pc.rest;
    EXPECT_NEAR(LRFD_Node_Loads.LRFD_Node_Loads[1][i], want, 1e-12) << "node " << i;
    EXPECT_EQ(LRFD_Node_Loads.LRFD_Node_Loads[2][i], 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, LRFD_Node_Averages,
    ::testing::Values(
        // Uniform q beyond the tip: q at every node, the head and tip included.
        Profile_Case{"UniformBeyondTip", {{0.0, 5.0}, {200.0, 5.0}}, {}, 5.0},
        // Starting at 22 in: node 3 [15, 25] gets 3 x 4 / 10; node 2 nothing.
        Profile_Case{"StartsBelowHead", {{22.0, 4.0}, {100.0, 4.0}}, {{1, 0.0}, {2, 0.0}, {3, 1.2}}, 4.0},
        // Step from 1 to 3 at 50 in: node 6 [45, 55] averages 2; the tip node
        // [95, 100] divides by half an increment.
        Profile_Case{"StepAtANode", {{0.0, 1.0}, {50.0, 1.0}, {50.0, 3.0}, {100.0, 3.0}},
                     {{1, 1.0}, {2, 1.0}, {3, 1.0}, {4, 1.0}, {5, 1.0}, {6, 2.0}}, 3.0},
        // Ending at 50 in: node 6 gets half its interval; below nothing.
        Profile_Case{"EndsAboveTip", {{0.0, 2.0}, {50.0, 2.0}},
                     {{1, 2.0}, {2, 2.0}, {3, 2.0}, {4, 2.0}, {5, 2.0}, {6, 1.0}}, 0.0},
        // A single point has no length and adds nothing.
        Profile_Case{"SinglePoint", {{30.0, 9.0}}, {}, 0.0}),
    [](const ::testing::TestParamInfo<Profile_Case>& info) { return std::string(info.param.name); });

// Two combinations that differ only in the live-load factor differ at a node
// by that difference times the live load's nodal value; loads of one type add.
TEST_F(Node_Average_Dir, FactorsApplyPerType) {
  Pile_Sections.PileLength = 100.0;
  Pile_Solution.i_Number_of_Nodes = 11;
  Pile_Solution.PileIncrement = 10.0;
  for (int i = 1; i <= 11; ++i) Pile_Nodes.XNode[i] = 10.0 * (i - 1);
  auto& d = LRFD_Data;
  d.i_Num_LRFD_Loads = 3;
  const int types[4] = {0, 1, 2, 1};
  const double q[4] = {0, 2.0, 3.0, 0.5};
  for (int j = 1; j <= 3; ++j) {
    d.i_LRFD_Load_Type[j] = types[j];
    d.i_LRFD_DL_NPts[j] = 2;
    d.LRFD_DL_Depth[1][j] = 0.0;
    d.LRFD_DL_Depth[2][j] = 100.0;
    d.LRFD_DL_Load[1][j] = q[j];
    d.LRFD_DL_Load[2][j] = q[j];
  }
  for (int k = 1; k <= 2; ++k) {
    d.LRFD_Factor[k].fill(0.0);
    d.LRFD_Factor[k][1] = 1.2;
    d.LRFD_Factor[k][2] = k == 1 ? 1.6 : 0.5;
  }
  Compute_LRFD_Distributed_Loads();
  for (int i = 1; i <= 11; ++i) {
    EXPECT_NEAR(LRFD_Node_Loads.LRFD_Node_Loads[1][i], 2.5, 1e-12);
    EXPECT_NEAR(fn_LRFD_Load_at_Node(i, 1), 1.2 * 2.5 + 1.6 * 3.0, 1e-12);
    EXPECT_NEAR(fn_LRFD_Load_at_Node(i, 1) - fn_LRFD_Load_at_Node(i, 2), (1.6 - 0.5) * 3.0, 1e-12);
  }
}

}  // namespace
}  // namespace nelvo::test
