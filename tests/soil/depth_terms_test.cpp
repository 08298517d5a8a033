// Values kept per depth while a lateral solution runs, and curve terms kept per
// node: whatever is kept must be what a new computation gives.
#include <gtest/gtest.h>

#include <vector>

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

// A node's set-up kept between the passes of a solution: every modulus must be
// the one of a set-up made afresh outside a solution, where nothing is kept.
class Kept_Node_Test : public Depth_Terms_Test {
 protected:
  // One 240 in layer of model m on a 24 in pile of 40 increments.
  static int One_Layer(int m, double top = 0.0, double bottom = 240.0) {
    const int L = Add_Layer(m, top, bottom);
    const bool rock = m == kWeakRock;
    Set_Points(Soil_Layers.Soil_Gamma, L, 0.04, 0.05);
    Set_Points(Soil_Layers.Soil_C, L, rock ? 400.0 : 4.0, rock ? 500.0 : 8.0);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.01, 0.005);
    Set_Points(Soil_Layers.Soil_Phi, L, 32.0, 38.0);
    Set_Points(Soil_Layers.Soil_RQD, L, 40.0, 40.0);
    Set_Points(Soil_Layers.Rock_Krm, L, 0.0002, 0.0002);
    Soil_Layers.Soil_K_Top[L] = rock ? 50000.0 : 200.0;
    Soil_Layers.Soil_K_Bot[L] = rock ? 110000.0 : 300.0;
    return L;
  }
  // A pass over nodes first..last of layer L, the deflection falling from
  // `head` at node 1 to 0 at node 41; the moduli of the range.
  static std::vector<double> Pass(void (*generator)(int), int L, double head, int first, int last) {
    for (int i = first; i <= last; ++i) Pile_Nodes.YNode[i] = head * (41 - i) / 40.0;
    Pile_Solution.i_FirstNodeOfLayer = first;
    Pile_Solution.i_LastNodeOfLayer = last;
    generator(L);
    std::vector<double> es;
    for (int i = first; i <= last; ++i) es.push_back(Pile_Nodes.EsNode[i]);
    return es;
  }
};

struct Kept_Model_Case {
  const char* name;
  int model;
  void (*generator)(int);
  bool sided;  // on sloping ground the curve depends on the side of the deflection
};

// On a 10 degree slope, passes whose deflections change in size and side; the
// fourth repeats the third.
TEST_F(Kept_Node_Test, AKeptSetUpGivesTheModulusOfAFreshOneWhateverTheDeflection) {
  const Kept_Model_Case cases[] = {
      {"SoftClay", kSoftClay, Compute_PY_Soft_Clay, true},
      {"StfClyBW", kStfClyBW, Compute_PY_Stiff_Clay_With_Free_Water, true},
      {"StfClyAW", kStfClyAW, Compute_PY_Stiff_Clay_Without_Free_Water, true},
      {"StfClyAK", kStfClyAK, Compute_PY_Stiff_Clay_Without_Free_Water_K, true},
      {"Sand", kSand, Compute_PY_Sand_Reese, true},
      {"API Sand", kAPISand, Compute_PY_API_Sand, true},
      {"WeakRock", kWeakRock, Compute_PY_Weak_Rock, false},
  };
  const double heads[] = {0.02, -0.02, 0.05, 0.05, -0.01};
  for (const Kept_Model_Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Soil_Layers = Soil_Layers_Table{};
    Depth_Terms = Depth_Terms_Table{};
    Set_Slope(10.0);
    Set_Pile(24.0, 240.0, 40);
    const int L = One_Layer(tc.model);
    std::vector<std::vector<double>> fresh;
    for (double head : heads) fresh.push_back(Pass(tc.generator, L, head, 2, 41));
    if (tc.sided) {
      EXPECT_NE(fresh[0], fresh[1]);
    }
    const Depth_Terms_Scope solution;
    for (int pass = 0; pass < 5; ++pass) {
      EXPECT_EQ(Pass(tc.generator, L, heads[pass], 2, 41), fresh[pass]) << "pass " << pass + 1;
      EXPECT_TRUE(Depth_Terms.kept_nodes[20].keep);
    }
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    EXPECT_EQ(Run_State.i_Warning_Calls, 0u);
  }
}

// A node that moves to the layer below between two passes is set up for its
// new layer: two sand layers alike but for their subgrade modulus.
TEST_F(Kept_Node_Test, ANodeInAnotherLayerIsSetUpForIt) {
  Set_Pile(24.0, 240.0, 40);
  const int upper = One_Layer(kSand, 0.0, 120.0);
  const int lower = One_Layer(kSand, 120.0, 240.0);
  Soil_Layers.Soil_K_Top[lower] = Soil_Layers.Soil_K_Bot[lower] = 50.0;
  auto two_passes = [&] {
    std::vector<double> es = Pass(Compute_PY_Sand_Reese, upper, 0.001, 2, 21);
    for (double e : Pass(Compute_PY_Sand_Reese, lower, 0.001, 22, 41)) es.push_back(e);
    for (double e : Pass(Compute_PY_Sand_Reese, upper, 0.001, 2, 19)) es.push_back(e);
    for (double e : Pass(Compute_PY_Sand_Reese, lower, 0.001, 20, 41)) es.push_back(e);
    return es;
  };
  const std::vector<double> fresh = two_passes();
  EXPECT_NE(fresh[19], fresh[40 + 19]);  // node 21 in each layer
  const Depth_Terms_Scope solution;
  EXPECT_EQ(two_passes(), fresh);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// A set-up that records a warning (a friction angle above 48 degrees) is made
// again at every pass, so the warning is counted as often as before.
TEST_F(Kept_Node_Test, ASetUpThatWarnsIsNotKept) {
  Set_Pile(24.0, 240.0, 40);
  const int L = One_Layer(kSand);
  Set_Points(Soil_Layers.Soil_Phi, L, 50.0, 50.0);
  const Depth_Terms_Scope solution;
  for (int pass = 1; pass <= 3; ++pass) Pass(Compute_PY_Sand_Reese, L, 0.01 * pass, 2, 41);
  EXPECT_EQ(Run_State.i_Warning_Count[302], 3 * 40);
  EXPECT_FALSE(Depth_Terms.kept_nodes[20].keep);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// A set-up that writes a line without a warning: the top node of a weak rock
// whose strength starts from nothing at an interface has no curve, which the
// set-up notes in the message file. The line comes at every pass.
TEST_F(Kept_Node_Test, ASetUpThatWritesALineIsNotKept) {
  Set_Pile(24.0, 240.0, 40);
  const int upper = One_Layer(kWeakRock, 0.0, 120.0);
  const int lower = One_Layer(kWeakRock, 120.0, 240.0);
  Set_Points(Soil_Layers.Soil_C, upper, 400.0, 0.0);
  Set_Points(Soil_Layers.Soil_C, lower, 0.0, 500.0);
  const Depth_Terms_Scope solution;
  for (int pass = 1; pass <= 3; ++pass) {
    const std::vector<double> es = Pass(Compute_PY_Weak_Rock, lower, 0.01 * pass, 21, 21);
    EXPECT_EQ(es[0], 0.0);
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  int lines = 0;
  for (const std::string& line : Message_Text()) lines += line == "ERROR 2 BEFORE EQN 11";
  EXPECT_EQ(lines, 3);
}

}  // namespace
}  // namespace nelvo::test
