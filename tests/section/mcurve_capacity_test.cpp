// Whole runs of the moment-curvature computation checked against hand
// calculations: the nominal moment capacity of a reinforced rectangle from the
// concrete law integrated in closed form, its initial stiffness against the
// transformed section, the same section in SI units, a square prestressed pile
// against a hand fibre model, a steel pipe against its plastic moment, and the
// example drilled shaft through a full analysis.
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

// The square prestressed pile worked by hand in the prestress tests: 14 in,
// no chamfer, f'c 6 ksi, eight 0.5 in 270 ksi strands of 0.153 sq. in. on a
// 10 in square (3 at 2 in, 2 at 7 in, 3 at 12 in below the compression face),
// 200 kips of prestress less 20 %.
const char* kPrestressedSquare =
    "1\n1\n7\n40.0\n0.0\n14.0\n0.0\n6000.0\n0.75\n"
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Manually-positioned strands\n1\n8\n200000.0\n0.2\n"
    "1, 3, -5.0, -5.0\n2, 3, 0.0, -5.0\n3, 3, 5.0, -5.0\n4, 3, 5.0, 0.0\n"
    "5, 3, 5.0, 5.0\n6, 3, 0.0, 5.0\n7, 3, -5.0, 5.0\n8, 3, -5.0, 0.0\n";

// Hand fibre model of that pile (kips, inches, ksi). The concrete carries the
// bending strain only; the strands add their initial strain and follow the
// 270 ksi law (28500 ksi up to 0.0086, then 270 - 0.04 / (eps - 0.007)).
struct Prestressed_Square_Hand {
  static constexpr double width = 14.0, fc = 6.0, strand = 0.153, es_strand_law = 28500.0;
  static constexpr double depths[3] = {2.0, 7.0, 12.0};  // strand rows below the compression face
  static constexpr double per_row[3] = {3.0, 2.0, 3.0};
  const double ec = 57.0 * std::sqrt(6000.0);
  const double eps0 = 1.7 * fc / ec;
  const double as = 8.0 * strand;
  const double ac = width * width - as;
  const double eps_c_init = 160.0 / (ac * ec);              // concrete after losses
  const double eps_s_init = -160.0 / (as * 28000.0);        // strands after losses

  double Concrete(double eps) const {
    if (eps <= 0.0) return 0.0;
    if (eps <= eps0) return fc * (2.0 * eps / eps0 - (eps / eps0) * (eps / eps0));
    return fc - 0.15 * fc * (eps - eps0) / (0.0038 - eps0);
  }
  static double Strand(double eps) {
    const double e = std::fabs(eps);
    const double s = e <= 0.0086 ? es_strand_law * e : 270.0 - 0.04 / (e - 0.007);
    return eps < 0.0 ? -s : s;
  }
  // Uniform concrete strain at zero curvature under the thrust P.
  double Uniform_Strain(double thrust) const {
    double lo = -0.0001, hi = eps0;
    for (int i = 0; i < 200; ++i) {
      const double e = 0.5 * (lo + hi);
      const double f = ac * Concrete(e) + as * Strand(e + eps_s_init);
      (f < thrust ? lo : hi) = e;
    }
    return 0.5 * (lo + hi);
  }
  // Transformed section at that strain: the tangent of the parabola for the
  // net concrete, the strands at 28500 ksi on their rows 5 in from mid-depth.
  double Transformed_EI(double thrust) const {
    const double e = Uniform_Strain(thrust);
    const double tangent = 2.0 * fc / eps0 * (1.0 - e / eps0);
    const double i_strands = 6.0 * strand * 25.0;
    return tangent * (width * width * width * width / 12.0 - i_strands) + es_strand_law * i_strands;
  }
  // Moment about mid-depth at a compression-edge strain `top` (prestress
  // strain of the concrete included, as the curve counts it), cracked concrete
  // carrying no tension, steel initial strain eps_s: the neutral axis found by
  // bisection on the axial force, the compression block by Simpson's rule over
  // the strain.
  double Moment_At_Top_Strain(double thrust, double eps_s, double top) const {
    const double eps_t = top - eps_c_init;
    double a0 = 0.0, a1 = 0.0;  // integrals of sigma and sigma * eps from 0 to eps_t
    const int n = 2000;
    for (int j = 0; j <= n; ++j) {
      const double e = eps_t * j / n;
      const double weight = (j == 0 || j == n) ? 1.0 : (j % 2 == 1 ? 4.0 : 2.0);
      a0 += weight * Concrete(e);
      a1 += weight * Concrete(e) * e;
    }
    a0 *= eps_t / n / 3.0;
    a1 *= eps_t / n / 3.0;
    auto strands = [&](double c, bool moment) {
      const double phi = eps_t / c;
      double f = 0.0;
      for (int r = 0; r < 3; ++r) {
        const double d = depths[r];
        const double s = Strand((c - d) * phi + eps_s) - Concrete((c - d) * phi);  // less the concrete it displaces
        f += per_row[r] * strand * s * (moment ? width / 2.0 - d : 1.0);
      }
      return f;
    };
    double lo = 0.1, hi = 14.0;
    for (int i = 0; i < 200; ++i) {
      const double c = 0.5 * (lo + hi);
      const double force = width * c * a0 / eps_t + strands(c, false);
      (force > thrust ? hi : lo) = c;
    }
    const double c = 0.5 * (lo + hi), phi = eps_t / c;
    return width / phi * ((width / 2.0 - c) * a0 + a1 / phi) + strands(c, true);
  }
};

// A symmetric prestressed section bends about its mid-depth from the first
// point on: the first two points' EI is the transformed section's (0.5 %),
// which a false moment at zero curvature (strands sliced off their centres)
// would more than halve at no thrust. The nominal moments follow the hand fibre
// model (0.3 %) at no thrust and in compression; in tension beyond the
// cracking load the curve starts cracked with the strands at P / As / Es, ends
// on a shallow compression zone before the edge strain reaches 0.003 and
// takes the moment of its last point.
TEST_F(MC_Capacity, PrestressedSquarePileMatchesTheHandFibreModel) {
  const Prestressed_Square_Hand hand;
  MC_Input in;
  in.sections = kPrestressedSquare;
  in.thrusts = {-250000.0, 0.0, 300000.0};
  ASSERT_EQ(Run(in.Text()), 0);
  ASSERT_EQ(MC_Work.i_Num_MC_Thrusts, 3);
  EXPECT_NEAR(Section_Work.Conc_Init_Strain, hand.eps_c_init, 1e-12);
  const double thrusts[] = {-250.0, 0.0, 300.0};
  for (int k = 2; k <= 3; ++k) {
    const double ei = hand.Transformed_EI(thrusts[k - 1]);
    EXPECT_NEAR(MEI_Tables.EI_Table[1][k][1], ei, 0.005 * ei) << thrusts[k - 1];
    EXPECT_NEAR(MEI_Tables.EI_Table[1][k][2], ei, 0.005 * ei) << thrusts[k - 1];
  }
  for (int k = 1; k <= 3; ++k) {
    const double top = MC_Work.MC_Strain_At_Mn[k];
    if (k == 1) {
      const int n = MC_Work.MC_Num_Points[1];
      EXPECT_EQ(MC_Work.MC_Flag_YZ[n][1], 'Z');
      EXPECT_LT(top, 0.003);
    } else {
      EXPECT_EQ(top, 0.003) << thrusts[k - 1];
    }
    const double eps_s = k == 1 ? thrusts[0] / hand.as / 28000.0 : hand.eps_s_init;
    const double mn = hand.Moment_At_Top_Strain(thrusts[k - 1], eps_s, top);
    EXPECT_NEAR(MC_Work.MC_Mn[k], mn, 0.003 * mn) << thrusts[k - 1];
  }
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
