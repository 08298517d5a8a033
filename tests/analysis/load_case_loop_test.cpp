// The load-case loop driven as a user drives it: whole input files through LGO.
// An elastic pile on an elastic subgrade is checked against the closed form of
// a long beam on an elastic foundation, a pile in soft clay against statics,
// and the iteration control (late convergence, deflection limit, iteration
// limit with its advice) against the lines it must write.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "analysis/equilibrium.h"
#include "analysis/node_forces.h"
#include "tables/pile_nodes.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Elastic_Input() { return Fixture_Text("lateral/elastic_pile_subgrade.nelvo"); }

// The same pile in soft clay (c = 500 psf, effective unit weight 50 pcf, e50 0.02).
std::string Soft_Clay_Input() {
  std::string t = Elastic_Input();
  t = Replace(t, "16, 0.0, 120.0\n60.0, 100.0\n60.0, 100.0\n", "1, 0.0, 120.0\n50.0, 500.0, 0.02\n50.0, 500.0, 0.02\n");
  return t;
}

int Count_Lines_Starting(const std::vector<std::string>& lines, const std::string& prefix) {
  int count = 0;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) ++count;
  return count;
}

int Index_Of(const std::vector<std::string>& lines, const std::string& line) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

class Load_Case_Loop : public Run_Dir {};

// EI = 4e6 psi x 16286 in^4, Es = 100 pci x 24 in, H = 20000 lb:
// beta = (Es / 4EI)^(1/4) = 9.797e-3 /in, y0 = 2 H beta / Es = 0.16328 in.
TEST_F(Load_Case_Loop, ElasticSubgradeMatchesClosedFormAndConvergesAtTheSixthPass) {
  ASSERT_EQ(Run(Elastic_Input()), 0);
  const auto msg = Message_Lines();
  const std::regex trace(
      R"(Iteration (\d+), +Y\(top\) = ([ -]\d\.\d{4}E[+-]\d\d), dYmax = ([ -]\d\.\d{4}E[+-]\d\d) at node (\d+), Delta dYmax = ([ -]\d\.\d{4}E[+-]\d\d))");
  int passes = 0;
  double y_top = 0.0;
  for (const auto& l : msg) {
    std::smatch m;
    if (std::regex_match(l, m, trace)) {
      ++passes;
      EXPECT_EQ(std::stoi(m[1]), passes);
      EXPECT_EQ(l.find("Y(top)"), 16u);  // from column 17
      y_top = std::stod(m[2]);
    }
  }
  // A linear subgrade settles after one pass, but no case converges before the sixth.
  EXPECT_EQ(passes, 6);
  const double ei = 4.0e6 * 16286.016316209486;
  const double es = 100.0 * 24.0;
  const double beta = std::pow(es / (4.0 * ei), 0.25);
  EXPECT_NEAR(y_top, 2.0 * 20000.0 * beta / es, 0.01 * 2.0 * 20000.0 * beta / es);
  EXPECT_NE(Index_Of(msg, "The convergence criteria have been met for load case 1"), -1);
  EXPECT_NE(Index_Of(msg, "Completed Analysis for Load Case 1"), -1);
  EXPECT_NE(Index_Of(msg, "Completed Analysis of All Pile Loading Cases"), -1);
  const auto plot = Plot_Lines();
  ASSERT_GE(plot.size(), 3u);
  EXPECT_EQ(plot[plot.size() - 2].substr(0, 15), "    0    0    0");
  EXPECT_NE(plot[plot.size() - 2].find("Line 16: Number pushover steps computed, pushover BC type"), std::string::npos);
  EXPECT_EQ(plot.back().substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
  EXPECT_NE(plot.back().find("Line 18: Number of buckling points computed, Vtop, Mtop"), std::string::npos);
}

// The converged soft-clay case: the soil reactions balance the head shear, their
// moment about the head vanishes (free head, no moment), and every segment of
// the finite-difference solution is in equilibrium.
TEST_F(Load_Case_Loop, SoftClayConvergesLateAndSatisfiesStatics) {
  ASSERT_EQ(Run(Soft_Clay_Input()), 0);
  int passes = Count_Lines_Starting(Message_Lines(), "Iteration ");
  EXPECT_GT(passes, 10);

  const auto& nodes = Pile_Nodes;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double h = Pile_Solution.PileIncrement;
  double force = 0.0, moment = 0.0, moment_scale = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double w = (i == 1 || i == n) ? h / 2.0 : h;
    const double p = nodes.EsNode[i] * nodes.YNode[i];
    force += w * p;
    moment += w * p * nodes.XNode[i];
    moment_scale += w * std::fabs(p) * nodes.XNode[i];
  }
  EXPECT_NEAR(force, 20000.0, 0.01 * 20000.0);
  EXPECT_LT(std::fabs(moment), 0.01 * moment_scale);

  Clear_Equilibrium_Maxima();
  Clear_Node_Force_Maxima();
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(i);
    Verify_Node_Equilibrium(i, 0);
  }
  EXPECT_LT(std::fabs(Pile_Solution.Eq_Max_Moment_Imbalance), 1.0);  // in-lb
  EXPECT_LT(std::fabs(Pile_Solution.Eq_Max_Force_Imbalance), 1e-6 * 20000.0);
}

// Deflection limit 0.5 in: the head passes it at the sixth pass, but only a pass
// after the tenth that has not converged ends the run.
TEST_F(Load_Case_Loop, DeflectionLimitEndsTheRunAfterTheTenthPass) {
  const std::string input = Replace(Soft_Clay_Input(), "MaxDeflectionLimit\n100\n", "MaxDeflectionLimit\n0.5\n");
  EXPECT_EQ(Run(input), 209);
  const auto msg = Message_Lines();
  EXPECT_EQ(Count_Lines_Starting(msg, "Iteration "), 11);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "**** Runtime Error No. 9 ****");
  ASSERT_GE(at, 2);
  EXPECT_EQ(rep[at - 1], "");
  EXPECT_EQ(rep[at + 2], "An error in the analysis was detected by the program. ");
  EXPECT_EQ(rep[at + 4], "Problem:  The computed deflection is larger than the specified excess deflection limit.");
  EXPECT_EQ(rep[at + 5], "");
  EXPECT_EQ(rep[at + 6].substr(0, 53), "          The computed deflection of the pile head is");
  EXPECT_EQ(rep[at + 7], "          The specified excess deflection limit is      5.0000E-01 in ");
  EXPECT_EQ(rep[at + 8], "          This error may be due to overloading the pile or bad input data.");
  EXPECT_EQ(rep[at + 10], "Solution: Please check input values for pile loading and soil properties for accuracy ");
  EXPECT_EQ(rep[at + 11], "          and/or increase the diameter and/or length of the pile if necessary.");
  // The runtime message copy: no blank after the problem line, one after the
  // limit line and one after the solution line.
  const int m = Index_Of(msg, "**** Runtime Error No. 9 ****");
  ASSERT_GE(m, 0);
  EXPECT_EQ(msg[m + 5].substr(0, 53), "          The computed deflection of the pile head is");
  EXPECT_EQ(msg[m + 7], "");
  EXPECT_EQ(msg[m + 10], "Solution: Please check input values for pile loading and soil properties for accuracy ");
  EXPECT_EQ(msg[m + 11], "");
  EXPECT_NE(Index_Of(msg, "The analysis ended due to runtime error No. 9."), -1);
}

// Iteration limit 30 with a tolerance the iteration cannot reach: the heading
// and the copies of iterations 26 to 30 on the report, the error-10 block and
// the convergence advice.
TEST_F(Load_Case_Loop, IterationLimitWritesLastFiveIterationsAndAdvice) {
  std::string input = Replace(Soft_Clay_Input(), "IterationsLimit\n100\n", "IterationsLimit\n30\n");
  input = Replace(input, "ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n1.0e-15\n");
  EXPECT_EQ(Run(input), 210);
  const auto rep = Report_Lines();
  const int head = Index_Of(rep, "Analysis Case 1 has failed to converge within 30 iterations.");
  ASSERT_GE(head, 2);
  EXPECT_EQ(rep[head - 1], "");
  EXPECT_EQ(rep[head + 2], "The following lines are a few of the results from the last five iterations.");
  for (int j = 0; j < 5; ++j) {
    const std::string& l = rep[head + 4 + j];
    EXPECT_EQ(l.rfind("Iteration " + std::to_string(26 + j) + ",", 0), 0u) << l;
    EXPECT_EQ(l.find(" Y(top) ="), 16u) << l;
  }
  const int block = Index_Of(rep, "  ****  Runtime Error No. 10  ****  ");
  ASSERT_GT(block, head);
  EXPECT_EQ(rep[block - 1], "------------------------------------");
  EXPECT_EQ(rep[block + 3], "The analysis failed to converge within the limit of 30 iterations.");
  EXPECT_EQ(rep[block + 5].substr(0, 59), "Maximum change in nodal deflections                      = ");
  EXPECT_EQ(rep[block + 11], "Specified convergence tolerance on nodal deflections     =   1.0000E-15 in");
  EXPECT_EQ(rep[block + 12], "");
  EXPECT_EQ(rep[block + 13], "");
  EXPECT_EQ(rep[block + 14], std::string(77, '-'));
  EXPECT_EQ(rep[block + 15], "         Analysis of Convergence Performance and Recommendations for         ");
  EXPECT_EQ(rep[block + 19], "The following recommendations are made on the basis of an analysis of ");
  EXPECT_EQ(rep[block + 22],
            "The estimated number of iterations needed to obtain a solution for the current convergence ");
  EXPECT_NE(Index_Of(rep, "It is recommended that the convergence tolerance not be raised above 0.0001 inches."), -1);
  EXPECT_NE(Index_Of(Message_Lines(), "The analysis ended due to runtime error No. 10."), -1);
}

// A second call in the same process gives the same report, plot and messages
// (apart from the elapsed times), even after a call that failed.
TEST_F(Load_Case_Loop, SecondCallRepeatsTheFirst) {
  auto masked_messages = [this] { return Masked_Run_Lines(Message_Lines()); };
  auto masked_report = [this] { return Masked_Run_Lines(Report_Lines()); };
  ASSERT_EQ(Run(Soft_Clay_Input()), 0);
  const auto report = masked_report();
  const std::string plot = Plot();
  const auto messages = masked_messages();
  EXPECT_EQ(Run(Replace(Soft_Clay_Input(), "MaxDeflectionLimit\n100\n", "MaxDeflectionLimit\n0.5\n")), 209);
  ASSERT_EQ(Run(Soft_Clay_Input()), 0);
  EXPECT_EQ(masked_report(), report);
  EXPECT_EQ(Plot(), plot);
  EXPECT_EQ(masked_messages(), messages);
}

}  // namespace
}  // namespace nelvo::test
