// The pile buckling analysis: trials of the elastic pile against the closed
// form of a semi-infinite beam on an elastic foundation under axial thrust,
// the hyperbolic fit, the sign-change cut, a cracked shaft whose fit is not
// positive, the cases without a fit or without a successful trial, and the
// reduction of the maximum thrust to the axial capacity of the pile.
//
// Closed form (free head, head shear H, thrust P, EI y'''' + P y'' + k y = 0):
// with l^2 = sqrt(k / EI), p = P / 2EI, s = sqrt(l^4 - p^2),
// a = sqrt((l^2 - p) / 2), b = sqrt((l^2 + p) / 2), the head deflection is
//   y(P) = H / (EI (b (s^2 - p^2) / s - 2 a p)),
// which grows without bound as P approaches Pcr = sqrt(k EI) (there
// b (s^2 - p^2) = 2 a p s) and changes sign beyond it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/pile_buckling.h"
#include "driver_inputs.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/mei_tables.h"
#include "tables/pile_sections.h"
#include "tables/run_state.h"

namespace nelvo::test {
namespace {

const double kPcr = std::sqrt(kSpring * kEI);

double Closed_Form_Head_Deflection(double thrust) {
  const double l2 = std::sqrt(kSpring / kEI);
  const double p = thrust / (2.0 * kEI);
  const double s = std::sqrt(l2 * l2 - p * p);
  const double a = std::sqrt((l2 - p) / 2.0);
  const double b = std::sqrt((l2 + p) / 2.0);
  return kHeadShear / (kEI * (b * (s * s - p * p) / s - 2.0 * a * p));
}

// Head condition 0 (shear and moment) with the given shear, no moment.
std::string Buckling_Section(int trials, double max_thrust, double shear = kHeadShear) {
  return "PILE BUCKLING ANALYSIS DATA\n0\n" + std::to_string(trials) + "\n" + std::to_string(shear) +
         "\n0.0\n0.0\n0.0\n" + std::to_string(max_thrust) + "\n";
}

// The value after "= " of the report line starting with `label`.
double Reported_Value(const std::vector<std::string>& rep, const std::string& label) {
  for (const auto& l : rep)
    if (l.rfind(label, 0) == 0) return std::stod(l.substr(l.find("= ") + 2));
  ADD_FAILURE() << label;
  return 0.0;
}

class Pile_Buckling : public Run_Dir {};

// Eleven thrusts up to 0.95 Pcr: every head deflection follows the closed form
// (1.5 % up to 0.8 Pcr, 3 % closer to the singularity, where the grid tells),
// the last one fourteen times the first; the fitted line gives Pcr within 1 %.
// The fit lies beyond the maximum thrust, which the series reached, so the
// capacity is the maximum thrust with both limiting messages.
TEST_F(Pile_Buckling, HeadDeflectionGrowsTowardsTheBucklingLoad) {
  const double p_max = 0.95 * kPcr;
  ASSERT_EQ(Run(Elastic_Input({"ComputePileBuckling"}, Buckling_Section(11, p_max))), 0);
  const auto plot = Plot_Lines();
  const auto fit = Records(plot, "Line 17a:");
  ASSERT_EQ(fit.size(), 1u);
  EXPECT_EQ(fit[0].substr(104), "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept");
  const auto f = Fields(fit[0]);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], 11);
  EXPECT_NEAR(f[1], p_max, 1e-7 * p_max);
  EXPECT_NEAR(f[2], 1.0 / kPcr, 0.01 / kPcr);

  const auto rows = Records(plot, "Line 18:");
  ASSERT_EQ(rows.size(), 11u);
  double y0 = 0.0;
  for (int c = 1; c <= 11; ++c) {
    EXPECT_EQ(rows[c - 1].substr(104), "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)");
    const auto r = Fields(rows[c - 1]);
    const double thrust = (c - 1) * p_max / 10.0;
    EXPECT_NEAR(r[0], thrust, 1e-7 * p_max);
    const double y = Closed_Form_Head_Deflection(thrust);
    EXPECT_NEAR(r[1], y, (thrust <= 0.8 * kPcr ? 0.015 : 0.03) * y) << "trial " << c;
    if (c == 1) y0 = r[1];
    if (c == 11) {
      EXPECT_GT(r[1] / y0, 13.0);
    }
  }

  const auto rep = Report_Lines();
  EXPECT_NEAR(Reported_Value(rep, "Pile buckling capacity estimated from hyperbolic curve"), kPcr, 0.01 * kPcr);
  EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the axial structural capacity of the "));
  EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
  const int at = Index_Of(rep, "                        Results of Pile Buckling Analysis");
  ASSERT_GT(at, 0);
  const std::vector<std::string> head = {
      "Maximum Compression Loading for Pile Buckling Analysis = " + Number_Cell(p_max, 12) + " lbs",
      "",
      "Pile-head Condition 0, Shear Force and Moment",
      "",
      "Shear      =          20000. lbs",
      "Moment     =              0. in-lbs",
      "",
      "",
      "   Trial          Axial        Pile Head        Maximum        Maximum  ",
      "   Thrust         Thrust       Deflection       Moment          Shear   ",
      "   Number           lbs          inches         in-lbs           lbs    ",
      "------------   ------------   ------------   ------------   ------------",
  };
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(rep[at + 3 + i], head[i]);
  EXPECT_EQ(rep[at + 3 + head.size()].substr(0, 27), "       1       " + Number_Cell(0.0, 12));
}

// Beyond Pcr the head deflects the other way: the table lists every trial, but
// the fit and the plot records stop before the first deflection of opposite
// sign, and the capacity is the last thrust before it.
TEST_F(Pile_Buckling, DeflectionOfOppositeSignEndsTheFittedSeries) {
  const double p_max = 1.2 * kPcr;
  ASSERT_EQ(Run(Elastic_Input({"ComputePileBuckling"}, Buckling_Section(5, p_max))), 0);
  const auto plot = Plot_Lines();
  const auto fit = Records(plot, "Line 17a:");
  ASSERT_EQ(fit.size(), 1u);
  const auto f = Fields(fit[0]);
  EXPECT_EQ(f[0], 4);
  EXPECT_NEAR(f[1], 0.75 * p_max, 1e-7 * p_max);
  EXPECT_EQ(Records(plot, "Line 18:").size(), 4u);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "------------   ------------   ------------   ------------   ------------");
  ASSERT_GT(at, 0);
  EXPECT_EQ(rep[at + 5].substr(0, 8), "       5");
  EXPECT_LT(std::stod(rep[at + 5].substr(30, 13)), 0.0);
  EXPECT_NEAR(Reported_Value(rep, "Maximum axial thrust from analysis"), 0.75 * p_max, 1.0);
  EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
  EXPECT_FALSE(Contains(rep, "Axial Buckling capacity is limited by the axial structural capacity of the "));
}

// A cracked drilled shaft whose head deflection falls as the thrust closes its
// cracks (2.62 in at no thrust, 1.23 in at 1200 kips): the least-squares line
// of x / P on x = y - y(1), recomputed here from the Line 18 rows, has a
// negative slope, so the fit gives no buckling load. The capacity is the
// lower of Pmax and the peak thrust reached, both 1500 kips, with both
// messages; the fitted value is still reported as 1 / a.
TEST_F(Pile_Buckling, FitThatIsNotPositiveLeavesTheThrustsReached) {
  ASSERT_EQ(Run(Fixture_Text("drivers/drilled_shaft_buckling_us.nelvo")), 0);
  const auto plot = Plot_Lines();
  const auto fit = Records(plot, "Line 17a:");
  ASSERT_EQ(fit.size(), 1u);
  const auto f = Fields(fit[0]);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], 6);
  EXPECT_EQ(f[1], 1.5e6);
  const auto rows = Records(plot, "Line 18:");
  ASSERT_EQ(rows.size(), 6u);
  std::vector<double> x, r;
  const double y1 = Fields(rows[0])[1];
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto row = Fields(rows[i]);
    x.push_back(row[1] - y1);
    r.push_back(x.back() / row[0]);
  }
  double xm = 0.0, rm = 0.0;
  for (size_t i = 0; i < x.size(); ++i) {
    xm += x[i] / x.size();
    rm += r[i] / x.size();
  }
  double sxr = 0.0, sxx = 0.0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxr += (x[i] - xm) * (r[i] - rm);
    sxx += (x[i] - xm) * (x[i] - xm);
  }
  const double a = sxr / sxx;
  ASSERT_LT(a, 0.0);
  EXPECT_NEAR(f[2], a, 1e-5 * std::fabs(a));
  EXPECT_NEAR(f[3], rm - a * xm, 1e-5 * std::fabs(rm - a * xm));
  EXPECT_EQ(Buckling_Results.BK_Capacity, 1.5e6);

  const auto rep = Report_Lines();
  EXPECT_NEAR(Reported_Value(rep, "Pile buckling capacity estimated from hyperbolic curve"), 1.0 / a, 1e-5 / -a);
  EXPECT_EQ(Reported_Value(rep, "Maximum axial thrust from analysis"), 1.5e6);
  EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the axial structural capacity of the "));
  EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
}

struct No_Fit_Case {
  const char* name;
  int trials;
  double shear;
  double max_thrust;
  int table_rows;
  double capacity;  // thrust reached
  bool structural_message;
};

void PrintTo(const No_Fit_Case& c, std::ostream* os) { *os << c.name; }

class Pile_Buckling_No_Fit : public Pile_Buckling, public ::testing::WithParamInterface<No_Fit_Case> {};

// Without a lateral load every trial deflects by zero, so nothing is left to
// fit once the series is cut at the second trial; with two trials there is
// one point only. Neither has a fitted curve (Line 17b); the capacity is the
// largest thrust reached.
TEST_P(Pile_Buckling_No_Fit, NoFittedCurve) {
  const No_Fit_Case c = GetParam();
  ASSERT_EQ(Run(Elastic_Input({"ComputePileBuckling"}, Buckling_Section(c.trials, c.max_thrust, c.shear))), 0);
  const auto plot = Plot_Lines();
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot.back(), "    0" + std::string(99, ' ') + "Line 17b: Num. points on pile buckling curve for load case 0");
  EXPECT_TRUE(Records(plot, "Line 17a:").empty());
  EXPECT_TRUE(Records(plot, "Line 18:").empty());
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "------------   ------------   ------------   ------------   ------------");
  ASSERT_GT(at, 0);
  EXPECT_EQ(rep[at + c.table_rows].substr(0, 8), "       " + std::to_string(c.table_rows));
  EXPECT_EQ(rep[at + c.table_rows + 1], "");
  EXPECT_EQ(Reported_Value(rep, "Maximum axial thrust from analysis"), c.capacity);
  EXPECT_EQ(Buckling_Results.BK_Capacity, c.capacity);
  EXPECT_TRUE(Contains(rep, "Fitting parameter a (slope)                            = " + Number_Cell(0.0, 12) + " lbs"));
  EXPECT_TRUE(Contains(rep, "Fitting parameter b (intercept)                        = " + Number_Cell(1.0, 12) + " lbs"));
  EXPECT_TRUE(Contains(rep, "R-squared for fitted curve                             = " + Number_Cell(0.0, 12)));
  EXPECT_TRUE(Contains(rep, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
  EXPECT_EQ(Contains(rep, "Axial Buckling capacity is limited by the axial structural capacity of the "),
            c.structural_message);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pile_Buckling_No_Fit,
                         ::testing::Values(No_Fit_Case{"no lateral load", 4, 0.0, 3.0e6, 4, 0.0, false},
                                           No_Fit_Case{"two trials", 2, kHeadShear, 3.0e6, 2, 3.0e6, true}));

// A head deflection beyond the deflection limit in every trial leaves no
// successful trial: runtime error 47 and the empty form of Line 18.
TEST_F(Pile_Buckling, NoSuccessfulTrialIsRuntimeError47) {
  std::string t = Elastic_Input({"ComputePileBuckling"}, Buckling_Section(3, 3.0e6));
  t = Replace(t, "MaxDeflectionLimit\n100", "MaxDeflectionLimit\n0.1");
  EXPECT_EQ(Run(t), 247);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "**** Runtime Error No. 47 ****");
  ASSERT_GE(at, 2);
  const std::vector<std::string> block = {
      "",
      "",
      "**** Runtime Error No. 47 ****",
      "",
      "Problem: No computations for pile buckling were successful.",
      "         This may be due to either no pile-head loading being specified or ",
      "         by specification of pile-head loading that is too high to obtain ",
      "         a solution.",
      "Solution: Please revise the input data for control of pile buckling analyses.",
      "",
  };
  for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(rep[at - 2 + i], block[i]);
  EXPECT_TRUE(Contains(rep, "The analysis ended due to runtime error No. 47."));
  const auto plot = Plot_Lines();
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot.back(), "    0  0.0000000E+00  0.0000000E+00" + std::string(69, ' ') +
                             "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// The thrusts step from zero to the maximum, so one trial is not enough.
TEST_F(Pile_Buckling, FewerThanTwoTrialsIsAnInputError) {
  EXPECT_EQ(Run(Elastic_Input({"ComputePileBuckling"}, Buckling_Section(1, 3.0e6))), 136);
  EXPECT_TRUE(Contains(Report_Lines(), "**** Input Data Error No. 36 ****"));
}

// A top section analysed by slices whose axial capacity is below the maximum
// thrust: the warning block, warning 356, the thrusts stepped up to the
// capacity, and the largest moment against the section's nominal moment. The
// elastic run provides the solved pile; the section is then given a type with
// a capacity (its curves stay those of the elastic section).
TEST_F(Pile_Buckling, MaximumThrustAboveTheAxialCapacityIsReduced) {
  ASSERT_EQ(Run(Elastic_Input({"ComputePileBuckling"}, Buckling_Section(3, 9.0e6))), 0);
  Pile_Section& top = Pile_Sections.Section[1];
  const int type = top.i_Section_Type;
  top.i_Section_Type = i_Sec_Drilled_Shaft;
  top.Axial_Capacity = 6.0e6;
  const double mn = MEI_Tables.Mn_Table[1][1];
  MEI_Tables.Mn_Table[1][1] = 5.0e6;
  Run_State.i_Warning_Count.fill(0);
  ASSERT_TRUE(Report_File().Open("again.lp9o", '.'));
  ASSERT_TRUE(Plot_File().Open("again.lp9p", '.'));
  ASSERT_TRUE(Message_File().Open("again.lp9r", '.'));
  Run_Pile_Buckling_Analysis();
  Close_Output_Files();
  top.i_Section_Type = type;
  MEI_Tables.Mn_Table[1][1] = mn;

  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[356], 1);
  EXPECT_EQ(Buckling_Control.BK_Max_Compression, 6.0e6);
  const auto& res = Buckling_Results;
  ASSERT_EQ(res.i_BK_Trials_Done, 3);
  EXPECT_EQ(res.BK_Thrust[3], 6.0e6);
  const auto rep = Read_Lines("again.lp9o");
  const std::vector<std::string> warning = {
      "", "", "",
      "WARNING:  The maximum compression loading specified for the pile buckling ",
      "          analysis exceeds the structural capacity of the pile. The maximum ",
      "          compression loading has been reduced to the axial compression ",
      "          capacity of the pile.",
      ""};
  ASSERT_GE(rep.size(), warning.size());
  for (size_t i = 0; i < warning.size(); ++i) EXPECT_EQ(rep[i], warning[i]);
  const double m_big = std::max({res.BK_Mmax[1], res.BK_Mmax[2], res.BK_Mmax[3]});
  EXPECT_TRUE(Contains(rep, "Maximum moment is " + Fmt_F(std::fabs(100.0 * m_big / 5.0e6), 6, 2) +
                                "% of the plastic moment capacity of pile section 1"));
  EXPECT_TRUE(Contains(rep, "Maximum Compression Loading for Pile Buckling Analysis = " + Number_Cell(6.0e6, 12) + " lbs"));
}

}  // namespace
}  // namespace nelvo::test
