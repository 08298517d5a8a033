// The finite-difference pass against closed forms of a beam on an elastic
// foundation (Hetenyi), a rigid pile against statics, and the boundary values
// every pile-head condition imposes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "analysis/fd_pass.h"
#include "analysis/node_forces.h"
#include "analysis/pile_fixture.h"
#include "tables/run_state.h"

namespace nelvo::test {
namespace {

double Beta(const Prismatic_Pile& p) { return std::pow(p.es / (4.0 * p.ei), 0.25); }

void Solve_Once(int type, double v1, double v2) {
  auto& sol = Pile_Solution;
  sol.i_Type_BC = type;
  switch (type) {
    case 1: sol.BC_Shear = v1; sol.BC_Moment = v2; break;
    case 2: sol.BC_Shear = v1; sol.BC_Slope = v2; break;
    case 3: sol.BC_Shear = v1; sol.BC_RotStiffness = v2; break;
    case 4: sol.BC_Deflection = v1; sol.BC_Moment = v2; break;
    case 5: sol.BC_Deflection = v1; sol.BC_Slope = v2; break;
  }
  Run_State.i_Error_Number = 0;
  Solve_FD_Pass(1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
}

double Head_Slope() {
  const auto& y = Pile_Nodes.YNode;
  return (y[2] - y[0]) / (2.0 * Pile_Solution.PileIncrement);
}

// Long pile (beta L = 12.6), 200 and 400 increments: the finite-difference head
// deflection and rotation are within 1 % of the infinite-beam values.
struct Long_Pile_Case {
  int increments;
  int type;  // 1 free head, 2 fixed head (zero slope)
};

class Long_Pile : public ::testing::TestWithParam<Long_Pile_Case> {};

TEST_P(Long_Pile, HeadDeflectionAndRotationMatchClosedForm) {
  Prismatic_Pile p;
  p.increments = GetParam().increments;
  Set_Prismatic_Pile(p);
  const double h_load = 10000.0;
  const double beta = Beta(p);
  Solve_Once(GetParam().type, h_load, 0.0);
  const double y0 = Pile_Nodes.YNode[1];
  if (GetParam().type == 1) {
    EXPECT_NEAR(y0, 2.0 * h_load * beta / p.es, 0.01 * 2.0 * h_load * beta / p.es);
    const double theta = 2.0 * h_load * beta * beta / p.es;
    EXPECT_NEAR(-Head_Slope(), theta, 0.01 * theta);
  } else {
    EXPECT_NEAR(y0, h_load * beta / p.es, 0.01 * h_load * beta / p.es);
    EXPECT_NEAR(Head_Slope(), 0.0, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, Long_Pile,
                         ::testing::Values(Long_Pile_Case{200, 1}, Long_Pile_Case{400, 1}, Long_Pile_Case{200, 2},
                                           Long_Pile_Case{400, 2}));

// A pile far stiffer than the soil (beta L = 0.2) moves as a rigid body:
// force and moment balance about the head give y0 = 4H/(kL) and slope -6H/(kL^2)
// for a free head; with a linear tip-shear curve V = kt y(tip) the two balances
// include the tip force.
TEST(Rigid_Pile, FreeHeadMatchesStatics) {
  Prismatic_Pile p;
  p.length = 120.0;
  p.increments = 100;
  p.es = 1000.0;
  const double beta = 0.2 / p.length;
  p.ei = p.es / (4.0 * std::pow(beta, 4));
  Set_Prismatic_Pile(p);
  const double h_load = 5000.0;
  Solve_Once(1, h_load, 0.0);
  const double y0 = 4.0 * h_load / (p.es * p.length);
  const double slope = -6.0 * h_load / (p.es * p.length * p.length);
  EXPECT_NEAR(Pile_Nodes.YNode[1], y0, 0.01 * y0);
  EXPECT_NEAR(Head_Slope(), slope, 0.01 * std::fabs(slope));
}

TEST(Rigid_Pile, TipShearResistsTheTipMovement) {
  Prismatic_Pile p;
  p.length = 120.0;
  p.increments = 100;
  const double beta = 0.2 / p.length;
  p.ei = p.es / (4.0 * std::pow(beta, 4));
  Set_Prismatic_Pile(p);
  // Linear tip-shear curve V = kt y with kt = 20000 lb/in.
  const double kt = 20000.0;
  Run_Options.b_UseTipShear = -1;
  Tip_Shear_Curve.i_TipShear_NPts = 2;
  Tip_Shear_Curve.TipShear_Y[1] = 0.0;
  Tip_Shear_Curve.TipShear_V[1] = 0.0;
  Tip_Shear_Curve.TipShear_Y[2] = 10.0;
  Tip_Shear_Curve.TipShear_V[2] = 10.0 * kt;
  const double h_load = 5000.0;
  auto& sol = Pile_Solution;
  sol.i_Type_BC = 1;
  sol.BC_Shear = h_load;
  sol.BC_Moment = 0.0;
  // The tip shear follows the deflection of the pass before: iterate.
  for (int it = 1; it <= 200; ++it) Solve_FD_Pass(it);
  EXPECT_LT(sol.dYmax, 1e-8);  // settled to rounding (the pile is very stiff)
  // k (y0 L + t L^2/2) + kt (y0 + t L) = H;  k (y0 L^2/2 + t L^3/3) + kt (y0 + t L) L = 0.
  const double k = p.es, L = p.length;
  const double a11 = k * L + kt, a12 = k * L * L / 2.0 + kt * L;
  const double a21 = k * L * L / 2.0 + kt * L, a22 = k * L * L * L / 3.0 + kt * L * L;
  const double det = a11 * a22 - a12 * a21;
  const double y0 = h_load * a22 / det;
  const double t = -h_load * a21 / det;
  const int n = sol.i_Number_of_Nodes;
  EXPECT_NEAR(Pile_Nodes.YNode[1], y0, 0.01 * y0);
  EXPECT_NEAR(sol.TipShear, kt * Pile_Nodes.YNode[n], 1e-6 * kt * std::fabs(Pile_Nodes.YNode[n]));
  EXPECT_NEAR(Pile_Nodes.YNode[n], y0 + t * L, 0.02 * std::fabs(y0 + t * L));
  // Compute_Node_Forces reports the tip shear at the tip.
  Clear_Node_Force_Maxima();
  for (int i = 1; i <= n; ++i) Compute_Node_Forces(i);
  EXPECT_DOUBLE_EQ(Pile_Nodes.ShearNode[n], sol.TipShear);
  EXPECT_DOUBLE_EQ(Pile_Nodes.MomentNode[n], 0.0);
}

// A 1 ft pile of EI 3.3e11 lb-in^2 in soil of Es = 3600 lb/in^2 cut into 500
// increments: the bending terms of the node equations are 1e14 times the soil
// terms, and the pile moves as a rigid body. Statics of y = y0 + t x:
// free head (H, M = 0): y0 = 4H/(Es L), t = -6H/(Es L^2); fixed head (H, S = 0):
// y0 = H/(Es L); imposed deflection y0 with M = 0: H = Es L y0/4, t = -1.5 y0/L;
// imposed deflection and zero slope: H = Es L y0.
struct Rigid_Case {
  int type;
  double v1, v2;
  double y0, slope, shear;
};
class Rigid_Fine_Grid : public ::testing::TestWithParam<Rigid_Case> {};

TEST_P(Rigid_Fine_Grid, HeadMatchesStatics) {
  Prismatic_Pile p;
  p.length = 12.0;
  p.increments = 500;
  p.es = 3600.0;
  p.ei = 3.3e11;
  p.width = 36.0;
  Set_Prismatic_Pile(p);
  const Rigid_Case c = GetParam();
  Solve_Once(c.type, c.v1, c.v2);
  EXPECT_NEAR(Pile_Nodes.YNode[1], c.y0, 0.01 * c.y0);
  EXPECT_NEAR(Head_Slope(), c.slope, 0.01 * std::fabs(c.slope) + 1e-9);
  Clear_Node_Force_Maxima();
  Compute_Node_Forces(1);
  EXPECT_NEAR(Node_Forces_Now.Current_Shear, c.shear, 0.01 * c.shear);
}

constexpr double kRigidH = 20000.0, kRigidEsL = 3600.0 * 12.0;
INSTANTIATE_TEST_SUITE_P(
    Types, Rigid_Fine_Grid,
    ::testing::Values(Rigid_Case{1, kRigidH, 0.0, 4.0 * kRigidH / kRigidEsL, -6.0 * kRigidH / (kRigidEsL * 12.0), kRigidH},
                      Rigid_Case{2, kRigidH, 0.0, kRigidH / kRigidEsL, 0.0, kRigidH},
                      Rigid_Case{4, 1.0, 0.0, 1.0, -1.5 / 12.0, kRigidEsL / 4.0},
                      Rigid_Case{5, 1.0, 0.0, 1.0, 0.0, kRigidEsL}));

// The beam-column with axial compression Q on an elastic foundation:
// EI y'''' + Q y'' + k y = 0 has y = Re(A e^{rx}), r = -a + ib with
// a^2 = l^2 - Q/(4EI), b^2 = l^2 + Q/(4EI), l^4 = k/(4EI). A free head with
// shear H and zero moment fixes A; the thrust raises the head deflection.
TEST(Axial_Thrust, HeadDeflectionMatchesBeamColumnClosedForm) {
  Prismatic_Pile p;
  p.increments = 400;
  Set_Prismatic_Pile(p);
  // A free head on a long pile buckles at Q = sqrt(k EI); take 40 % of that.
  const double q = 0.4 * std::sqrt(p.es * p.ei);
  const double lambda2 = std::sqrt(p.es / p.ei) / 2.0;
  const double a = std::sqrt(lambda2 - q / (4.0 * p.ei));
  const double b = std::sqrt(lambda2 + q / (4.0 * p.ei));
  const std::complex<double> r(-a, b);
  // Unknown A = A_re + i A_im: M(0) = EI Re(A r^2) = 0, V(0) = EI Re(A r^3) + Q Re(A r) = H.
  const double h_load = 10000.0;
  const std::complex<double> r2 = r * r, r3 = r2 * r;
  // Re(A z) = A_re Re z - A_im Im z.
  const double m11 = r2.real(), m12 = -r2.imag();
  const double m21 = p.ei * r3.real() + q * r.real(), m22 = -(p.ei * r3.imag() + q * r.imag());
  const double det = m11 * m22 - m12 * m21;
  const double a_re = (0.0 * m22 - m12 * h_load) / det;
  const double y0_closed = a_re;  // y(0) = Re(A)

  Pile_Solution.AxialLoad = q;
  Solve_Once(1, h_load, 0.0);
  const double y0_fd = Pile_Nodes.YNode[1];
  EXPECT_NEAR(y0_fd, y0_closed, 0.01 * y0_closed);
  // Without the thrust the same pile deflects 2 H beta / k, clearly less.
  EXPECT_GT(y0_fd, 1.1 * 2.0 * h_load * Beta(p) / p.es);
}

// Each head condition, on one small pile, imposes its boundary values.
struct Head_Case {
  int type;
  double v1, v2;
};
class Head_Condition : public ::testing::TestWithParam<Head_Case> {};

TEST_P(Head_Condition, ImposesItsBoundaryValues) {
  Prismatic_Pile p;
  p.length = 600.0;
  p.increments = 60;
  Set_Prismatic_Pile(p);
  const Head_Case c = GetParam();
  Pile_Nodes.YSoilNode[1] = c.type == 5 ? 0.25 : 0.0;
  Solve_Once(c.type, c.v1, c.v2);
  const auto& sol = Pile_Solution;
  const double h = sol.PileIncrement;
  const auto& y = Pile_Nodes.YNode;
  const double m1 = p.ei * (y[2] - 2.0 * y[1] + y[0]) / (h * h);
  const double v1 = p.ei * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (2.0 * h * h * h);
  const double s1 = Head_Slope();
  switch (c.type) {
    case 1:
      EXPECT_NEAR(v1, c.v1, 1e-6 * std::fabs(c.v1));
      EXPECT_NEAR(m1, c.v2, 1e-6 * std::fabs(c.v2));
      break;
    case 2:
      EXPECT_NEAR(v1, c.v1, 1e-6 * std::fabs(c.v1));
      EXPECT_NEAR(s1, c.v2, 1e-9);
      break;
    case 3:
      EXPECT_NEAR(v1, c.v1, 1e-6 * std::fabs(c.v1));
      EXPECT_NEAR(m1, c.v2 * s1, 1e-6 * std::fabs(m1));
      EXPECT_LT(m1, 0.0);  // the restraint holds the head back against the rotation
      break;
    case 4:
      EXPECT_DOUBLE_EQ(y[1], c.v1);
      EXPECT_NEAR(m1, c.v2, 1e-6 * std::fabs(c.v2));
      break;
    case 5:
      EXPECT_DOUBLE_EQ(y[1], c.v1 + 0.25);  // the head follows the soil movement
      EXPECT_NEAR(s1, c.v2, 1e-12);
      break;
  }
  // The internal forces at the head write back what the condition leaves free.
  Compute_Node_Forces(1);
  if (c.type == 2 || c.type == 3) {
    EXPECT_NEAR(sol.BC_Moment, m1, 1e-9 * std::fabs(m1));
  }
  if (c.type == 4) {
    EXPECT_NEAR(sol.BC_Shear, v1, 1e-9 * std::fabs(v1));
  }
  if (c.type == 5) {
    EXPECT_DOUBLE_EQ(Node_Forces_Now.Current_Slope, c.v2);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Head_Condition,
                         ::testing::Values(Head_Case{1, 8000.0, 2.0e5}, Head_Case{2, 8000.0, -0.001},
                                           Head_Case{3, 8000.0, 1.0e9}, Head_Case{4, 0.5, -1.0e5},
                                           Head_Case{5, 0.5, -0.002}));

// A rotational restraint of zero is a free head; the solution is linear in V.
TEST(Head_Condition_Edges, ZeroRotationalStiffnessIsAFreeHeadAndResponseIsLinear) {
  Prismatic_Pile p;
  p.length = 600.0;
  p.increments = 60;
  Set_Prismatic_Pile(p);
  Solve_Once(3, 5000.0, 0.0);
  const double y_k0 = Pile_Nodes.YNode[1];
  Set_Prismatic_Pile(p);
  Solve_Once(1, 5000.0, 0.0);
  EXPECT_NEAR(Pile_Nodes.YNode[1], y_k0, 1e-12 * std::fabs(y_k0));
  Set_Prismatic_Pile(p);
  Solve_Once(1, 10000.0, 0.0);
  EXPECT_NEAR(Pile_Nodes.YNode[1], 2.0 * y_k0, 1e-12 * std::fabs(y_k0));
}

// First pass of a case: dYmax is the largest |y(i)| over the pile, reported at
// node 2 when the head holds it; the tip is extrapolated for zero moment.
TEST(Convergence_Measures, FirstPassReportsLargestDeflectionAtNodeTwo) {
  Prismatic_Pile p;
  p.length = 600.0;
  p.increments = 60;
  Set_Prismatic_Pile(p);
  Solve_Once(1, 5000.0, 0.0);
  const auto& sol = Pile_Solution;
  EXPECT_EQ(sol.i_Node_dYmax, 2);
  EXPECT_DOUBLE_EQ(sol.dYmax, std::fabs(Pile_Nodes.YNode[1]));
  EXPECT_DOUBLE_EQ(sol.Delta_dYmax, sol.dYmax);
  const int n = sol.i_Number_of_Nodes;
  EXPECT_DOUBLE_EQ(Pile_Nodes.YNode[n + 1], 2.0 * Pile_Nodes.YNode[n] - Pile_Nodes.YNode[n - 1]);
  Solve_FD_Pass(2);  // same moduli: nothing changes
  EXPECT_LT(sol.dYmax, 1e-15);
  EXPECT_NEAR(sol.Delta_dYmax, std::fabs(Pile_Nodes.YNode[1]), 1e-12);
}

}  // namespace
}  // namespace nelvo::test
