// Force and moment integration and the neutral-axis search against closed
// forms: uniformly compressed sections of every composition (P = sum of A f),
// elastic bending of a steel pipe (M = E I phi, c = D/2 + P / (E A phi)) in US
// and SI units, a cracked reinforced section balanced at its thrust, and the
// search's restart, non-decreasing moment and failure rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "section/section_integration.h"
#include "section/slices.h"
#include "section_fixture.h"

namespace nelvo::test {
namespace {

class Integration : public Section_Fixture {
 protected:
  void Set_Point(double phi, double thrust) {
    auto& mc = MC_Work;
    mc.i_MC_Point = 1;
    mc.i_MC_Thrust = 1;
    mc.MC_Curvature[1][1] = phi;
    mc.MC_Thrusts[1] = thrust;
    mc.MC_Moment[1][1] = 0.0;
    Slice_State.NA_Previous = Slice_Model.LoadDirDepth / 2;
  }
  void Pipe(double D, double t, double E, double fy) {
    auto& w = Section_Work;
    w.i_Composition = 9;
    w.SecDepth = D;
    w.CasingThick = t;
    w.CasingE = E;
    w.CasingFy = fy;
    w.i_Steel_Law = 1;
    w.i_Cover_Concrete_Law = 1;
    w.i_Core_Concrete_Law = 1;
  }
  // Four bars of 1 in listed at 0.79 sq. in., a little more than their circle:
  // their slices still hold each bar symmetrically about its centre.
  void Four_Bars() {
    for (double x : {-4.0, 4.0})
      for (double y : {-9.0, 9.0}) Add_Bar(1.0, kBarArea, x, y);
  }
  static constexpr double kBarArea = 0.79;
};

// Stresses of f'c = 4 ksi concrete and 60 ksi bars at a strain of 0.002.
constexpr double kEps = 0.002;
constexpr double kEps0 = 0.0018862708850127;
const double kConcrete = 4.0 - 0.6 * (kEps - kEps0) / (0.0038 - kEps0);  // descending line: 3.96434
const double kCoreConcrete = 4.0 * (2 * kEps / kEps0 - (kEps / kEps0) * (kEps / kEps0));  // parabola: 3.98548
constexpr double kBar = 58.0;
constexpr double kPi = 3.141592653589793;

struct Uniform_Case {
  const char* name;
  int composition;
  double concrete, bars, casing, core, core_concrete;  // areas
  double casing_fy;
};

TEST_F(Integration, UniformlyCompressedSectionsCarryAreaTimesStress) {
  const double circle36 = kPi / 4 * 36 * 36, circle35 = kPi / 4 * 35 * 35;
  const double core = kPi / 4 * (12.0 * 12.0 - 11.0 * 11.0), core_in = kPi / 4 * 11.0 * 11.0;
  const double bars = 4 * 0.79;  // four bars of 1 in
  const Uniform_Case cases[] = {
      {"rectangle with bars", 1, 288.0 - bars, bars, 0, 0, 0, 0},
      {"drilled shaft", 3, circle36 - bars, bars, 0, 0, 0, 0},
      {"cased shaft, casing yielded", 6, circle35 - bars, bars, circle36 - circle35, 0, 0, 36.0},
      {"cased shaft with filled core", 7, circle35 - bars - core - core_in, bars, circle36 - circle35, core,
       core_in, 36.0},
      {"steel pipe, elastic", 9, 0, 0, circle36 - circle35, 0, 0, 100.0},
  };
  for (const auto& c : cases) {
    Section_Work = Section_Work_Table{};
    Concrete(4.0);
    auto& w = Section_Work;
    w.i_Composition = c.composition;
    if (c.composition == 1) {
      Rectangle(12.0, 24.0);
    } else {
      w.SecDepth = 36.0;
    }
    if (c.bars > 0) Four_Bars();
    if (c.casing > 0) {
      w.CasingThick = 0.5;
      w.CasingE = 29000.0;
      w.CasingFy = c.casing_fy;
    }
    if (c.core > 0) {
      w.i_Num_Inner = 1;
      w.InnerDiam = 12.0;
      w.CoreThick = 0.5;
      w.CoreE = 29000.0;
      w.CoreFy = 50.0;
      w.b_Core_Filled = -1;
      w.i_Core_Concrete_Law = 2;
    }
    if (c.composition == 9) w.i_Cover_Concrete_Law = 1;
    Initialize_EI_Vars(0.0, w.i_Cover_Concrete_Law, w.i_Core_Concrete_Law);
    ASSERT_EQ(Run_State.i_Error_Number, 0) << c.name;
    // A neutral axis far above the section with a tiny curvature: every slice
    // is at 0.002 to within 1e-10.
    const double c_far = 1.0e9;
    Set_Point(kEps / c_far, 0.0);
    Slice_State.NA_Trial = c_far;
    Compute_Axial_Thrust_Force(c_far);
    const double expected = c.concrete * kConcrete + c.bars * kBar + c.casing * std::min(58.0, c.casing_fy) +
                            c.core * 50.0 + c.core_concrete * kCoreConcrete;
    EXPECT_NEAR(Slice_State.TotalAxialForce, expected, 2e-5 * expected) << c.name;
    MC_Work.MC_NA_Depth[1][1] = c_far;
    Compute_Section_Moment(1);
    EXPECT_NEAR(MC_Work.MC_Moment[1][1], 0.0, 0.01) << c.name;  // symmetric section
    EXPECT_NEAR(MC_Work.MC_Top_Strain[1][1], kEps, 1e-15) << c.name;
    EXPECT_EQ(Slice_State.b_Steel_Yielded != 0, c.casing_fy > 0 && c.casing_fy < 58.0) << c.name;
    Slice_State.b_Steel_Yielded = 0;
  }
}

// Without curvature a symmetric prestressed section carries its strand
// tension and the concrete's compression about the same centroid, so it has
// no moment, at the prestress alone and under thrust. Strands sliced off their
// centres by 0.057 in would give about 12 kip-in.
TEST_F(Integration, SymmetricPrestressedSectionHasNoMomentWithoutCurvature) {
  Square_Prestressed_Pile(1.0, 1.0, 1.0);
  Section_Work.PrestressInit = 200000.0;  // pounds
  Initialize_EI_Vars(0.0, 2, 1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  for (const double eps : {0.0, 0.00017, 0.001}) {
    const double c_far = 1.0e9;  // every slice at eps to within 1e-14
    Set_Point(eps / c_far, 0.0);
    Slice_State.NA_Trial = c_far;
    Compute_Axial_Thrust_Force(c_far);
    MC_Work.MC_NA_Depth[1][1] = c_far;
    Compute_Section_Moment(1);
    EXPECT_NEAR(Slice_State.RebarMoment, 0.0, 1e-3) << eps;
    EXPECT_NEAR(Slice_State.ConcreteMoment, 0.0, 1e-3) << eps;
    EXPECT_LT(Slice_State.RebarForce, -100.0) << eps;  // the strands are in tension throughout
  }
}

TEST_F(Integration, HollowSectionsCarryOnlyTheirNetConcrete) {
  struct Hollow {
    int composition;
    double void_diameter, net_area;
  } cases[] = {
      {2, 6.0, 14.0 * 14.0 - kPi * 9.0},
      {5, 10.0, kPi / 4 * (24.0 * 24.0 - 10.0 * 10.0)},
      {11, 4.0, 100.0 - 2.0 * (5.0 - 2.071) * (5.0 - 2.071) - kPi * 4.0},
  };
  for (const auto& c : cases) {
    Section_Work = Section_Work_Table{};
    Concrete(4.0);
    auto& w = Section_Work;
    if (c.composition == 2) Rectangle(14.0, 14.0);
    if (c.composition == 5) Circle(24.0);
    if (c.composition == 11) Octagon(10.0, 2.071);
    w.i_Composition = c.composition;
    w.i_Num_Inner = 1;
    w.InnerDiam = c.void_diameter;
    Initialize_EI_Vars(0.0, 2, 1);
    const double c_far = 1.0e9;
    Set_Point(kEps / c_far, 0.0);
    Slice_State.NA_Trial = c_far;
    Compute_Axial_Thrust_Force(c_far);
    EXPECT_NEAR(Slice_State.TotalAxialForce, c.net_area * kConcrete, 1e-6 * c.net_area) << c.composition;
    MC_Work.MC_NA_Depth[1][1] = c_far;
    Compute_Section_Moment(1);
    EXPECT_NEAR(MC_Work.MC_Moment[1][1], 0.0, 1e-4) << c.composition;  // symmetric
  }
}

// Elastic steel pipe: F = E A phi (c - D/2) and M = E I phi about mid-depth.
void Check_Pipe_Bending(double D, double t, double E, double phi, double P, double& c_out, double& M_out) {
  Find_Neutral_Axis(1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  Compute_Section_Moment(1);
  const auto& m = Slice_Model;
  double A = 0.0, I_slices = 0.0;
  for (int i = 1; i <= 100; ++i) {
    A += m.SliceCasingArea[i];
    const double arm = D / 2 - m.SliceCenterDepth[i];
    I_slices += m.SliceCasingArea[i] * arm * arm;
  }
  const double I = kPi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
  EXPECT_NEAR(A, kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t)), 1e-9 * A);
  c_out = MC_Work.MC_NA_Depth[1][1];
  M_out = MC_Work.MC_Moment[1][1];
  EXPECT_NEAR(c_out, D / 2 + P / (E * A * phi), 2e-6 * D);
  EXPECT_NEAR(M_out, E * I * phi, 1e-3 * E * I * phi);            // closed form, slicing error < 0.1 %
  EXPECT_NEAR(M_out, E * I_slices * phi, 1e-9 * E * I * phi);     // the slice sum itself
  EXPECT_NEAR(MC_Work.MC_EI[1][1], M_out / phi, 1e-9 * E * I);
  EXPECT_NEAR(MC_Work.MC_Top_Strain[1][1], phi * c_out, 1e-15);
  EXPECT_NEAR(MC_Work.MC_Bottom_Strain[1][1], phi * (c_out - D), 1e-15);
}

TEST_F(Integration, ElasticPipeBendingInUsAndSiUnits) {
  double c_us = 0, m_us = 0, c_si = 0, m_si = 0;
  Pipe(24.0, 0.5, 29000.0, 36.0);
  Initialize_EI_Vars(0.0, 1, 1);
  Set_Point(5.0e-5, 100.0);
  Check_Pipe_Bending(24.0, 0.5, 29000.0, 5.0e-5, 100.0, c_us, m_us);
  EXPECT_EQ(Slice_State.b_Steel_Yielded, 0);

  // The same pipe in metres, kN and kPa.
  Section_Work = Section_Work_Table{};
  Run_Options.IUNITS = 2;
  const double in = 0.0254, ksi = 6894.757291, kip = 4.4482216152605;
  Pipe(24.0 * in, 0.5 * in, 29000.0 * ksi, 36.0 * ksi);
  Initialize_EI_Vars(0.0, 1, 1);
  Set_Point(5.0e-5 / in, 100.0 * kip);
  Check_Pipe_Bending(24.0 * in, 0.5 * in, 29000.0 * ksi, 5.0e-5 / in, 100.0 * kip, c_si, m_si);
  EXPECT_NEAR(c_si, c_us * in, 1e-7);
  EXPECT_NEAR(m_si, m_us * kip * in, 1e-7 * m_si);
}

TEST_F(Integration, SearchBalancesACrackedReinforcedSectionAtItsThrust) {
  const double thrusts[] = {100.0, 0.0, -50.0, 600.0};
  for (double P : thrusts) {
    Section_Work = Section_Work_Table{};
    Concrete(4.0);
    Rectangle(12.0, 24.0);
    Four_Bars();
    Initialize_EI_Vars(0.0, 2, 1);
    Set_Point(1.0e-4, P);
    Slice_State.b_Concrete_Cracked = 0;
    Find_Neutral_Axis(1);
    ASSERT_EQ(Run_State.i_Error_Number, 0) << P;
    const double c = MC_Work.MC_NA_Depth[1][1];
    EXPECT_GT(c, 0.0) << P;
    EXPECT_LT(c, 24.0) << P;
    EXPECT_DOUBLE_EQ(Slice_State.NA_Previous, c) << P;
    // The section force at the stored depth is the thrust.
    Slice_State.NA_Trial = c;
    Compute_Axial_Thrust_Force(c);
    EXPECT_NEAR(Slice_State.TotalAxialForce, P, 1e-3) << P;
    EXPECT_NE(Slice_State.b_Concrete_Cracked, 0) << P;  // bottom face at (c - 24) 1e-4 < -0.000115
    // Moment: the two forces of the bars about mid-depth, plus the concrete.
    Compute_Section_Moment(1);
    const double check = Slice_State.ConcreteMoment + Slice_State.RebarMoment;
    EXPECT_NEAR(MC_Work.MC_Moment[1][1], check, 1e-12) << P;
    EXPECT_GT(MC_Work.MC_Moment[1][1], 0.0) << P;
    // Independently: the parabola over the 12 in wide compression zone (the
    // cracked concrete carries no tension) by Simpson's rule, less the concrete
    // the two upper bars displace, plus the elastic-plastic bars 9 in either
    // side of mid-depth. The 100 slices agree within 0.1 %.
    const double phi = 1.0e-4, eps0 = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
    auto concrete = [&](double depth) {
      const double r = (c - depth) * phi / eps0;
      return r > 0.0 ? 4.0 * (2.0 * r - r * r) : 0.0;
    };
    auto bar = [&](double depth) { return std::clamp(29000.0 * (c - depth) * phi, -60.0, 60.0); };
    const int n = 2000;
    const double h = c / n;
    double m = 0.0;
    for (int j = 0; j <= n; ++j) {
      const double d = j * h;
      const double weight = (j == 0 || j == n) ? 1.0 : (j % 2 == 1 ? 4.0 : 2.0);
      m += weight * concrete(d) * 12.0 * (12.0 - d);
    }
    m *= h / 3.0;
    m -= 2.0 * kBarArea * concrete(3.0) * 9.0;
    m += 2.0 * kBarArea * (bar(3.0) - bar(21.0)) * 9.0;
    EXPECT_NEAR(MC_Work.MC_Moment[1][1], m, 1e-3 * std::fabs(m)) << P;
  }
}

TEST_F(Integration, SearchFromBeyondTheSectionRestartsAtMidDepth) {
  Concrete(4.0);
  Rectangle(12.0, 24.0);
  Four_Bars();
  Initialize_EI_Vars(0.0, 2, 1);
  Set_Point(2.0e-5, 100.0);
  Find_Neutral_Axis(1);
  const double c_ref = MC_Work.MC_NA_Depth[1][1];
  Slice_State.NA_Previous = -1.0e9;
  MC_Work.MC_NA_Depth[1][1] = 0.0;
  Find_Neutral_Axis(1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_NEAR(MC_Work.MC_NA_Depth[1][1], c_ref, 2e-6);
}

TEST_F(Integration, ConcreteMomentNeverFallsAlongACurveButAPipesMay) {
  Concrete(4.0);
  Rectangle(12.0, 24.0);
  Four_Bars();
  Initialize_EI_Vars(0.0, 2, 1);
  Set_Point(2.0e-5, 0.0);
  MC_Work.i_MC_Point = 2;
  MC_Work.MC_Curvature[2][1] = 2.0e-5;
  MC_Work.MC_Moment[1][1] = 1.0e6;
  Find_Neutral_Axis(1);
  Compute_Section_Moment(1);
  EXPECT_EQ(MC_Work.MC_Moment[2][1], 1.0e6);
  EXPECT_DOUBLE_EQ(MC_Work.MC_EI[2][1], 1.0e6 / 2.0e-5);

  Section_Work = Section_Work_Table{};
  Pipe(24.0, 0.5, 29000.0, 36.0);
  Initialize_EI_Vars(0.0, 1, 1);
  Find_Neutral_Axis(1);
  Compute_Section_Moment(1);
  EXPECT_LT(MC_Work.MC_Moment[2][1], 1.0e6);
  EXPECT_GT(MC_Work.MC_Moment[2][1], 0.0);
}

TEST_F(Integration, ThrustBeyondTheCrushedSectionEndsWithRuntimeError16) {
  // Plain concrete bent so far that its compression zone crushes: no depth
  // carries 10000 kips, and the search keeps restarting from its best depth.
  Concrete(4.0);
  Rectangle(12.0, 24.0);
  Initialize_EI_Vars(0.0, 2, 1);
  Set_Point(1.0e-3, 10000.0);
  MC_Work.MC_NA_Depth[1][1] = -5.0;
  Find_Neutral_Axis(1);
  EXPECT_EQ(Run_State.i_Error_Number, 216);
  EXPECT_EQ(MC_Work.MC_NA_Depth[1][1], -5.0);  // nothing stored
  const std::vector<std::string> expected = {
      "**** Runtime Error No. 16 ****",
      "",
      "Location of neutral axis was not found within 1,000 iterations.",
      "Convergence for location of neutral axis is not possible.",
  };
  auto lines = Closed_Report_Lines();
  lines.resize(expected.size());
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace nelvo::test
