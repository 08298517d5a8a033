// Whole runs of the moment-curvature computation checked against hand
// calculations: the nominal moment capacity of a reinforced rectangle from the
// concrete law integrated in closed form, its initial stiffness against the
// transformed section, the same section in SI units, a steel pipe against its
// plastic moment, and the example drilled shaft through a full analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "mcurve_input.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/section_work.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using MC_Capacity = Run_Dir;

// The concrete law of the section analysis in ksi: a parabola to f'c at eps0 =
// 1.7 f'c / Ec (Ec = 57000 sqrt(f'c psi)), then a straight line to 0.85 f'c at
// 0.0038. A0 and A1 are the integrals of sigma and of sigma * eps from 0 to
// eps_t (eps_t > eps0), in closed form.
struct Concrete_Block {
  double A0 = 0.0, A1 = 0.0, eps0 = 0.0, initial_modulus = 0.0;
};

Concrete_Block Integrate_Concrete(double fc, double eps_t) {
  Concrete_Block b;
  const double ec = 57.0 * std::sqrt(1000.0 * fc);
  const double e0 = 1.7 * fc / ec;
  const double slope = 0.15 * fc / (0.0038 - e0);
  const double d = eps_t - e0;
  b.eps0 = e0;
  b.A0 = 2.0 / 3.0 * fc * e0 + fc * d - slope * d * d / 2.0;
  b.A1 = 5.0 / 12.0 * fc * e0 * e0 + fc * (eps_t * eps_t - e0 * e0) / 2.0 -
         slope * (eps_t * eps_t * eps_t / 3.0 - e0 * eps_t * eps_t / 2.0 + e0 * e0 * e0 / 6.0);
  // d sigma / d eps at zero strain: 2 f'c / eps0.
  b.initial_modulus = 2.0 * fc / e0;
  return b;
}

TEST_F(MC_Capacity, RectangleNominalCapacityMatchesTheIntegratedConcreteLaw) {
  MC_Input in;
  in.sections = kRectangleUS;
  in.thrusts = {0.0};
  ASSERT_EQ(Run(in.Text()), 0);

  // Hand calculation at a compression-edge strain of 0.003, concrete in tension
  // cracked, bars yielded: C = b c A0 / eps_t = As fy, C acting at
  // c (1 - A1 / (eps_t A0)) below the compression face.
  const double fc = 4.0, fy = 60.0, es = 29000.0, as = 3.0, b = 12.0, d = 12.0 + 9.5, eps_t = 0.003;
  const Concrete_Block cb = Integrate_Concrete(fc, eps_t);
  const double c = as * fy * eps_t / (b * cb.A0);
  ASSERT_GT(eps_t * (d - c) / c, fy / es);  // the bars have yielded
  const double arm = d - c * (1.0 - cb.A1 / (eps_t * cb.A0));
  const double mn = as * fy * arm;  // about 3508 kip-in

  // 100 slices and the interpolation in the compression-edge strain: 0.5 %.
  EXPECT_NEAR(MC_Work.MC_Mn[1], mn, 0.005 * mn);
  EXPECT_EQ(MC_Work.MC_Strain_At_Mn[1], 0.003);
  EXPECT_DOUBLE_EQ(MEI_Tables.Mn_Table[1][1], 1000.0 * MC_Work.MC_Mn[1]);
  // The ACI rectangular stress block gives nearly the same capacity (2 %).
  const double a = as * fy / (0.85 * fc * b);
  EXPECT_NEAR(MC_Work.MC_Mn[1], as * fy * (d - a / 2.0), 0.02 * mn);

  // First point: uncracked, elastic at the initial modulus of the parabola, on
  // the transformed section (bars at (n - 1) As). 0.5 % for the slices and the
  // curvature of the law at the first point's strains.
  const double n = es / cb.initial_modulus;
  const double area = b * 24.0 + (n - 1.0) * as;
  const double ybar = (n - 1.0) * as * -9.5 / area;
  const double inertia = b * 24.0 * 24.0 * 24.0 / 12.0 + b * 24.0 * ybar * ybar + (n - 1.0) * as * (-9.5 - ybar) * (-9.5 - ybar);
  const double ei = cb.initial_modulus * inertia;
  EXPECT_NEAR(MEI_Tables.EI_Table[1][1][1], ei, 0.005 * ei);
  EXPECT_NEAR(MC_Work.MC_NA_Depth[1][1], 12.0 - ybar, 0.01);
  // The base curvature step of a 24 in section.
  EXPECT_DOUBLE_EQ(MEI_Tables.Curvature_Table[1][1][1], 1.25e-6);
  EXPECT_DOUBLE_EQ(Pile_Sections.Section[1].Axial_Capacity, 1000.0 * (0.85 * fc * (288.0 - as) + fy * as));
}

TEST_F(MC_Capacity, SiRunGivesTheUsCurveInSiUnits) {
  MC_Input us;
  us.sections = kRectangleUS;
  us.thrusts = {50000.0};  // 50 kips
  ASSERT_EQ(Run(us.Text()), 0);
  const int n_us = MEI_Tables.i_Num_MEI_Points[1][1];
  const double mn_us = MC_Work.MC_Mn[1];
  const double m40_us = MEI_Tables.Moment_Table[1][1][40];
  const double ei1_us = MEI_Tables.EI_Table[1][1][1];

  MC_Input si;
  si.units = "SI";
  si.sections = kRectangleSI;
  si.thrusts = {50.0 * 4.4482216152605};  // kN
  ASSERT_EQ(Run(si.Text()), 0);
  constexpr double kKnmPerKipIn = 4.4482216152605 * 0.0254;
  constexpr double kKnm2PerKipIn2 = 4.4482216152605 * 0.0254 * 0.0254;
  EXPECT_EQ(MEI_Tables.i_Num_MEI_Points[1][1], n_us);
  EXPECT_NEAR(MC_Work.MC_Mn[1], mn_us * kKnmPerKipIn, 1e-6 * mn_us * kKnmPerKipIn);
  EXPECT_NEAR(MEI_Tables.Moment_Table[1][1][40], m40_us * kKnmPerKipIn, 1e-6 * m40_us * kKnmPerKipIn);
  EXPECT_NEAR(MEI_Tables.EI_Table[1][1][1], ei1_us * kKnm2PerKipIn2, 1e-6 * ei1_us * kKnm2PerKipIn2);
  EXPECT_NEAR(MEI_Tables.Curvature_Table[1][1][1], 1.25e-6 / 0.0254, 1e-15);
  // SI tables hold kN-m throughout, Mn_Table included.
  EXPECT_DOUBLE_EQ(MEI_Tables.Mn_Table[1][1], MC_Work.MC_Mn[1]);
}

TEST_F(MC_Capacity, SteelPipeReachesItsPlasticMomentAndReportsItsProperties) {
  MC_Input in;
  in.sections = kPipeUS;
  in.thrusts = {0.0};
  ASSERT_EQ(Run(in.Text()), 0);

  // Z = (D^3 - Di^3) / 6 = 276.167 in^3; Mp = Fy Z.
  const double z = (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
  const double mp = 36.0 * z;
  // The curve ends at an edge strain of 5 yield strains, where the elastic core
  // is a fifth of the radius: within 1.5 % below Mp, never above it.
  EXPECT_LE(MC_Work.MC_Mn[1], mp);
  EXPECT_GE(MC_Work.MC_Mn[1], 0.985 * mp);
  // Below yield the pipe is elastic: EI = E I with I = pi/64 (D^4 - Di^4).
  const double ei = 29000.0 * 3.141592653589793 / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  EXPECT_NEAR(MEI_Tables.EI_Table[1][1][1], ei, 0.002 * ei);
  // The pipe's curvature step: (1.7 fy / E) / r / 80.
  EXPECT_NEAR(MEI_Tables.Curvature_Table[1][1][1], 1.7 * 36.0 / 29000.0 / 12.0 / 80.0, 1e-18);

  const auto lines = Report_Lines();
  auto has = [&lines](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("Dimensions and Properties of Steel Pipe Pile:"));
  EXPECT_TRUE(has("Cross-sectional Area                                   =    36.913714 sq. in."));
  EXPECT_TRUE(has("Moment of Inertia                                      =        2549. in^4"));
  EXPECT_TRUE(has("Plastic Modulus, Z                                     =   276.166667in^3"));
  EXPECT_TRUE(has("Plastic Moment Capacity = Fy Z                         =        9942.in-kip"));
  EXPECT_TRUE(has("Definition of Run Messages:"));
  EXPECT_TRUE(has("   Y = part of pipe section has yielded."));
  EXPECT_FALSE(has("Concrete Properties:"));
  // The pipe's heading has the six columns and the plain capacity table.
  EXPECT_TRUE(has("    Bending       Bending       Bending      Depth to      Max Total  Run"));
  EXPECT_TRUE(has("----         ----------------          ----------------"));
  EXPECT_FALSE(has("-----  ------------  ------------  ------------  ------------  ------------"));
}

TEST_F(MC_Capacity, ExampleDrilledShaftEndsNormallyWithItsCurve) {
  const std::string input = Read_File(std::string(NELVO_EXAMPLES) + "/drilled_shaft_us.nelvo");
  ASSERT_EQ(Run(input), 0);
  const auto report = Report_Lines();
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[report.size() - 2], "The analysis ended normally. ");

  // One curve for the 100 kip thrust; the shaft yields and ends tension-controlled.
  EXPECT_EQ(MEI_Tables.i_Num_Section_Curves[1], 1);
  EXPECT_EQ(MEI_Tables.Curve_Thrust[1][1], 100.0);
  const int n = MEI_Tables.i_Num_MEI_Points[1][1];
  ASSERT_GT(n, 100);
  EXPECT_EQ(MC_Work.MC_Flag_T[n][1], 'T');
  EXPECT_EQ(MC_Work.MC_Flag_YZ[n][1], 'Y');
  // A 36 in shaft steps by 1.25e-6 / nint(1.5) = 6.25e-7 rad/in.
  EXPECT_DOUBLE_EQ(MEI_Tables.Curvature_Table[1][1][1], 6.25e-7);
  // The head node is below the cracking moment: its stiffness (lb-in^2) is
  // that of the curve's first point (kip-in^2).
  EXPECT_NEAR(Pile_Nodes.EINode[1], 1000.0 * MEI_Tables.EI_Table[1][1][1], 0.01 * 1000.0 * MEI_Tables.EI_Table[1][1][1]);
}

}  // namespace
}  // namespace nelvo::test
