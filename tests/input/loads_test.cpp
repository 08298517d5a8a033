// Load input: LOADING, AXIAL THRUST LOADS, LRFD LOADS and LRFD FACTORS AND
// CASES, the two thrust-list builders and the list built after "END".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "input/section_readers.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"

namespace nelvo::test {
namespace {

using Loads = Input_Test;

const std::string kUS = "NELVOP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
const std::string kSI = "NELVOP9\nOPTIONS\nUnits SI\nEND OPTIONS\n";

TEST_F(Loads, LoadCasesAndStudyFlag) {
  ASSERT_EQ(Read(kUS + "LOADING\n3\n1 1 1000.0 2000.0 3000.0 1\n2 4 0.5 -0.01 0.0 0\n3 3 10.0 1.0e9 5.0 2\nEND\n"), 0);
  const Load_Cases_Table& lc = Load_Cases;
  EXPECT_EQ(lc.i_Num_Load_Cases, 3);
  EXPECT_EQ(lc.i_LC_Type[1], 1);
  EXPECT_EQ(lc.LC_Value1[1], 1000.0);
  EXPECT_EQ(lc.LC_Value2[1], 2000.0);
  EXPECT_EQ(lc.LC_Axial[1], 3000.0);
  EXPECT_EQ(lc.i_LC_Type[2], 4);
  EXPECT_EQ(lc.LC_Value2[2], -0.01);
  EXPECT_EQ(lc.LC_Value2[3], 1.0e9);
  // A flag of 1 asks for no pile-length study; any other value asks for one.
  EXPECT_EQ(lc.b_LC_Length_Study[1], 0);
  EXPECT_EQ(lc.b_LC_Length_Study[2], -1);
  EXPECT_EQ(lc.b_LC_Length_Study[3], -1);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading pile head loading data"}));
}

// US distributed-load depths are read in feet and kept in inches.
TEST_F(Loads, DistributedLoadsPerCaseInInches) {
  ASSERT_EQ(Read("NELVOP9\nOPTIONS\nUnits USCS\nUseDistributedLoading ALL\nEND OPTIONS\n"
                 "LOADING\n2\n1 1 1000.0 0.0 0.0 1\n2 1 2000.0 0.0 0.0 1\n"
                 "2\n1 0.0 5.0\n2 10.0 7.5\n0\nEND\n"),
            0);
  const Load_Cases_Table& lc = Load_Cases;
  EXPECT_EQ(lc.i_DL_NPts[1], 2);
  EXPECT_EQ(lc.DL_Depth[2][1], 120.0);
  EXPECT_EQ(lc.DL_Load[2][1], 7.5);
  EXPECT_EQ(lc.i_DL_NPts[2], 0);
}

// A single profile with no point clears every profile, also those of earlier runs.
TEST_F(Loads, EmptySingleProfileClearsAllProfiles) {
  Load_Cases.DL_Depth[3][7] = 1.0;
  Load_Cases.DL_Load[50][100] = 2.0;
  ASSERT_EQ(Read("NELVOP9\nOPTIONS\nUnits SI\nUseDistributedLoading ONE\nEND OPTIONS\n"
                 "LOADING\n1\n1 1 10.0 0.0 0.0 1\n0\nEND\n"),
            0);
  EXPECT_EQ(Load_Cases.DL_Depth[3][7], 0.0);
  EXPECT_EQ(Load_Cases.DL_Load[50][100], 0.0);
}

TEST_F(Loads, AxialThrustsSortedIntoTheLoadCases) {
  Thrust_List[4] = 9.0;
  ASSERT_EQ(Read(kUS + "AXIAL THRUST LOADS\n3\n1 300000.0\n2 -100.0\n3 200000.0\nEND\n"), 0);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 3);
  EXPECT_EQ(Load_Cases.LC_Axial[1], -100.0);
  EXPECT_EQ(Load_Cases.LC_Axial[2], 200000.0);
  EXPECT_EQ(Load_Cases.LC_Axial[3], 300000.0);
  EXPECT_EQ(Thrust_List[4], 0.0);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading axial thrust force data for EI-only computations"}));
}

// A count of 0 leaves one thrust: the axial load case 1 already holds (from an
// earlier LOADING section of the same input).
TEST_F(Loads, NoAxialThrustKeepsCaseOne) {
  ASSERT_EQ(Read(kUS + "LOADING\n2\n1 1 1.0 0.0 1234.0 1\n2 1 1.0 0.0 5.0 1\nAXIAL THRUST LOADS\n0\nEND\n"), 0);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 1);
  EXPECT_EQ(Load_Cases.LC_Axial[1], 1234.0);
  EXPECT_FALSE(Has_Block(Message_Lines(), {"Reading axial thrust force data for EI-only computations"}));
}

TEST_F(Loads, LrfdLoadsAndCombinations) {
  ASSERT_EQ(Read(kUS +
                 "LRFD LOADS\n2\n1 1 1000.0 50000.0 200000.0 0\n2 5 3000.0 0.0 0.0 2\n1 0.0 10.0\n2 20.0 12.5\n"
                 "LRFD FACTORS AND CASES\n2\n"
                 "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0.9 0.0\n  Strength I, with text, 1.25 DL  \n"
                 "2, 0.9, 0, 0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0,\n -1.0, 0.85\nService\nEND\n"),
            0);
  const LRFD_Data_Table& d = LRFD_Data;
  EXPECT_EQ(d.i_Num_LRFD_Loads, 2);
  EXPECT_EQ(d.i_LRFD_Load_Type[2], 5);
  EXPECT_EQ(d.LRFD_V1[2], 3000.0);
  EXPECT_EQ(d.LRFD_V2[1], 50000.0);
  EXPECT_EQ(d.LRFD_Axial[1], 200000.0);
  EXPECT_EQ(d.i_LRFD_DL_NPts[1], 0);
  EXPECT_EQ(d.i_LRFD_DL_NPts[2], 2);
  EXPECT_EQ(d.LRFD_DL_Depth[2][2], 20.0);  // stored as read; the unit conversion scales it
  EXPECT_EQ(d.LRFD_DL_Load[2][2], 12.5);
  EXPECT_EQ(d.i_Num_LRFD_Combos, 2);
  EXPECT_EQ(d.LRFD_Factor[1][1], 1.25);
  EXPECT_EQ(d.LRFD_Factor[1][2], 1.75);
  EXPECT_EQ(d.LRFD_Factor[1][13], 0.5);
  EXPECT_EQ(d.LRFD_Factor[2][5], 1.0);
  EXPECT_EQ(d.LRFD_Phi_M[1], 0.9);
  EXPECT_EQ(d.LRFD_Phi_V[1], 0.75);  // 0 becomes 0.75 without a message
  EXPECT_EQ(d.LRFD_Phi_M[2], 0.75);  // so does -1
  EXPECT_EQ(d.LRFD_Phi_V[2], 0.85);
  EXPECT_EQ(d.LRFD_Combo_Name[1], Pad256("  Strength I, with text, 1.25 DL  "));
  EXPECT_EQ(d.LRFD_Combo_Name[2], Pad256("Service"));
  const auto m = Message_Lines();
  EXPECT_TRUE(Has_Block(m, {"Reading LRFD unfactored load data"}));
  EXPECT_TRUE(Has_Block(m, {"Reading LRFD load and resistance factor data "}));
}

// After a zero-factor combination the later ones are still read and checked.
TEST_F(Loads, ZeroFactorCombinationDoesNotStopTheSection) {
  EXPECT_EQ(Read(kUS + "LRFD FACTORS AND CASES\n2\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nNone\n"
                       "2 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nDead\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n"),
            172);
  EXPECT_EQ(LRFD_Data.LRFD_Combo_Name[2], Pad256("Dead"));
  EXPECT_EQ(Run_Options.IUNITS, 1);  // the section after it is not read
}

struct Thrust_Case {
  const char* name;
  bool lrfd;
  int units;
  std::vector<double> axial;     // lb (US) or kN (SI), as the loads hold them
  std::vector<double> expected;  // kips (US) or kN (SI), ascending, distinct
};

void PrintTo(const Thrust_Case& c, std::ostream* os) { *os << c.name; }

class Thrust_Lists : public Input_Test, public ::testing::WithParamInterface<Thrust_Case> {};

TEST_P(Thrust_Lists, AscendingDistinctKips) {
  const Thrust_Case& c = GetParam();
  Run_Options.IUNITS = c.units;
  Thrust_List.Thrust_List.fill(-1.0);
  const int n = static_cast<int>(c.axial.size());
  for (int k = 1; k <= n; ++k) {
    if (c.lrfd)
      LRFD_Data.LRFD_Axial[k] = c.axial[k - 1];
    else
      Load_Cases.LC_Axial[k] = c.axial[k - 1];
  }
  if (c.lrfd) {
    LRFD_Data.i_Num_LRFD_Loads = n;
    Build_LRFD_Thrust_List();
  } else {
    Load_Cases.i_Num_Load_Cases = n;
    Build_Axial_Thrust_List();
  }
  ASSERT_EQ(Thrust_List.i_Num_Thrusts, static_cast<int>(c.expected.size()));
  for (size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(Thrust_List[k + 1], c.expected[k]) << k + 1;
  for (int k = static_cast<int>(c.expected.size()) + 1; k <= kMaxThrusts; ++k) EXPECT_EQ(Thrust_List[k], 0.0) << k;
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, Thrust_Lists,
    ::testing::Values(
        Thrust_Case{"UsPoundsToKips", false, 1, {0.0, 0.0, 100000.0}, {0.0, 100.0}},
        Thrust_Case{"UsUnsorted", false, 1, {250000.0, -5000.0, 100000.0, 250000.0}, {-5.0, 100.0, 250.0}},
        Thrust_Case{"SiEqualNumbers", false, 2, {100.0, 100.0}, {100.0}},
        Thrust_Case{"SiNearlyEqual", false, 2, {100.000001, 100.0}, {100.0, 100.000001}},
        Thrust_Case{"MinusZeroIsZero", false, 2, {0.0, -0.0, 0.0}, {0.0}},
        Thrust_Case{"OneThrust", false, 1, {5000.0}, {5.0}},
        Thrust_Case{"LrfdSi", true, 2, {200.0, 100.0, 100.0, 300.0}, {100.0, 200.0, 300.0}},
        Thrust_Case{"LrfdSiRepeated", true, 2, {100.0, 100.0, 200.0}, {100.0, 200.0}},
        Thrust_Case{"LrfdUs", true, 1, {50000.0, 20000.0}, {20.0, 50.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// After "END" the list is built from the load cases, or from the LRFD loads in
// LRFD runs, but only when there is a pile section and no interaction run.
TEST_F(Loads, ThrustListAfterEnd) {
  const std::string loading = "LOADING\n3\n1 1 1.0 0.0 0.0 1\n2 1 1.0 0.0 0.0 1\n3 1 1.0 0.0 100000.0 1\nEND\n";
  // n elastic sections of 100 ft.
  auto sections = [](int n) {
    std::string text = "SECTIONS\n" + std::to_string(n) + "\n";
    for (int s = 1; s <= n; ++s)
      text += std::to_string(s) + "\n11\n100.0\n2\n4000000.0\n24.0\n24.0\n452.4\n452.4\n16286.0\n16286.0\n";
    return text;
  };
  ASSERT_EQ(Read(kUS + sections(1) + loading), 0);
  ASSERT_EQ(Pile_Sections.i_Num_Sections, 1);
  EXPECT_EQ(Thrust_List.i_Num_Thrusts, 2);
  EXPECT_EQ(Thrust_List[2], 100.0);

  // Not built: the list stays as every call starts it, empty.
  ASSERT_EQ(Read("NELVOP9\nOPTIONS\nComputeInteraction YES\nAASHTO\nEND OPTIONS\n" + loading), 0);
  EXPECT_EQ(Thrust_List.i_Num_Thrusts, 0);

  ASSERT_EQ(Read("NELVOP9\nOPTIONS\nComputeInteraction NO\nEND OPTIONS\n" + loading), 0);
  EXPECT_EQ(Thrust_List.i_Num_Thrusts, 0);

  ASSERT_EQ(Read("NELVOP9\nOPTIONS\nUseLRFD YES\nEND OPTIONS\n" + sections(2) +
                 "LRFD LOADS\n2\n1 1 1.0 0.0 300000.0 0\n2 2 1.0 0.0 50000.0 0\n" + loading),
            0);
  EXPECT_EQ(Thrust_List.i_Num_Thrusts, 2);
  EXPECT_EQ(Thrust_List[1], 50.0);
  EXPECT_EQ(Thrust_List[2], 300.0);
}

}  // namespace
}  // namespace nelvo::test
