// Values kept per depth while a lateral solution runs, and curve terms kept per
// node: whatever is kept must be what a new computation gives.
#include <gtest/gtest.h>

#include "section/section_at_depth.h"
#include "soil/py_generators.h"
#include "soil/soil_profiles.h"
#include "soil_fixture.h"
#include "tables/depth_terms.h"

namespace nelvo::test {
namespace {

class Depth_Terms_Test : public Soil_Test {
 protected:
  // Two clay layers meeting at 120 in, unit weight 0.04 then 0.06 pci.
  static void Two_Clay_Layers() {
    Set_Pile(24.0, 240.0, 40);
    for (int L : {Add_Layer(kSoftClay, 0.0, 120.0), Add_Layer(kSoftClay, 120.0, 240.0)}) {
      Set_Points(Soil_Layers.Soil_C, L, 2.0 * L, 2.0 * L + 1.0);
      Set_Points(Soil_Layers.Soil_Gamma, L, 0.02 + 0.02 * L, 0.02 + 0.02 * L);
    }
  }
};

TEST_F(Depth_Terms_Test, ASolutionNeverSeesTheValuesOfTheSolutionBefore) {
  Two_Clay_Layers();
  {
    const Depth_Terms_Scope solution;
    // Mean over 120 in of 0.04 and 60 in of 0.06.
    EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(180.0), (0.04 * 120.0 + 0.06 * 60.0) / 180.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(60.0), 2.5);
  }
  Set_Points(Soil_Layers.Soil_Gamma, 1, 0.05, 0.05);
  Set_Points(Soil_Layers.Soil_C, 1, 4.0, 4.0);
  EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(180.0), (0.05 * 120.0 + 0.06 * 60.0) / 180.0);
  const Depth_Terms_Scope next;
  EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(180.0), (0.05 * 120.0 + 0.06 * 60.0) / 180.0);
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(60.0), 4.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Depth_Terms_Test, TheInterfaceFlagComesBackWithAKeptCohesion) {
  Two_Clay_Layers();
  const Depth_Terms_Scope solution;
  for (int pass = 1; pass <= 2; ++pass) {
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), 3.5);  // mean of 3 and 4
    EXPECT_EQ(PY_Dispatch_State.b_AtNode, -1) << pass;
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(60.0), 2.5);
    EXPECT_EQ(PY_Dispatch_State.b_AtNode, 0) << pass;
  }
}

TEST_F(Depth_Terms_Test, AnErrorIsRecordedAgainAtEveryCall) {
  Two_Clay_Layers();
  const Depth_Terms_Scope solution;
  for (int pass = 1; pass <= 2; ++pass) {
    Run_State.i_Error_Number = 0;
    EXPECT_EQ(fn_Avg_Unit_Weight_to_Depth_X(300.0), 0.0);
    EXPECT_EQ(Run_State.i_Error_Number, 115) << pass;
    Run_State.i_Error_Number = 0;
    EXPECT_EQ(fn_Cu_at_Depth_X(300.0), 0.0);
    EXPECT_EQ(Run_State.i_Error_Number, 105) << pass;
  }
}

// At a point of the profile the look-up leaves the second dimension as it
// was; a kept look-up must do the same, not bring back the value of its first.
TEST_F(Depth_Terms_Test, AKeptPileLookUpWritesOnlyWhatTheLookUpWrites) {
  Set_Pile(24.0, 240.0, 40);
  const Depth_Terms_Scope solution;
  for (double before : {7.0, 9.0}) {
    Section_At_Depth = Section_At_Depth_Table{};
    Section_At_Depth.SecondDimAtDepth = before;
    Set_Section_Properties_At_Depth(240.0);
    EXPECT_EQ(Section_At_Depth.DiameterAtDepth, 24.0);
    EXPECT_EQ(Section_At_Depth.EIAtDepth, 1.0);
    EXPECT_EQ(Section_At_Depth.SecondDimAtDepth, before);
  }
}

// The same node of a Reese sand layer twice with a different friction angle,
// then with the first again: each modulus is the one of a fresh run.
TEST_F(Depth_Terms_Test, AKeptSandCurveFollowsTheFrictionAngle) {
  Set_Pile(24.0, 600.0, 50);
  const int L = Add_Layer(kSand, 0.0, 600.0);
  Set_Points(Soil_Layers.Soil_Gamma, L, 0.04, 0.04);
  Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = 100.0;
  auto modulus = [&](double phi) {
    Set_Points(Soil_Layers.Soil_Phi, L, phi, phi);
    Solve_Node(Compute_PY_Sand_Reese, L, 8, 0.3);
    return Pile_Nodes.EsNode[8];
  };
  auto fresh = [&](double phi) {
    Depth_Terms = Depth_Terms_Table{};
    return modulus(phi);
  };
  const double es30 = fresh(30.0);
  const double es36 = fresh(36.0);
  EXPECT_NE(es30, es36);
  Depth_Terms = Depth_Terms_Table{};
  EXPECT_EQ(modulus(30.0), es30);
  EXPECT_EQ(modulus(36.0), es36);
  EXPECT_EQ(modulus(30.0), es30);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

}  // namespace
}  // namespace nelvo::test
