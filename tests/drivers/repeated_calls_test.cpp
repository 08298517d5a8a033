// A host keeps the engine loaded and calls LGO again and again: what an earlier
// input filled never reaches a later run. The three leaks that changed numbers:
// distributed loads and soil movements of an earlier input, a circular cage
// under a later "No rebar" section, and LRFD combinations solved as the load
// cases of a later input without LOADING.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driver_inputs.h"
#include "tables/case_results.h"
#include "tables/driver_results.h"
#include "tables/load_cases.h"

namespace nelvo::test {
namespace {

class Repeated_Calls : public Run_Dir {};

// First step of each driver on the elastic pile of driver_inputs.h: stiffness
// at 0.25 in with the head slope held at zero, fixed-head pushover at 0.1 in,
// buckling trial 1 without thrust under a free-head shear of 20000 lb.
const std::string kDrivers =
    "FOUNDATION STIFFNESS\n2\n4\n1\n1.0\n0.004\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n1\n2\n0.5\n0.1\n0.0\n"
    "PILE BUCKLING ANALYSIS DATA\n0\n3\n20000.0\n0.0\n0.0\n0.0\n4000000.0\n";

struct Numbers {
  double case_deflection;  // load case 1, head deflection
  double stiffness_shear;  // stiffness step 1, head shear
  double pushover_shear;   // pushover step 1, head shear
  double trial_deflection; // buckling trial 1, head deflection
};

Numbers Run_Numbers() {
  return {Case_Summary.HeadDeflection[1], Head_Stiffness_Steps.KM_Top_V[1], Pushover_Results.PO_Top_V[1],
          Buckling_Results.BK_Top_Y[1]};
}

// The elastic pile with every driver; `profiles` adds a uniform 30 lb/in along
// the whole pile and a soil movement of 1 in at the head fading out at 20 ft.
std::string Elastic_Drivers(bool profiles) {
  std::string t = Elastic_Input({"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"}, kDrivers);
  if (!profiles) return t;
  t = Replace(t, "UseDistributedLoading NO", "UseDistributedLoading ONE");
  t = Replace(t, "UseSoilMovement NO", "UseSoilMovement ONE");
  t = Replace(t, "1, 1, 20000.0, 0.0, 0.0, 1\n", "1, 1, 20000.0, 0.0, 0.0, 1\n2\n1, 0.0, 30.0\n2, 100.0, 30.0\n");
  return Replace(t, "FOUNDATION STIFFNESS", "SOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\nFOUNDATION STIFFNESS");
}

void Expect_Same(const Numbers& a, const Numbers& b) {
  EXPECT_EQ(a.case_deflection, b.case_deflection);
  EXPECT_EQ(a.stiffness_shear, b.stiffness_shear);
  EXPECT_EQ(a.pushover_shear, b.pushover_shear);
  EXPECT_EQ(a.trial_deflection, b.trial_deflection);
}

// The long-pile closed forms (Hetenyi): free head y = 2 H beta / k; with the
// slope held at zero H = 4 EI beta^3 y.
void Expect_Closed_Forms(const Numbers& n) {
  const double k22 = 4.0 * kEI * kBeta * kBeta * kBeta;
  const double free_head = 2.0 * kHeadShear * kBeta / kSpring;
  EXPECT_NEAR(n.case_deflection, free_head, 0.015 * free_head);
  EXPECT_NEAR(n.stiffness_shear, 0.25 * k22, 0.015 * 0.25 * k22);
  EXPECT_NEAR(n.pushover_shear, 0.1 * k22, 0.015 * 0.1 * k22);
  EXPECT_NEAR(n.trial_deflection, free_head, 0.015 * free_head);
}

// "UseDistributedLoading NO" and "UseSoilMovement NO" after an input with one
// profile of each: the load case, the stiffness step, the pushover step and
// the buckling trial give the numbers of the call on its own.
TEST_F(Repeated_Calls, NoProfilesAfterProfilesGivesTheFreshNumbers) {
  ASSERT_EQ(Run(Elastic_Drivers(false)), 0);
  const Numbers alone = Run_Numbers();
  Expect_Closed_Forms(alone);

  ASSERT_EQ(Run(Elastic_Drivers(true)), 0);
  const Numbers with_profiles = Run_Numbers();
  // The profiles change every one of the numbers in the call that has them.
  auto differs = [](double a, double b) { return std::fabs(a - b) > 0.05 * std::fabs(b); };
  EXPECT_TRUE(differs(with_profiles.case_deflection, alone.case_deflection));
  EXPECT_TRUE(differs(with_profiles.stiffness_shear, alone.stiffness_shear));
  EXPECT_TRUE(differs(with_profiles.pushover_shear, alone.pushover_shear));
  EXPECT_TRUE(differs(with_profiles.trial_deflection, alone.trial_deflection));

  ASSERT_EQ(Run(Elastic_Drivers(false)), 0);
  Expect_Same(Run_Numbers(), alone);
  EXPECT_TRUE(Contains(Report_Lines(), " - No distributed lateral loads are entered"));
}

// Profiles read while an earlier OPTIONS section asked for them do not act
// once a later OPTIONS section of the same input turns the option off.
TEST_F(Repeated_Calls, ProfilesActOnlyWhenTheRunsOptionsAskForThem) {
  ASSERT_EQ(Run(Elastic_Drivers(false)), 0);
  const Numbers alone = Run_Numbers();
  std::string t = Elastic_Drivers(true);
  t.insert(t.rfind("\nEND\n") + 1, "OPTIONS\nUseDistributedLoading NO\nUseSoilMovement NO\nEND OPTIONS\n");
  ASSERT_EQ(Run(t), 0);
  Expect_Same(Run_Numbers(), alone);
}

// A "No rebar" section after an input whose section has a circular cage: the
// run ends as it does on its own (not with runtime error 42) and writes the
// same plot file.
TEST_F(Repeated_Calls, NoRebarAfterACircularCageRunsNormally) {
  const std::string no_rebar = Fixture_Text("repeated_calls/no_rebar_us.nelvo");
  const int alone = Run(no_rebar);
  ASSERT_LE(alone, 0);
  const auto plot = Plot_Lines();
  ASSERT_LE(Run(Fixture_Text("repeated_calls/one_profile_drivers_us.nelvo")), 0);
  EXPECT_EQ(Run(no_rebar), alone);
  EXPECT_EQ(Plot_Lines(), plot);
}

// An input without LOADING after an LRFD run has no load case: the LRFD
// combinations of the earlier run are not solved again.
TEST_F(Repeated_Calls, NoLoadingAfterAnLrfdRunHasNoLoadCases) {
  ASSERT_LE(Run(Fixture_Text("repeated_calls/lrfd_si.nelvo")), 0);
  ASSERT_EQ(Load_Cases.i_Num_Load_Cases, 3);
  ASSERT_EQ(Run(Fixture_Text("repeated_calls/no_loading_us.nelvo")), 0);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 0);
  EXPECT_TRUE(Contains(Report_Lines(), "Number of loads specified = 0"));
  for (const auto& line : Message_Lines())
    EXPECT_EQ(line.find("Computing lateral response of pile for load number"), std::string::npos) << line;
}

}  // namespace
}  // namespace nelvo::test
