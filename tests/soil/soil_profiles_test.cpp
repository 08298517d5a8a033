// Soil property profiles: interpolation inside a layer, the interface rules,
// the averages from the ground surface, and the input errors for depths the
// profile does not reach.
#include <gtest/gtest.h>

#include "soil/rock_profiles.h"
#include "soil/soil_profiles.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

using Soil_Profiles = Soil_Test;

// Two layers meet at 120 in with friction angles running 28 to 30 and 36 to 38 degrees. Inside a
// layer the value is interpolated linearly: 60 in gives 29 and 180 in gives 37. At the interface
// the two sides are averaged, (30 + 36) / 2 = 33. At the bottom of the profile the lower layer's
// last point, 38, is taken.
TEST_F(Soil_Profiles, FrictionAngleAtAnInterfaceIsTheMeanUnlessOneSideIsZero) {
  Add_Layer(kSand, 0.0, 120.0);
  Add_Layer(kSand, 120.0, 240.0);
  Set_Pile(24.0, 240.0, 40);
  Set_Points(Soil_Layers.Soil_Phi, 1, 28.0, 30.0);
  Set_Points(Soil_Layers.Soil_Phi, 2, 36.0, 38.0);
  EXPECT_DOUBLE_EQ(fn_Friction_Angle_at_Depth_X(120.0), 33.0);
  EXPECT_DOUBLE_EQ(fn_Friction_Angle_at_Depth_X(60.0), 29.0);
  EXPECT_DOUBLE_EQ(fn_Friction_Angle_at_Depth_X(180.0), 37.0);
  EXPECT_DOUBLE_EQ(fn_Friction_Angle_at_Depth_X(240.0), 38.0);
  // Zero below the interface: the upper layer's value.
  Set_Points(Soil_Layers.Soil_Phi, 2, 0.0, 0.0);
  // With 0 on the lower side, the mean would be 15; the look-up instead keeps the upper layer's
  // bottom value.
  EXPECT_DOUBLE_EQ(fn_Friction_Angle_at_Depth_X(120.0), 30.0);
  // The pile tip on the interface takes the upper layer's value.
  Set_Points(Soil_Layers.Soil_Phi, 2, 36.0, 38.0);
  // Shortening the pile puts its tip on the 120 in interface, so the lower layer's 36 is ignored
  // even though it is non-zero.
  Pile_Sections.PileLength = 120.0;
  EXPECT_DOUBLE_EQ(fn_Friction_Angle_at_Depth_X(120.0), 30.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Eps50 follows the same zero rule at an interface (0.01 from above). J is interpolated inside the
// layer: 0.25 + (0.5 - 0.25) x 30 / 120 = 0.3125. Below the 240 in profile, J returns 0 without
// raising an error.
TEST_F(Soil_Profiles, Eps50AndJAtAnInterfaceAndBelowTheProfile) {
  Add_Layer(kSoftClyJ, 0.0, 120.0);
  Add_Layer(kSoftClyJ, 120.0, 240.0);
  Set_Pile(24.0, 240.0, 40);
  Set_Points(Soil_Layers.Soil_Eps50, 1, 0.02, 0.01);
  Set_Points(Soil_Layers.Soil_Eps50, 2, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(120.0), 0.01);
  Set_Points(Soil_Layers.Soil_J, 1, 0.25, 0.5);
  Set_Points(Soil_Layers.Soil_J, 2, 0.5, 0.5);
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(30.0), 0.3125);
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(250.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// One pair of layer models meeting at 120 in, the cohesion at the upper layer's bottom and the
// lower layer's top, and the value the look-up must return at the interface.
struct Interface_Case {
  int upper;
  int lower;
  double c_upper_bottom;
  double c_lower_top;
  double expected;
};

class Cohesion_Interface : public Soil_Test, public ::testing::WithParamInterface<Interface_Case> {};

// The far ends of the profile (1.0 at the top, 7.0 at the bottom) only fill the columns; the
// interface result must come from the two middle values. After an interface look-up, b_AtNode is
// left at -1, while a mid-layer depth leaves 0.
TEST_P(Cohesion_Interface, RuleOfTheClassPair) {
  const Interface_Case& tc = GetParam();
  Add_Layer(tc.upper, 0.0, 120.0);
  Add_Layer(tc.lower, 120.0, 240.0);
  Set_Pile(24.0, 240.0, 40);
  Set_Points(Soil_Layers.Soil_C, 1, 1.0, tc.c_upper_bottom);
  Set_Points(Soil_Layers.Soil_C, 2, tc.c_lower_top, 7.0);
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), tc.expected);
  EXPECT_EQ(PY_Dispatch_State.b_AtNode, -1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Clay against rock averages twice the clay's c with the rock's qu: (2 x 500 + 1000) / 2 = 1000.
// Two clays average to (4 + 6) / 2 = 5. Against a cohesionless layer, the cohesive side's value is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Cohesion_Interface,
    ::testing::Values(Interface_Case{kSoftClay, kWeakRock, 500.0, 1000.0, 1000.0},  // (2 c + qu) / 2
                      Interface_Case{kWeakRock, kSoftClay, 1000.0, 500.0, 1000.0},  // (2 c + qu) / 2
                      Interface_Case{kSoftClay, kStfClyBW, 4.0, 6.0, 5.0},         // mean of two clays
                      Interface_Case{kWeakRock, kVuggy, 800.0, 1200.0, 1000.0},    // mean of two rocks
                      Interface_Case{kSand, kSoftClay, 0.0, 3.0, 3.0},             // the clay's top value
                      Interface_Case{kSoftClay, kSand, 3.0, 0.0, 3.0},             // the clay's bottom value
                      Interface_Case{kSand, kCemSilt, 0.0, 0.0, 0.0},              // cohesionless silt
                      Interface_Case{kSand, kCemSilt, 0.0, 2.0, 2.0},              // cohesive silt
                      Interface_Case{kElastSG, kSoftClay, 0.0, 3.0, 3.0},
                      Interface_Case{kSoftClay, kUserPY, 3.0, 0.0, 3.0}));

// Where two layers that keep their strength in different columns meet (massive
// rock in Rock_Qu, the others in Soil_C), each layer's value comes from its own
// column; the other column holds a decoy that must never be read. The cohesion
// and the massive-rock strength look-ups follow the same rule, and both count
// hybrid liquefied sand and Piedmont soil as cohesionless.
TEST_F(Soil_Profiles, InterfaceStrengthReadsEachLayerFromItsOwnColumn) {
  // A value large enough that reading the wrong column would show at once in the expected results.
  constexpr double kDecoy = 9999.0;
  struct Case {
    int upper;
    double upper_bottom;  // strength at the upper layer's bottom
    int lower;
    double lower_top;  // strength at the lower layer's top
    double expected;
  };
  // Worked rules: weak rock 800 over massive rock 4000 gives (800 + 4000) / 2 = 2400. Soft clay 10
  // over massive rock gives (2 x 10 + 4000) / 2 = 2010, and massive rock 1200 over soft clay gives
  // (2 x 10 + 1200) / 2 = 610.
  const Case cases[] = {
      {kMassRock, 1200.0, kWeakRock, 800.0, 1000.0},  // mean of two rocks
      {kMassRock, 1200.0, kVuggy, 800.0, 1000.0},
      {kWeakRock, 800.0, kMassRock, 4000.0, 2400.0},
      {kSoftClay, 10.0, kMassRock, 4000.0, 2010.0},  // (2 c + qu) / 2
      {kMassRock, 1200.0, kSoftClay, 10.0, 610.0},
      {kHyLiqSnd, 0.0, kMassRock, 4000.0, 4000.0},  // cohesionless above: the rock's value
      {kPiedmont, 0.0, kMassRock, 4000.0, 4000.0},
      {kMassRock, 1200.0, kHyLiqSnd, 0.0, 1200.0},
      {kMassRock, 1200.0, kPiedmont, 0.0, 1200.0},
  };
  // Both look-ups share the signature double(double), so one case table drives both.
  for (double (*look_up)(double) : {fn_Cu_at_Depth_X, fn_HB_qu_at_Depth_X}) {
    for (const Case& tc : cases) {
      // Add_Layer appends by incrementing i_Number_of_Layers, so the table must be emptied before
      // each case or the layers would pile up.
      Soil_Layers = Soil_Layers_Table{};
      const int upper = Add_Layer(tc.upper, 0.0, 120.0);
      const int lower = Add_Layer(tc.lower, 120.0, 240.0);
      Set_Pile(24.0, 240.0, 20);
      auto& s = Soil_Layers;
      for (int L : {upper, lower}) {
        // The massive-rock layer gets its real value in Rock_Qu and the decoy in Soil_C; every
        // other model gets the reverse.
        const bool massive = s.i_SoilLayer_py_Type[L] == kMassRock;
        const double value = L == upper ? tc.upper_bottom : tc.lower_top;
        Set_Points(massive ? s.Rock_Qu : s.Soil_C, L, value, value);
        Set_Points(massive ? s.Soil_C : s.Rock_Qu, L, kDecoy, kDecoy);
      }
      EXPECT_DOUBLE_EQ(look_up(120.0), tc.expected) << tc.upper << " over " << tc.lower;
      EXPECT_EQ(PY_Dispatch_State.b_AtNode, -1);
      EXPECT_EQ(Run_State.i_Error_Number, 0) << tc.upper << " over " << tc.lower;
    }
    // The pile tip on the interface: the upper layer's own value.
    Soil_Layers = Soil_Layers_Table{};
    // Weak rock over massive rock, but the pile ends at 120 in, so the tip rule picks the weak
    // rock's Soil_C of 800. Layer 1's Rock_Qu holds the decoy to prove that column is not read.
    Add_Layer(kWeakRock, 0.0, 120.0);
    Add_Layer(kMassRock, 120.0, 240.0);
    Set_Pile(24.0, 120.0, 20);
    Set_Points(Soil_Layers.Soil_C, 1, 800.0, 800.0);
    Set_Points(Soil_Layers.Rock_Qu, 1, kDecoy, kDecoy);
    Set_Points(Soil_Layers.Rock_Qu, 2, 4000.0, 4000.0);
    EXPECT_DOUBLE_EQ(look_up(120.0), 800.0);
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }
}

// Linear 2 to 4 over 120 in gives 2 + 2 x 30 / 120 = 2.5 at 30 in. b_AtNode is 0 for a depth
// inside a layer.
TEST_F(Soil_Profiles, CohesionInsideALayerAndAtTheBottomOfTheProfile) {
  Add_Layer(kSoftClay, 0.0, 120.0);
  Set_Pile(24.0, 120.0, 40);
  Set_Points(Soil_Layers.Soil_C, 1, 2.0, 4.0);
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(30.0), 2.5);
  EXPECT_EQ(PY_Dispatch_State.b_AtNode, 0);
  // Within 1e-6 of the last point: its value, no error.
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0 + 5.0e-7), 4.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// 2e-6 below the profile is outside the tolerance. The look-up returns 0 and records 105; in these
// tests input error N is stored as 100 + N. The message prints both depths to four decimals, so
// they look equal.
TEST_F(Soil_Profiles, CohesionBelowTheProfileIsInputError5) {
  Add_Layer(kSoftClay, 0.0, 120.0);
  Set_Pile(24.0, 120.0, 40);
  Set_Points(Soil_Layers.Soil_C, 1, 2.0, 4.0);
  EXPECT_EQ(fn_Cu_at_Depth_X(120.000002), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 105);
  const std::vector<std::string> expected = {
      "**** Input Data Error No. 5 ****",
      "",
      "An error was detected that is related to an incompatibility between ",
      "the input data defining pile embedment depth and values of shear ",
      "strength of soil versus depth.",
      "",
      "Problem:  The value for a pile station depth is 120.0000 in",
      "          This depth is below the deepest extent of the input curve for ",
      "          shear strength of soil versus depth at 120.0000 in",
      "",
      "Solution: Please revise the input data by either extending the ",
      "          maximum depth for shear strength of soil or shorten the ",
      "          pile to be entirely within the defined soil layers.",
      ""};
  // The message file holds exactly this block. The report starts with the same block and ends with
  // the termination line naming INP00005.
  const auto messages = Message_Text();
  EXPECT_EQ(messages, expected);
  const auto report = Report_Text();
  ASSERT_GE(report.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + expected.size()), expected);
  EXPECT_EQ(report.back(), "Nelvo ended prematurely due to input error number INP00005");
}

// A layer with top and bottom both at 10 in has a zero depth increment, so the look-up stops with
// input error 60, stored as 160.
TEST_F(Soil_Profiles, ZeroDepthIncrementIsInputError60) {
  Add_Layer(kSoftClay, 10.0, 10.0);
  Set_Pile(24.0, 120.0, 40);
  EXPECT_EQ(fn_Cu_at_Depth_X(5.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 160);
  const auto messages = Message_Text();
  ASSERT_GE(messages.size(), 7u);
  EXPECT_EQ(messages[0], "**** Input Data Error No. 60 ****");
  EXPECT_EQ(messages[6], "          layer is zero. The depth of computation is 5.000 in");
}

// Frozen soil over soft clay has no interface rule, so the look-up returns 0 with runtime error
// 30, which these tests store as 200 + N.
TEST_F(Soil_Profiles, NoRuleForTheClassPairIsRuntimeError30) {
  Add_Layer(kFrzSoil, 0.0, 120.0);
  Add_Layer(kSoftClay, 120.0, 240.0);
  Set_Pile(24.0, 240.0, 40);
  Set_Points(Soil_Layers.Soil_C, 2, 3.0, 4.0);
  EXPECT_EQ(fn_Cu_at_Depth_X(120.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 230);
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[2], " ***** Runtime Error No. 30 *****");
}

// 126 in is reported as 10.500 feet. The report and message copies differ in trailing blanks and
// the closing period, so each file is checked on its own.
TEST_F(Soil_Profiles, FrictionAngleBelowTheProfileIsInputError4) {
  Add_Layer(kSand, 0.0, 120.0);
  Set_Pile(24.0, 120.0, 40);
  EXPECT_EQ(fn_Friction_Angle_at_Depth_X(126.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 104);
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 8u);
  EXPECT_EQ(report[1], "**** Input Data Error No. 4 ****");
  EXPECT_EQ(report[3], "An error was detected that is related to an incompatibility                 ");
  EXPECT_EQ(report[7], "Problem:  The value for a pile station depth is 10.500 feet.");
  const auto messages = Message_Text();
  EXPECT_EQ(messages[3], "An error was detected that is related to an incompatibility");
  EXPECT_EQ(messages[7], "Problem:  The value for a pile station depth is 10.500 feet");
}

// The average is weighted by thickness from the surface. At 20 in it is (100 x 10 + 50 x 10) / 20
// = 75; at 30 in it is (1000 + 1000) / 30 = 200/3.
TEST_F(Soil_Profiles, AverageUnitWeightFromTheGroundSurface) {
  Add_Layer(kSand, 0.0, 10.0);
  Add_Layer(kSand, 10.0, 30.0);
  Set_Pile(1.0, 30.0, 40);
  Set_Points(Soil_Layers.Soil_Gamma, 1, 100.0, 100.0);
  Set_Points(Soil_Layers.Soil_Gamma, 2, 50.0, 50.0);
  EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(10.0), 100.0);
  EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(20.0), 75.0);
  EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(30.0), 200.0 / 3.0, 1e-12);
  // At the ground surface: the first unit weight above zero.
  Set_Points(Soil_Layers.Soil_Gamma, 1, 0.0, 100.0);
  // The surface value of layer 1 is 0, so the first positive value, 100, is used instead of a
  // zero-length average.
  EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(0.0), 100.0);
  // Below the profile by less than a millionth of the increment: the sum so far.
  EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(30.0 + 1.0e-7), (50.0 * 10.0 + 50.0 * 20.0) / 30.0, 1e-6);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// The same overshoot as error 4, but for unit weight. The message says feet with a period and the
// report says ft, and their seventh lines are worded differently.
TEST_F(Soil_Profiles, AverageUnitWeightBelowTheProfileIsInputError15) {
  Add_Layer(kSand, 0.0, 120.0);
  Set_Pile(24.0, 120.0, 40);
  Set_Points(Soil_Layers.Soil_Gamma, 1, 0.03, 0.03);
  EXPECT_EQ(fn_Avg_Unit_Weight_to_Depth_X(126.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 115);
  const auto messages = Message_Text();
  ASSERT_GE(messages.size(), 9u);
  EXPECT_EQ(messages[6], "Problem:  The value for a pile nodal depth is 10.5000 feet.");
  EXPECT_EQ(messages[7], "          This depth is below the deepest extent of the input data for");
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 9u);
  EXPECT_EQ(report[6], "Problem:  The value for a pile nodal depth is 10.5000 ft");
  EXPECT_EQ(report[7], "          The pile penetration depth is below the deepest extent of the input ");
}

// Cohesion runs from 2 at 0 in to 3 at 50 in, so the average to 50 in is 2.5. At the surface the
// average is the surface value itself.
TEST_F(Soil_Profiles, AverageCohesionAndInputError3) {
  Add_Layer(kSoftClay, 0.0, 100.0);
  Set_Pile(24.0, 100.0, 40);
  Set_Points(Soil_Layers.Soil_C, 1, 2.0, 4.0);
  // Mean of a linear profile from 2 to 3 over 0..50.
  EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(50.0), 2.5);
  EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(0.0), 2.0);
  // 1 in below the 100 in profile gives error 3, stored as 103. The report prints the depth and
  // the overshoot in E format.
  EXPECT_EQ(fn_Avg_Cu_to_Depth_X(101.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 103);
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 8u);
  EXPECT_EQ(report[6], "Problem:  The value for a pile station depth is   1.0100E+02");
  EXPECT_EQ(report[7], "          This depth is   1.0000E+00 below the deepest extent of the ");
}

// A profile point that is an interface by its depth but where no pair of
// layers meets (the layer bottom above was moved to 110 in): internal error
// 999, on the report only. The cohesion and the rock strength name the three
// position flags differently.
TEST_F(Soil_Profiles, InterfaceThatNoLayerPairMatchesIsInternalError999) {
  // Each case pairs a look-up with the layer model it needs and the flag lines that this look-up's
  // dump prints.
  struct Case {
    double (*profile)(double);
    int model;
    const char* at_interface;
    const char* in_middle;
    const char* at_tip;
  };
  const Case cases[] = {
      {fn_Cu_at_Depth_X, kSoftClay, "b_AtInterface         =  T", "b_InMiddle            =  F",
       "b_AtTip               =  F"},
      {fn_HB_qu_at_Depth_X, kMassRock, "b_XElevAtLayerInterface         =  T",
       "b_XElevInPileMiddle            =  F", "b_XElevAtPileTip               =  F"},
  };
  for (const Case& tc : cases) {
    // Only the report and message files are reopened so that each case reads a fresh copy. The
    // error number is cleared because the previous case left 999 in it.
    Close_Output_Files();
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    ASSERT_TRUE(Message_File().Open("messages.txt", '.'));
    Soil_Layers = Soil_Layers_Table{};
    Run_State.i_Error_Number = 0;
    Add_Layer(tc.model, 0.0, 120.0);
    Add_Layer(tc.model, 120.0, 240.0);
    // Depth_Pts still place a point at 120 in, but layer 1 now ends at 110. The depth is treated
    // as an interface, yet no layer bottom lies there, which the dump shows as a distance of 10.
    Soil_Layers.XLayerBottom[1] = 110.0;
    Set_Pile(24.0, 240.0, 20);
    EXPECT_EQ(tc.profile(120.0), 0.0);
    EXPECT_EQ(Run_State.i_Error_Number, 999);
    const std::vector<std::string> expected = {"",
                                               "",
                                               "Internal error in function C (undrained shear strength)",
                                               "The layer interface cannot be located",
                                               "Please contact Zorbek for support",
                                               "",
                                               "Elevation             =  120.000000",
                                               tc.at_interface,
                                               tc.in_middle,
                                               tc.at_tip,
                                               "b_AtNode              =  T",
                                               "Layer index above     =  1",
                                               "Layer index below     =  2",
                                               "DABS(X-XLayerBottom(KTOP))    =  10.000000",
                                               "DABS(X-XLayerTop(KBOT))    =  .000000",
                                               "",
                                               "",
                                               "Nelvo ended prematurely due to runtime error number RUN00999"};
    // Internal error 999 writes its dump to the report only; the message file stays empty.
    EXPECT_EQ(Report_Text(), expected) << tc.at_interface;
    EXPECT_TRUE(Message_Text().empty());
  }
}

}  // namespace
}  // namespace nelvo::test
