// Every analysis driver gives back what it borrows from the run: the load-case
// slots it writes its steps into, the distributed-load set, the pile length and
// the summary-only switch. Nor does it inherit a soil movement or a load term
// left at the nodes by what ran before it: each step sets its own.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <functional>
#include <string>

#include "analysis/head_stiffness.h"
#include "analysis/pile_buckling.h"
#include "analysis/pushover.h"
#include "driver_inputs.h"
#include "report_io/files.h"
#include "tables/driver_results.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo::test {
namespace {

struct Driver_Case {
  const char* name;
  void (*run)();
  // The first step's result of the elastic pile, and its closed form.
  std::function<double()> result;
  double expected;
};

void PrintTo(const Driver_Case& c, std::ostream* os) { *os << c.name; }

class Borrowed_State : public Run_Dir, public ::testing::WithParamInterface<Driver_Case> {};

TEST_P(Borrowed_State, DriverRestoresTheRunAndSetsItsOwnNodeLoads) {
  const Driver_Case c = GetParam();
  const std::string sections =
      "FOUNDATION STIFFNESS\n2\n4\n1\n1.0\n0.004\n"
      "PILE PUSHOVER ANALYSIS DATA\n1\n1\n2\n0.5\n0.1\n0.0\n"
      "PILE BUCKLING ANALYSIS DATA\n0\n3\n20000.0\n0.0\n0.0\n0.0\n4000000.0\n";
  ASSERT_EQ(Run(Elastic_Input({"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"}, sections)), 0);

  // A run state no driver may keep or change, and node values no step may use.
  for (int k = 1; k <= kLoadCaseSlots; ++k) {
    Load_Cases.i_LC_Type[k] = 1 + k % 5;
    Load_Cases.LC_Value1[k] = 10.0 * k;
    Load_Cases.LC_Value2[k] = -3.0 * k;
    Load_Cases.LC_Axial[k] = 7.0 * k;
    Load_Cases.b_LC_Length_Study[k] = k % 2;
  }
  const Load_Cases_Table before = Load_Cases;
  const double length = Pile_Sections.PileLength;
  Run_Options.b_PrintSummaryOnly = -1;
  Run_State.i_DistLoad_Set = 3;
  Pile_Nodes.YSoilNode.fill(1.0);
  Pile_Nodes.WNode.fill(500.0);

  ASSERT_TRUE(Report_File().Open("again.lp9o", '.'));
  ASSERT_TRUE(Plot_File().Open("again.lp9p", '.'));
  ASSERT_TRUE(Message_File().Open("again.lp9r", '.'));
  c.run();
  Close_Output_Files();

  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Load_Cases.i_LC_Type, before.i_LC_Type);
  EXPECT_EQ(Load_Cases.LC_Value1, before.LC_Value1);
  EXPECT_EQ(Load_Cases.LC_Value2, before.LC_Value2);
  EXPECT_EQ(Load_Cases.LC_Axial, before.LC_Axial);
  EXPECT_EQ(Load_Cases.b_LC_Length_Study, before.b_LC_Length_Study);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, before.i_Num_Load_Cases);
  EXPECT_EQ(Pile_Sections.PileLength, length);
  EXPECT_EQ(Run_Options.b_PrintSummaryOnly, -1);
  EXPECT_EQ(Run_State.i_DistLoad_Set, 3);
  for (int i = 1; i <= Pile_Solution.i_Number_of_Nodes; ++i) ASSERT_EQ(Pile_Nodes.YSoilNode[i], 0.0) << i;
  EXPECT_NEAR(c.result(), c.expected, 0.015 * std::fabs(c.expected));
}

const double kK22 = 4.0 * kEI * kBeta * kBeta * kBeta;

INSTANTIATE_TEST_SUITE_P(
    Drivers, Borrowed_State,
    ::testing::Values(
        // First stiffness step: 0.25 in with the head slope held at zero.
        Driver_Case{"stiffness", Run_Pile_Head_Stiffness_Analysis, [] { return Head_Stiffness_Steps.KM_Top_V[1]; },
                    0.25 * kK22},
        // First pushover step: fixed head at 0.1 in.
        Driver_Case{"pushover", Run_Pushover_Analysis, [] { return Pushover_Results.PO_Top_V[1]; }, 0.1 * kK22},
        // First buckling trial: no thrust, free head under 20000 lb.
        Driver_Case{"buckling", Run_Pile_Buckling_Analysis, [] { return Buckling_Results.BK_Top_Y[1]; },
                    2.0 * kHeadShear * kBeta / kSpring}),
    [](const ::testing::TestParamInfo<Driver_Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nelvo::test
