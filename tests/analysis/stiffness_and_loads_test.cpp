// Nodal bending stiffness from hand-made bending tables, elastic-plastic section
// tables and capacities, distributed loads and soil movements at nodes, and the
// section properties along a tapered pile, each against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/nodal_ei.h"
#include "analysis/nodal_loads.h"
#include "analysis/pile_fixture.h"
#include "report_io/files.h"
#include "section/elastic_sections.h"
#include "section/section_at_depth.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

constexpr double kPi = 3.141592653589793;

// Deflections y = c x^2 / 2 give the curvature c at every node above the tip.
void Bend_Uniformly(double c) {
  auto& y = Pile_Nodes.YNode;
  const double h = Pile_Solution.PileIncrement;
  for (int i = -1; i <= Pile_Solution.i_Number_of_Nodes + 1; ++i) {
    const double x = (i - 1) * h;
    y[i] = c * x * x / 2.0;
  }
}

// Section 1 analysed by slices (type 1) with two curves in kip units:
// thrust 0:   phi 1e-5, 2e-5, 4e-5  M 100, 180, 200 kip-in
// thrust 100: phi 1e-5, 2e-5, 4e-5  M 150, 260, 300 kip-in
class Nodal_EI : public ::testing::Test {
 protected:
  void SetUp() override {
    Prismatic_Pile p;
    p.length = 600.0;
    p.increments = 60;
    p.ei = 1.0e10;  // lb-in^2, the first table stiffness
    Set_Prismatic_Pile(p);
    Pile_Sections.Section[1].i_Section_Type = i_Sec_Drilled_Shaft;
    Run_Options.IUNITS = 1;
    auto& t = MEI_Tables;
    const double phi[4] = {0.0, 1e-5, 2e-5, 4e-5};
    const double m[3][4] = {{}, {0.0, 100.0, 180.0, 200.0}, {0.0, 150.0, 260.0, 300.0}};
    for (int k = 1; k <= 2; ++k) {
      for (int j = 1; j <= 3; ++j) {
        t.Curvature_Table[1][k][j] = phi[j];
        t.Moment_Table[1][k][j] = m[k][j];
        t.EI_Table[1][k][j] = m[k][j] / phi[j];
      }
      t.i_Num_MEI_Points[1][k] = 3;
    }
    t.Curve_Thrust[1][1] = 0.0;
    t.Curve_Thrust[1][2] = 100.0;
    t.i_Num_Section_Curves[1] = 2;
    // Another section replaced the run's list: the node must keep its own thrusts.
    Thrust_List.i_Num_Thrusts = 2;
    Thrust_List[1] = 500.0;
    Thrust_List[2] = 600.0;
  }
  double Ei_At(int node) const { return Pile_Nodes.EINode[node]; }
};

struct EI_Case {
  double curvature;
  double thrust_kips;
  double expected_lb_in2;  // hand calculation
};
class Nodal_EI_Cases : public Nodal_EI, public ::testing::WithParamInterface<EI_Case> {};

TEST_P(Nodal_EI_Cases, SecantStiffnessOfTheCurve) {
  const EI_Case c = GetParam();
  Bend_Uniformly(c.curvature);
  Update_Nodal_EI(1, c.thrust_kips);
  EXPECT_NEAR(Ei_At(20), c.expected_lb_in2, 1e-9 * c.expected_lb_in2);
  // The node moment is left in kip-in: 1e10 lb-in^2 x curvature / 1000.
  EXPECT_NEAR(Pile_Nodes.MomentNode[20], 1.0e10 * c.curvature / 1000.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Hand_Calculations, Nodal_EI_Cases,
    ::testing::Values(
        // Moment 50 kip-in below the first table moment: the uncracked EI(1).
        EI_Case{5e-6, 0.0, 1.0e10},
        // phi 3e-5 between points 2 and 3: M = 190 kip-in, EI = 190/3e-5 x 1000.
        EI_Case{3e-5, 0.0, 190.0 / 3e-5 * 1000.0},
        // Halfway between the thrust curves: (190 + 280)/2 / 3e-5 x 1000.
        EI_Case{3e-5, 50.0, 235.0 / 3e-5 * 1000.0},
        // Above the last thrust: the last curve alone, 280 / 3e-5 x 1000.
        EI_Case{3e-5, 150.0, 280.0 / 3e-5 * 1000.0},
        // Beyond the last point the moment stays at 200 kip-in.
        EI_Case{8e-5, 0.0, 200.0 / 8e-5 * 1000.0}));

TEST_F(Nodal_EI, SectionWithoutCurvesKeepsTheElasticStiffness) {
  MEI_Tables.i_Num_Section_Curves[1] = 0;
  Bend_Uniformly(3e-5);
  Update_Nodal_EI(0, 0.0);
  EXPECT_DOUBLE_EQ(Ei_At(20), 1.0e10);
}

// The memo of one solution chooses the curves again for a new thrust.
TEST_F(Nodal_EI, MemoFollowsANewThrust) {
  Bend_Uniformly(3e-5);
  Nodal_EI_Memo memo;
  Update_Nodal_EI(1, 150.0, memo);
  EXPECT_NEAR(Ei_At(20), 280.0 / 3e-5 * 1000.0, 1e-9 * 280.0 / 3e-5 * 1000.0);
  Update_Nodal_EI(1, 50.0, memo);
  EXPECT_NEAR(Ei_At(20), 235.0 / 3e-5 * 1000.0, 1e-9 * 235.0 / 3e-5 * 1000.0);
  Update_Nodal_EI(1, 0.0, memo);
  EXPECT_NEAR(Ei_At(20), 190.0 / 3e-5 * 1000.0, 1e-9 * 190.0 / 3e-5 * 1000.0);
}

TEST_F(Nodal_EI, ThrustCurveChoice) {
  const double t[4] = {0.0, 10.0, 20.0, 30.0};
  EXPECT_EQ(Choose_Thrust_Curve(t, 3, 5.0), 1);
  EXPECT_EQ(Choose_Thrust_Curve(t, 3, 10.0), 1);
  EXPECT_EQ(Choose_Thrust_Curve(t, 3, 20.0), 2);
  EXPECT_EQ(Choose_Thrust_Curve(t, 3, 25.0), 2);
  EXPECT_EQ(Choose_Thrust_Curve(t, 3, 30.0), 3);
  EXPECT_EQ(Choose_Thrust_Curve(t, 3, 99.0), 3);
  EXPECT_EQ(Choose_Thrust_Curve(t, 0, 5.0), 0);
}

// Elastic-plastic section, E = 29e6 psi, I = 1000 in^4, Mp = 2.9e6 lb-in:
// the curve step is Mp / EI / 100 = 1e-6 rad/in.
class Elastic_Plastic : public Run_Dir {
 protected:
  void Set_Section(bool tapered) {
    Prismatic_Pile p;
    p.length = 600.0;
    p.increments = 60;
    p.ei = 29.0e6 * 1000.0;
    Set_Prismatic_Pile(p);
    auto& s = Pile_Sections.Section[1];
    s.i_Section_Type = i_Sec_Elastic_Plastic;
    s.i_Elastic_Shape = i_Shape_Circular;
    s.ElasticModulus = 29.0e6;
    s.InertiaTop = s.InertiaBottom = 1000.0;
    s.MomentCapTop = s.MomentCapBottom = 2.9e6;
    s.Shear_Capacity = s.ShearCapBottom = 5.0e4;
    s.WidthTop = s.WidthBottom = 12.0;
    if (tapered) {
      s.WidthBottom = 6.0;
      s.b_Tapered = -1;
    }
    for (int j = 1; j <= 2; ++j) {
      Section_Profile.Inertia[j] = 1000.0;
      Section_Profile.Modulus[j] = 29.0e6;
      Section_Profile.Width[j] = 12.0;
    }
    Thrust_List.i_Num_Thrusts = 2;
    Thrust_List[1] = 0.0;
    Thrust_List[2] = 50.0;
    Report_File().Open("out.lp9o", '.');
    Plot_File().Open("out.lp9p", '.');
    Message_File().Open("out.lp9r", '.');
    Run_State.i_Error_Number = 0;
    Compute_Elastic_Plastic_Section(1);
    Close_Output_Files();
  }
};

TEST_F(Elastic_Plastic, TablesAreElasticToTheCapacityThenFlat) {
  Set_Section(false);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto& t = MEI_Tables;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.i_Num_MEI_Points[1][k], 150);
    EXPECT_NEAR(t.Curvature_Table[1][k][100], 100e-6, 1e-15);
    EXPECT_NEAR(t.Moment_Table[1][k][100], 2900.0, 1e-9);  // kip-in
    EXPECT_NEAR(t.EI_Table[1][k][1], 29.0e6, 1e-6);        // kip-in^2
    EXPECT_NEAR(t.Curvature_Table[1][k][150], 1100e-6, 1e-15);
    EXPECT_NEAR(t.Moment_Table[1][k][150], 2900.0 * (1.0 + 1e-6), 1e-9);
    EXPECT_NEAR(t.Mn_Table[1][k], 2.9e6 * (1.0 + 1e-6), 1e-6);  // lb-in
    EXPECT_DOUBLE_EQ(t.Curve_Thrust[1][k], Thrust_List[k]);
  }
  for (int i = 1; i <= 61; ++i) {
    EXPECT_DOUBLE_EQ(Pile_Nodes.MomentCapNode[i], 2.9e6);
    EXPECT_DOUBLE_EQ(Pile_Nodes.ShearCapNode[i], 5.0e4);
  }
  const auto plot = Plot_Lines();
  ASSERT_GE(plot.size(), 2u);
  EXPECT_EQ(plot[0].substr(0, 5), "    2");
  EXPECT_EQ(plot[0].substr(104), "Line 3f : Number of axial thrusts for elastic-plastic section");
  EXPECT_EQ(plot[1].substr(0, 5), "  150");
  EXPECT_NE(plot[2].find("Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                         "AxLd#=1, Pnt#=1"),
            std::string::npos);
}

// A tapered circular section: the capacity follows sigma (pi/64) d^4 / (d/2),
// the cube of the diameter, with sigma = Mp c_top / I_top.
TEST_F(Elastic_Plastic, TaperedCircularCapacityFollowsTheDiameterCubed) {
  Set_Section(true);
  const double sigma = 2.9e6 * 6.0 / 1000.0;
  const int mid = 31;  // x = 300 in, d = 9 in
  const double d = 9.0;
  EXPECT_NEAR(Pile_Nodes.MomentCapNode[mid], sigma * kPi / 64.0 * std::pow(d, 4) / (d / 2.0), 1e-6);
  EXPECT_DOUBLE_EQ(Pile_Nodes.MomentCapNode[1], 2.9e6);
}

// Beyond its capacity an elastic-plastic node carries the capacity: EI = Mp / phi.
TEST_F(Elastic_Plastic, NodeBeyondCapacityCarriesTheCapacity) {
  Set_Section(false);
  Bend_Uniformly(2e-4);  // M = 29e9 x 2e-4 = 5.8e6 lb-in, twice the capacity
  Update_Nodal_EI(1, 0.0);
  EXPECT_NEAR(Pile_Nodes.EINode[20], 2.9e6 / 2e-4, 1e-3);
  Bend_Uniformly(5e-8);  // M = 1450 lb-in: elastic
  Pile_Nodes.EINode[20] = 29.0e9;
  Update_Nodal_EI(1, 0.0);
  EXPECT_NEAR(Pile_Nodes.EINode[20], 29.0e9, 1e-9 * 29.0e9);
}

// Distributed load averaged over the tributary length of each node.
class Dist_Load : public ::testing::Test {
 protected:
  void SetUp() override {
    Prismatic_Pile p;
    p.length = 600.0;
    p.increments = 60;  // h = 10 in
    Set_Prismatic_Pile(p);
  }
  void Profile(std::initializer_list<std::pair<double, double>> points) {
    int j = 0;
    for (const auto& [d, q] : points) {
      ++j;
      Load_Cases.DL_Depth[j][0] = d;
      Load_Cases.DL_Load[j][0] = q;
    }
    Load_Cases.i_DL_NPts[0] = j;
  }
};

TEST_F(Dist_Load, UniformLoadGivesItsValueAtEveryNodeHeadAndTipIncluded) {
  Profile({{0.0, 7.5}, {600.0, 7.5}});
  for (double x : {0.0, 10.0, 300.0, 590.0, 600.0}) EXPECT_NEAR(fn_Dist_Load_at_Node(x, 0), 7.5, 1e-12) << x;
}

TEST_F(Dist_Load, ProfileStartingBelowTheHeadAveragesOverTheFullIncrement) {
  Profile({{103.0, 4.0}, {600.0, 4.0}});
  EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(90.0, 0), 0.0);          // [85, 95] lies above the load
  EXPECT_NEAR(fn_Dist_Load_at_Node(100.0, 0), 4.0 * 2.0 / 10.0, 1e-12);  // loaded over [103, 105]
  EXPECT_NEAR(fn_Dist_Load_at_Node(110.0, 0), 4.0, 1e-12);
}

TEST_F(Dist_Load, StepAtAnEndOfTheTributaryLength) {
  // 2 lb/in above 105 in, 6 lb/in below.
  Profile({{0.0, 2.0}, {105.0, 2.0}, {105.0, 6.0}, {600.0, 6.0}});
  EXPECT_NEAR(fn_Dist_Load_at_Node(110.0, 0), 6.0, 1e-12);  // step at the lower end: the value below
  EXPECT_NEAR(fn_Dist_Load_at_Node(100.0, 0), 2.0, 1e-12);  // step at the upper end: the value above
  EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(100.0, 7), 0.0);    // a profile without points
}

TEST(Soil_Movement, InterpolatedInsideTheProfileZeroOutside) {
  Prismatic_Pile p;
  p.length = 600.0;
  p.increments = 60;
  Set_Prismatic_Pile(p);
  auto& sm = Soil_Movements;
  // The profile starts with two movements at one depth.
  sm.i_SoilMove_NPts[0] = 3;
  const double d[4] = {0, 100.0, 100.0, 300.0};
  const double y[4] = {0, 1.0, 0.6, 0.0};
  for (int j = 1; j <= 3; ++j) {
    sm.SoilMove_Depth[j][0] = d[j];
    sm.SoilMove_Y[j][0] = y[j];
  }
  Set_Soil_Movement_At_Nodes(61, 0);
  const auto& ys = Pile_Nodes.YSoilNode;
  EXPECT_DOUBLE_EQ(ys[1], 0.0);     // x = 0, above the profile
  EXPECT_NEAR(ys[11], 0.8, 1e-12);  // x = 100: the two points at that depth, averaged
  EXPECT_NEAR(ys[21], 0.3, 1e-12);  // x = 200, between 0.6 at 100 and 0 at 300
  EXPECT_DOUBLE_EQ(ys[31], 0.0);    // x = 300
  EXPECT_DOUBLE_EQ(ys[32], 0.0);    // x = 310, below the profile
}

// Two elastic sections: 0-240 in circular d = 24, then 240-600 in tapering
// from d = 24 to d = 12.
class Section_Profile_Along_Pile : public ::testing::Test {
 protected:
  void SetUp() override {
    Prismatic_Pile p;
    p.length = 600.0;
    p.increments = 60;
    Set_Prismatic_Pile(p);
    auto& secs = Pile_Sections;
    secs.i_Num_Sections = 2;
    secs.Section[2] = secs.Section[1];
    auto& s2 = secs.Section[2];
    s2.WidthTop = 24.0;
    s2.WidthBottom = 12.0;
    s2.InertiaBottom = kPi * std::pow(12.0, 4) / 64.0;
    s2.AreaBottom = kPi * 144.0 / 4.0;
    auto& prof = Section_Profile;
    prof.i_Num_Section_Points = 4;
    prof.Depth[2] = 240.0;
    prof.Depth[3] = 240.0;
    prof.Depth[4] = 600.0;
    for (int j = 3; j <= 4; ++j) prof.Modulus[j] = prof.Modulus[1];
    prof.Width[3] = 24.0;
    prof.Inertia[3] = prof.Inertia[1];
    prof.Area[3] = prof.Area[1];
    prof.Width[4] = 12.0;
    prof.Inertia[4] = s2.InertiaBottom;
    prof.Area[4] = s2.AreaBottom;
  }
};

TEST_F(Section_Profile_Along_Pile, TaperedElasticSectionFollowsItsDiameter) {
  Set_Section_Properties_At_Depth(420.0);  // halfway down section 2: d = 18
  const auto& at = Section_At_Depth;
  EXPECT_NEAR(at.DiameterAtDepth, 18.0, 1e-12);
  EXPECT_NEAR(at.InertiaAtDepth, 0.04908738521234052 * std::pow(18.0, 4), 1e-9);
  EXPECT_NEAR(at.AreaAtDepth, 0.7853981633974483 * 18.0 * 18.0, 1e-9);
  EXPECT_NEAR(at.EIAtDepth, Section_Profile.Modulus[3] * at.InertiaAtDepth, 1e-3);
  Set_Section_Properties_At_Depth(600.0);  // the tip: the last point
  EXPECT_DOUBLE_EQ(Section_At_Depth.DiameterAtDepth, 12.0);
  Set_Section_Properties_At_Depth(700.0);  // below the tip: the last point too
  EXPECT_DOUBLE_EQ(Section_At_Depth.DiameterAtDepth, 12.0);
}

TEST_F(Section_Profile_Along_Pile, BoundaryNodeBelongsToTheSectionAbove) {
  Assign_Nodes_To_Sections(61);
  const auto& nodes = Pile_Nodes;
  EXPECT_EQ(nodes.i_SectionOfNode[25], 1);  // x = 240, the boundary
  EXPECT_EQ(nodes.i_SectionOfNode[26], 2);
  EXPECT_EQ(nodes.i_TopNodeInSection[2], 26);
  EXPECT_EQ(nodes.i_BottomNodeInSection[1], 25);
  EXPECT_EQ(nodes.i_BottomNodeInSection[2], 61);
  double slope, intercept;
  Compute_Line_Through_Two_Points(5.0, 5.0, 3.0, 3.0, slope, intercept);
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 3.0);
}

}  // namespace
}  // namespace nelvo::test
