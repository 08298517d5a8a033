// A whole run through LGO of an elastic pile (24 in, 50 ft, 100 increments of
// 6 in) in soft clay to 10 ft over vuggy limestone (qu 3000 psi, above the
// tested range) to 30 ft over massive rock (Ei / qu = 40, below the usual
// range) to the tip, under a head shear of 10 kip, with p-y curves reported at
// 20 ft and 40 ft.
//
// Both rock models warn at every node where they are called: vuggy limestone
// at its 39 nodes below the layer top (nodes 22 to 60), massive rock at its 41
// nodes (61 to 101). A case that converges at iteration N calls the models in
// the initial rock pass, in the first dispatch and after passes 1 to N - 1, so
// N + 1 times; the report of the curves adds one call each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "tables/pile_nodes.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Rock_Run = Run_Dir;

TEST_F(Rock_Run, ClayOverRockGoesThroughTheInitialRockPassAndEndsInEquilibrium) {
  // More than one warning number: the result is -300.
  ASSERT_EQ(Run(Fixture_Text("soil/clay_over_rock.nelvo")), -300);
  const auto report = Report_Lines();
  ASSERT_GE(report.size(), 2u);

  int iterations = 0;
  for (const auto& line : Message_Lines())
    if (line.rfind("Iteration ", 0) == 0) ++iterations;
  ASSERT_GE(iterations, 6);
  EXPECT_EQ(Run_State.i_Warning_Count[308], 39 * (iterations + 1) + 1);
  EXPECT_EQ(Run_State.i_Warning_Count[331], 41 * (iterations + 1) + 1);

  bool ended = false;
  bool vuggy_block = false;
  bool massive_block = false;
  for (const auto& line : report) {
    ended = ended || line == "The analysis ended normally. ";
    vuggy_block = vuggy_block || line == "p-y Curve for Vuggy Limestone (Strong Rock) Criteria";
    massive_block =
        massive_block || line == "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009";
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(vuggy_block);
  EXPECT_TRUE(massive_block);

  // The soil reactions balance the head shear (no head moment).
  const auto& nodes = Pile_Nodes;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double h = Pile_Solution.PileIncrement;
  ASSERT_EQ(n, 101);
  double force = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double w = (i == 1 || i == n) ? h / 2.0 : h;
    force += w * nodes.EsNode[i] * nodes.YNode[i];
  }
  EXPECT_NEAR(force, 10000.0, 0.01 * 10000.0);
  // The rock is far stiffer than the clay above it.
  EXPECT_GT(nodes.EsNode[40], 10.0 * nodes.EsNode[10]);
}

// Hybrid liquefied sand (0-10 ft) over massive rock (qu 5000 to 1200 psi, to
// 20 ft) over weak rock (qu 800 psi, to 30 ft) over Piedmont soil (to 40 ft)
// over massive rock (5000 psi, to the tip at 50 ft). Nodes every 6 in lie on
// every interface, and curves are reported at 10, 20, 40 and 45 ft. The sand
// and Piedmont soil above massive rock are cohesionless there, so the rock
// takes its own top strength; the weak rock below massive rock takes the mean
// of the two rocks' strengths, (1200 + 800) / 2, each from its own column.
TEST_F(Rock_Run, NodesAndPrintedDepthsOnRockInterfacesTakeEachLayersOwnStrength) {
  ASSERT_EQ(Run(Fixture_Text("soil/rock_interfaces_pile.nelvo")), 0);
  const auto report = Report_Lines();
  const std::vector<std::string> wanted = {
      "Depth of p-y curve below pile head                     =       10.000 ft",
      "Uniaxial compressive strength                          =     5000.000 psi",
      "Depth of p-y curve below pile head                     =       20.000 ft",
      "Unconfined compressive strength                        =     1000.000 psi",
      "Depth of p-y curve below pile head                     =       40.000 ft",
      "Uniaxial compressive strength                          =     5000.000 psi",
      "Depth of p-y curve below pile head                     =       45.000 ft",
      "Uniaxial compressive strength                          =     5000.000 psi",
      "The analysis ended normally. ",
  };
  size_t at = 0;
  for (const std::string& line : report)
    if (at < wanted.size() && line == wanted[at]) ++at;
  EXPECT_EQ(at, wanted.size()) << "missing: " << (at < wanted.size() ? wanted[at] : "");
}


// A layer given with a top below (a gap) or above (an overlap) the bottom of
// the layer above starts at that bottom: the run gives the report and plot
// file of the same profile given with joined layers, and the runtime message
// file says where the layer was taken to start. Every node of these piles lies
// on the top as given, where a look-up of the profile as read would find no
// interface, and in the gap, where it would mix the two layers' properties.
struct Join_Case {
  std::string name;
  std::string fixture;
  std::string line;    // the layer's line in the fixture
  std::string joined;  // the layer line of the joined profile
  std::string given;   // the same layer with its top elsewhere
  std::string note;    // the runtime message line
};
void PrintTo(const Join_Case& c, std::ostream* os) { *os << c.name; }

std::string With_Line(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find("\n" + from + "\n");
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at + 1, from.size(), to);
  return text;
}

class Layer_Join : public Run_Dir, public ::testing::WithParamInterface<Join_Case> {};

TEST_P(Layer_Join, RunsAsTheJoinedProfile) {
  const Join_Case& c = GetParam();
  const std::string base = Fixture_Text(c.fixture);
  const int joined_status = Run(With_Line(base, c.line, c.joined));
  EXPECT_GE(joined_status, -3264);
  EXPECT_LE(joined_status, 0);
  const auto report = Masked_Run_Lines(Report_Lines());
  const auto plot = Plot_Lines();
  auto messages = Masked_Run_Lines(Message_Lines());
  EXPECT_EQ(Run(With_Line(base, c.line, c.given)), joined_status);
  EXPECT_EQ(Masked_Run_Lines(Report_Lines()), report);
  EXPECT_EQ(Plot_Lines(), plot);
  auto given_messages = Masked_Run_Lines(Message_Lines());
  const auto note = std::find(given_messages.begin(), given_messages.end(), c.note);
  ASSERT_NE(note, given_messages.end()) << c.note;
  given_messages.erase(note);
  EXPECT_EQ(given_messages, messages);
  for (const char* bad : {"NaN", "Not-a-Numb", "Infinity"})
    EXPECT_EQ(Report().find(bad), std::string::npos) << bad;
}

const std::string kRock = "soil/rock_interfaces_pile.nelvo";
const std::string kClaySand = "report/soft_clay_over_sand_us.nelvo";

INSTANTIATE_TEST_SUITE_P(
    Cases, Layer_Join,
    ::testing::Values(
        Join_Case{"SandBelowAGap", kClaySand, "6, 16.0, 60.0", "6, 15.0, 60.0", "6, 16.0, 60.0",
                  "Soil layer 2 starts at the bottom of the layer above, 15.000 ft, not at its top depth as read, "
                  "16.000 ft"},
        Join_Case{"SandOverlappingClay", kClaySand, "6, 16.0, 60.0", "6, 15.0, 60.0", "6, 14.0, 60.0",
                  "Soil layer 2 starts at the bottom of the layer above, 15.000 ft, not at its top depth as read, "
                  "14.000 ft"},
        Join_Case{"MassiveRockBelowAGap", kRock, "13, 10.0, 20.0", "13, 10.0, 20.0", "13, 11.0, 20.0",
                  "Soil layer 2 starts at the bottom of the layer above, 10.000 ft, not at its top depth as read, "
                  "11.000 ft"},
        Join_Case{"MassiveRockOverlappingSand", kRock, "13, 10.0, 20.0", "13, 10.0, 20.0", "13, 9.0, 20.0",
                  "Soil layer 2 starts at the bottom of the layer above, 10.000 ft, not at its top depth as read, "
                  "9.000 ft"},
        Join_Case{"WeakRockBelowAGap", kRock, "10, 20.0, 30.0", "10, 20.0, 30.0", "10, 21.0, 30.0",
                  "Soil layer 3 starts at the bottom of the layer above, 20.000 ft, not at its top depth as read, "
                  "21.000 ft"},
        Join_Case{"WeakRockOverlappingMassiveRock", kRock, "10, 20.0, 30.0", "10, 20.0, 30.0", "10, 19.0, 30.0",
                  "Soil layer 3 starts at the bottom of the layer above, 20.000 ft, not at its top depth as read, "
                  "19.000 ft"},
        Join_Case{"PiedmontOverlappingWeakRock", kRock, "12, 30.0, 40.0", "12, 30.0, 40.0", "12, 29.0, 40.0",
                  "Soil layer 4 starts at the bottom of the layer above, 30.000 ft, not at its top depth as read, "
                  "29.000 ft"},
        Join_Case{"MassiveRockBelowAGapInPiedmont", kRock, "13, 40.0, 50.0", "13, 40.0, 50.0", "13, 41.0, 50.0",
                  "Soil layer 5 starts at the bottom of the layer above, 40.000 ft, not at its top depth as read, "
                  "41.000 ft"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nelvo::test
