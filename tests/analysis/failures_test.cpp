// Failure paths of the lateral solution: a deflection that is not a number, a
// singular pile-head system, and convergence advice whose estimate cannot be
// computed.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "analysis/fd_pass.h"
#include "engine/load_case_loop.h"
#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

int Index_Of(const std::vector<std::string>& lines, const std::string& line) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

class Failure_Paths : public Run_Dir {
 protected:
  void Open_Files() {
    Report_File().Open("out.lp9o", '.');
    Plot_File().Open("out.lp9p", '.');
    Message_File().Open("out.lp9r", '.');
  }
};

// A distributed load that is not a number makes the first pass's deflections
// not a number: runtime error 28 (recorded as 228 without a code text), with
// every such node listed on the runtime message file.
TEST_F(Failure_Paths, NotANumberDeflectionEndsTheRunWithError28) {
  std::string input = Fixture_Text("lateral/elastic_pile_subgrade.nelvo");
  ASSERT_EQ(Run(input), 0);  // leaves the tables of a complete run
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Run_Options.b_DistLoadOne = -1;
  Load_Cases.i_DL_NPts[0] = 2;
  Load_Cases.DL_Depth[1][0] = 0.0;
  Load_Cases.DL_Depth[2][0] = 1200.0;
  Load_Cases.DL_Load[1][0] = nan;
  Load_Cases.DL_Load[2][0] = nan;
  Open_Files();
  Run_State.i_Error_Number = 0;
  Run_Load_Case_Loop();
  Close_Output_Files();
  Run_Options.b_DistLoadOne = 0;
  Load_Cases.i_DL_NPts[0] = 0;

  EXPECT_EQ(Run_State.i_Error_Number, 228);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "**** Runtime Error No. 28 ****");
  ASSERT_GE(at, 0);
  EXPECT_EQ(rep[at + 1], "");
  EXPECT_EQ(rep[at + 2], "An error has occured when computing pile-top deflection.");
  EXPECT_EQ(rep[at + 3], "Top deflection is Not-A-Number after iteration 1");
  const auto msg = Message_Lines();
  EXPECT_NE(Index_Of(msg, "Iteration 1, computed deflection Y is not-a-number at node 1"), -1);
  EXPECT_NE(Index_Of(msg, "Iteration 1, computed deflection Y is not-a-number at node 201"), -1);
  EXPECT_EQ(Index_Of(msg, "Iteration 1, computed soil modulus Es is not-a-number at node 1"), -1);
  for (const auto& l : msg) EXPECT_EQ(l.rfind("Iteration 1,    Y(top)", 0), std::string::npos) << l;
}

// A head system whose last pivot vanishes is a failure too (not an infinite
// deflection): runtime error 11 with the dump, x left as it was.
TEST_F(Failure_Paths, VanishingLastPivotIsRuntimeError11) {
  Open_Files();
  Run_State.i_Error_Number = 0;
  Head_Matrix a{};
  Head_Vector b{}, x{};
  for (int i = 1; i <= 4; ++i) a[i][i] = 2.0;
  a[5][4] = 1.0;  // row 5 = (0 0 0 1 0): eliminates to a zero last pivot
  a[4][5] = 0.0;
  for (int i = 1; i <= 5; ++i) {
    b[i] = 1.0;
    x[i] = 7.0;
  }
  EXPECT_FALSE(Solve_Head_System_Gauss(a, b, x, 5));
  Close_Output_Files();
  EXPECT_EQ(Run_State.i_Error_Number, 211);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(x[i], 7.0);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "**** Runtime Error No. 11 ****");
  ASSERT_GE(at, 0);
  EXPECT_EQ(rep[at + 2], "Problem:  Solution failed due to small pivot value in Gauss solver.");
  EXPECT_EQ(rep[at + 3], "          Node number = 5");
  EXPECT_EQ(rep[at + 4], "          Pivot value =  0.00000E+00");
  EXPECT_EQ(rep[at + 14], "A[1,1] =   2.0000E+00     A[1,2] =   0.0000E+00     A[1,3] =   0.0000E+00     "
                          "A[1,4] =   0.0000E+00     A[1,5] =   0.0000E+00");
  EXPECT_NE(Index_Of(rep, "x{5} =   7.0000E+00"), -1);
  EXPECT_NE(Index_Of(Message_Lines(), "Problem:  Solution failed due to small pivot value."), -1);
}

// A run whose last passes did not change dYmax: the estimate divides by zero and
// takes the "cannot be computed" lines.
TEST_F(Failure_Paths, AdviceWithoutAnEstimate) {
  Open_Files();
  Set_Unit_Labels(1);
  Run_Options.IUNITS = 1;
  Run_Options.IterationsLimit = 100;
  Run_Options.ConvergenceTolerance = 1e-6;
  Pile_Solution.dYmax = 5e-5;
  Pile_Solution.Delta_dYmax = 0.0;
  Write_Convergence_Advice();
  Close_Output_Files();
  Run_Options.ConvergenceTolerance = 1e-5;
  const auto rep = Report_Lines();
  ASSERT_GE(rep.size(), 9u);
  EXPECT_EQ(rep[0], "The estimated number of iterations needed to obtain a solution cannot be computed.");
  EXPECT_EQ(rep[1], "for the current convergence limit values.");
  EXPECT_EQ(rep[2], "");
  EXPECT_EQ(rep[3], "The current value for convergence tolerance is less than the recommended upper limit of ");
  EXPECT_EQ(rep[5], "greater than   5.0000E-05 in.");
  EXPECT_EQ(rep[7], "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
}

}  // namespace
}  // namespace nelvo::test
