// The equilibrium verdict of a load case, and the accuracy of the
// finite-difference solution it guards.
//
// A rigid free-head pile of length L on a subgrade of modulus Es (force per
// length per unit deflection) under a head shear H moves as y = y0 + t x.
// Force and moment balance about the head,
//   Es (y0 L + t L^2/2) = H,   Es (y0 L^2/2 + t L^3/3) = 0,
// give y0 = 4H/(Es L) and t = -6H/(Es L^2). The short pile of the fixture is
// 1 ft long and 36 in wide in 100 pci soil (Es = 3600 lb/in^2) under 20 kips:
// y0 = 1.852 in, t = -0.2315. Its EI is 3.3e11 lb-in^2 (beta L = 0.12): rigid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/pile_fixture.h"
#include "report/load_case_results.h"
#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/reset.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

const std::string kVerified =
    "Output Verification: Computed forces and moments are within specified convergence limits.";
const std::string kReportWarning = "**** Warning - POSSIBLE Solution ERROR 5501 ****";
const std::string kMessageWarning = "**** Warning - POSSIBLE Solution ERROR 550 ****";

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::string With_Increments(std::string input, int increments) {
  const std::string key = "NumberPileIncrements\n";
  const size_t at = input.find(key) + key.size();
  const size_t end = input.find('\n', at);
  return input.replace(at, end - at, std::to_string(increments));
}

struct Grid_Case {
  const char* fixture;
  int increments;
  double head_deflection;  // in, derived in the comment of each case
  double head_slope;       // rad; 0: not checked
};

void PrintTo(const Grid_Case& c, std::ostream* os) { *os << c.fixture << " at " << c.increments << " increments"; }

// Rigid short pile, statics above: 4H/(Es L) and -6H/(Es L^2).
constexpr double kShortY0 = 4.0 * 20000.0 / (3600.0 * 12.0);
constexpr double kShortSlope = -6.0 * 20000.0 / (3600.0 * 144.0);
// Long elastic pile (beta L = 11.8), 24 in wide in 100 pci: the semi-infinite
// beam's y0 = 2 H beta / Es with beta = (Es / 4EI)^(1/4), Es = 2400 lb/in^2,
// EI = 4e6 psi x 16286.016 in^4.
const double kLongY0 = 2.0 * 20000.0 * std::pow(2400.0 / (4.0 * 4.0e6 * 16286.016316209486), 0.25) / 2400.0;

class Grid : public Run_Dir, public ::testing::WithParamInterface<Grid_Case> {};

// However finely the pile is cut, the solution is right and the report says
// it balances; before, a short stiff pile at 200 or 500 increments ended
// normally with a head deflection of 4.2 or -1.2 in.
TEST_P(Grid, DeflectionIsRightAndTheReportVerifiesIt) {
  const Grid_Case c = GetParam();
  ASSERT_EQ(Run(With_Increments(Fixture_Text(c.fixture), c.increments)), 0);
  const double y0 = Case_Summary.HeadDeflection[1];
  EXPECT_NEAR(y0, c.head_deflection, 0.02 * c.head_deflection);
  if (c.head_slope != 0.0) {
    EXPECT_NEAR(Case_Summary.HeadSlope[1], c.head_slope, 0.02 * std::fabs(c.head_slope));
  }
  const auto report = Report_Lines();
  EXPECT_EQ(Count(report, kVerified), 1);
  EXPECT_EQ(Count(report, kReportWarning), 0);
  EXPECT_EQ(Count(Message_Lines(), kMessageWarning), 0);
}

INSTANTIATE_TEST_SUITE_P(Increments, Grid,
                         ::testing::Values(Grid_Case{"lateral/short_rigid_pile.nelvo", 40, kShortY0, kShortSlope},
                                           Grid_Case{"lateral/short_rigid_pile.nelvo", 200, kShortY0, kShortSlope},
                                           Grid_Case{"lateral/short_rigid_pile.nelvo", 500, kShortY0, kShortSlope},
                                           Grid_Case{"lateral/elastic_pile_subgrade.nelvo", 200, kLongY0, 0.0}));

// The verdict on deflections set by hand on the short pile (H = 5 kips, 500
// increments, so that the local segment checks stay within their limit):
// only the balance of the whole pile decides.
struct Field_Case {
  const char* name;
  double y0, slope;     // y = y0 + slope x
  double shear_factor;  // head shear reported, times H
  bool verified;
  double tip_shear = 0.0;
  double thrust = 0.0;
};

void PrintTo(const Field_Case& c, std::ostream* os) { *os << c.name; }

constexpr double kH = 5000.0, kEs = 3600.0, kL = 12.0;

// A tip spring Vt = kt y(L), kt = 20000 lb/in, joins the balances about the
// head: Es (y0 L + t L^2/2) + Vt = H and Es (y0 L^2/2 + t L^3/3) + Vt L = 0.
constexpr double kKt = 20000.0;
constexpr double kA11 = kEs * kL + kKt, kA12 = kEs * kL * kL / 2.0 + kKt * kL;
constexpr double kA22 = kEs * kL * kL * kL / 3.0 + kKt * kL * kL;
constexpr double kDet = kA11 * kA22 - kA12 * kA12;
constexpr double kTipY0 = kH * kA22 / kDet, kTipSlope = -kH * kA12 / kDet;
constexpr double kTipShear = kKt * (kTipY0 + kTipSlope * kL);

// An axial thrust Q adds Q (y(0) - y(L)) to the moment about the tip:
// Es (y0 L + t L^2/2) = H and Es (y0 L^2/2 + t L^3/6) + Q t L = H L.
constexpr double kQ = 10000.0;
constexpr double kB11 = kEs * kL, kB12 = kEs * kL * kL / 2.0;
constexpr double kB22 = kEs * kL * kL * kL / 6.0 + kQ * kL;
constexpr double kQDet = kB11 * kB22 - kB12 * kB12;
constexpr double kQY0 = (kH * kB22 - kB12 * kH * kL) / kQDet, kQSlope = (kB11 * kH * kL - kB12 * kH) / kQDet;

class Verdict : public Run_Dir, public ::testing::WithParamInterface<Field_Case> {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Reset_Per_Call_State();
    Prismatic_Pile p;
    p.length = kL;
    p.increments = 500;
    p.ei = 1.0e9;
    p.es = kEs;
    p.width = 36.0;
    Set_Prismatic_Pile(p);
    Set_Unit_Labels(1);
    Run_Options.i_PrintIncrement = 100;
    Load_Cases.i_Num_Load_Cases = 1;
    Load_Cases.i_LC_Type[1] = 1;
    Load_Cases.LC_Value1[1] = kH;
  }
  static void Write_Case() {
    Report_File().Open("out.lp9o", '.');
    Plot_File().Open("out.lp9p", '.');
    Message_File().Open("out.lp9r", '.');
    Write_Load_Case_Results(1, 6);
    Close_Output_Files();
  }
};

TEST_P(Verdict, WholePileBalanceDecides) {
  const Field_Case c = GetParam();
  auto& sol = Pile_Solution;
  const int n = sol.i_Number_of_Nodes;
  for (int i = -1; i <= n + 1; ++i) Pile_Nodes.YNode[i] = c.y0 + c.slope * (i - 1) * sol.PileIncrement;
  sol.i_Type_BC = 1;
  sol.BC_Shear = c.shear_factor * kH;
  sol.BC_Moment = 0.0;
  sol.TipShear = c.tip_shear;
  sol.AxialLoad = c.thrust;
  Write_Case();
  const auto report = Report_Lines();
  const auto messages = Message_Lines();
  EXPECT_EQ(Count(report, kVerified), c.verified ? 1 : 0) << c.name;
  EXPECT_EQ(Count(report, kReportWarning), c.verified ? 0 : 1) << c.name;
  EXPECT_EQ(Count(messages, kMessageWarning), c.verified ? 0 : 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Verdict,
    ::testing::Values(
        // Rigid-body statics: balanced.
        Field_Case{"statics", 4.0 * kH / (kEs * kL), -6.0 * kH / (kEs * kL * kL), 1.0, true},
        // A head shear 0.5 % off the soil force is within 1 %; 2 % off is not.
        Field_Case{"shear 0.5 % off", 4.0 * kH / (kEs * kL), -6.0 * kH / (kEs * kL * kL), 1.005, true},
        Field_Case{"shear 2 % off", 4.0 * kH / (kEs * kL), -6.0 * kH / (kEs * kL * kL), 1.02, false},
        // With the tip spring's shear the field balances; without it, not.
        Field_Case{"tip shear", kTipY0, kTipSlope, 1.0, true, kTipShear},
        Field_Case{"tip shear left out", kTipY0, kTipSlope, 1.0, false, 0.0},
        // The same for the axial thrust's moment.
        Field_Case{"thrust", kQY0, kQSlope, 1.0, true, 0.0, kQ},
        Field_Case{"thrust left out", kQY0, kQSlope, 1.0, false, 0.0, 0.0},
        // The shape of the old 500-increment answer: a parallel shift that
        // carries the head shear but leaves its moment H L/2 unbalanced.
        Field_Case{"parallel shift", kH / (kEs * kL), 0.0, 1.0, false}));

// The block states the imbalance of the whole pile when it is the larger:
// the parallel shift leaves H L/2 = 30000 in-lb.
TEST_F(Verdict, BlockStatesTheWholePileImbalance) {
  const int n = Pile_Solution.i_Number_of_Nodes;
  for (int i = -1; i <= n + 1; ++i) Pile_Nodes.YNode[i] = kH / (kEs * kL);
  Pile_Solution.i_Type_BC = 1;
  Pile_Solution.BC_Shear = kH;
  Write_Case();
  EXPECT_EQ(Count(Report_Lines(), "Maximum internal moment imbalance for pile        =       30000. in -lbs"), 1);
  EXPECT_EQ(Count(Message_Lines(),
                  "Maximum internal moment imbalance for pile solution         =  3.00000E+04 in -lbs at node 502"),
            1);
}

}  // namespace
}  // namespace nelvo::test
