// The soil layering echo and the summary of input soil properties. Number cells
// are worked out by hand from the width rules of the number cell: in 12
// columns 15 is "   15.000000", 0 is "      0.0000"; in 10 columns 50 is
// "   50.0000", 0 is "      0.00", 0.02 is "   0.02000".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/echo_fixture.h"
#include "report/echo_soil.h"
#include "tables/pile_sections.h"
#include "tables/soil_layers.h"

namespace nelvo::test {
namespace {

// Each section title in the echo sits between two of these 80-hyphen rules, as the expected blocks
// show.
const std::string kDashes(80, '-');

// Soil model indices of the layer table.
constexpr int kSoftClay = 1, kSand = 6, kLiqSand = 8, kHyLiqSnd = 9, kPiedmont = 12, kMassRock = 13,
              kElasticSubgrade = 16, kUserPY = 17, kFrozen = 18;

// Cells of the summary table, each followed by its three-blank gap.
std::string Cells(std::initializer_list<std::string> cells) {
  // Every cell, including the last, is followed by a three-blank gap, so a row built from it ends
  // in three blanks; for example Cells({"a", "b"}) is "a   b   ". An empty list gives an empty
  // string.
  std::string s;
  for (const std::string& c : cells) s += c + "   ";
  return s;
}
// Ten columns wide, the width of every number cell in the summary; it fills a column that the
// layer's model has no value for.
const std::string kNone = "    --    ";

// The fixed part of a summary row: layer number, model label, depth and unit
// weight cells.
std::string Row(const std::string& start, const std::string& label19, const std::string& depth10,
                const std::string& gamma10) {
  // The start is 8 columns, the label 19, and depth and unit weight 10 each. The result already
  // ends in the three-blank gap, so Cells can be appended directly to finish the row.
  return start + label19 + "   " + depth10 + "   " + gamma10 + "   ";
}

// Builds layer tables directly through Set_Layer, without reading an input file, so each test can
// set only the fields its model reads.
class Soil_Echo : public Echo_Test {
 protected:
  // Layer L from top to bottom with the given model and a unit weight of 60 at both points.
  static void Set_Layer(int L, int model, double top, double bottom) {
    // The layer count only grows. Setting layers 1, 2, 3 in order gives 3 layers, and setting
    // layer 1 again later keeps that count.
    auto& soil = Soil_Layers;
    if (L > soil.i_Number_of_Layers) soil.i_Number_of_Layers = L;
    soil.i_SoilLayer_py_Type[L] = model;
    soil.XLayerTop[L] = top;
    soil.XLayerBottom[L] = bottom;
    // Unit weights are stored per point, with layer L's top at point 2L-1 and its bottom at 2L.
    // For example, layer 2 uses points 3 and 4, the same pairing the tests use for
    // Soil_Es_Elastic, Rock_Qu and the other per-point arrays.
    soil.Soil_Gamma[2 * L - 1] = 60.0;
    soil.Soil_Gamma[2 * L] = 60.0;
    soil.i_Num_Depth_Pts_Wt = 2 * soil.i_Number_of_Layers;
    // Only layer 1 sets the ground surface, so later layers never move it.
    if (L == 1) soil.GroundSurfaceDepth = top;
    // The pile length follows the layer set last. Because the tests set layers top to bottom, the
    // lowest layer ends exactly at the tip, which is why their echoes report "extends 0.000 ...
    // below the pile tip".
    Pile_Sections.PileLength = bottom;
  }
};

// The whole block for the profile of the fixture: soft clay from 0 to 15 ft
// over sand given from 16 ft to 60 ft, a pile 50 ft long.
TEST_F(Soil_Echo, SoftClayOverSandLineByLine) {
  // Reading leaves the sand's top at 16 ft, as given in the file; the gap to the clay's bottom at
  // 15 ft is still open before the echo.
  ASSERT_EQ(Read_Input(Fixture_Text("report/soft_clay_over_sand_us.nelvo")), 0);
  ASSERT_EQ(Soil_Layers.XLayerTop[2], 16.0);
  // The epsilon-50 at the clay's top and the sand's subgrade k are zero, so their notes and the
  // "default" cells of the summary appear. The lowest layer's bottom at 60 ft is 10 ft below the
  // 50-ft pile tip.
  const auto expected = std::vector<std::string>{
      kDashes,
      "                       Soil and Rock Layering Information",
      kDashes,
      "",
      "The soil profile is modelled using 2 layers",
      "",
      "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
      "",
      At56("   Distance from top of pile to top of layer", "      0.0000", " ft"),
      At56("   Distance from top of pile to bottom of layer", "   15.000000", " ft"),
      At56("   Effective unit weight at top of layer", "   50.000000", " pcf"),
      At56("   Effective unit weight at bottom of layer", "   50.000000", " pcf"),
      At56("   Undrained cohesion at top of layer", "  500.000000", " psf"),
      At56("   Undrained cohesion at bottom of layer", "  700.000000", " psf"),
      At56("   Epsilon-50 at top of layer", "      0.0000"),
      At56("   Epsilon-50 at bottom of layer", "    0.020000"),
      "",
      "   NOTE: Default values for Epsilon-50 will be computed for this layer.",
      "",
      "",
      "Layer 2 is sand, p-y criteria by Reese et al., 1974",
      "",
      At56("   Distance from top of pile to top of layer", "   15.000000", " ft"),
      At56("   Distance from top of pile to bottom of layer", "   60.000000", " ft"),
      At56("   Effective unit weight at top of layer", "   57.600000", " pcf"),
      At56("   Effective unit weight at bottom of layer", "   57.600000", " pcf"),
      At56("   Friction angle at top of layer", "   32.000000", " deg."),
      At56("   Friction angle at bottom of layer", "   34.000000", " deg."),
      At56("   Subgrade k at top of layer", "      0.0000", " pci"),
      At56("   Subgrade k at bottom of layer", "      0.0000", " pci"),
      "",
      "   NOTE: Default values for subgrade k will be computed for this layer.",
      "",
      " (Depth of the lowest soil layer extends 10.000 ft below the pile tip)",
      "",
      "",
      "",
      kDashes,
      "                        Summary of Input Soil Properties",
      kDashes,
      "",
      "Layer         Soil Type          Layer      Effective   " + Cells({" Undrained", " Angle of ", "    E50   ", "          "}),
      "Layer           Name             Depth       Unit Wt.   " + Cells({" Cohesion ", " Friction ", "    or    ", "    kpy   "}),
      " Num.     (p-y Curve Type)        ft           pcf      " + Cells({"    psf   ", "    deg.  ", "    krm   ", "    pci   "}),
      "-----   -------------------   ----------   ----------   " + Cells({"----------", "----------", "----------", "----------"}),
      Row("  1     ", "       Soft        ", "      0.00", "   50.0000") + Cells({"  500.0000", kNone, "  default ", kNone}),
      Row("        ", "       Clay        ", "   15.0000", "   50.0000") + Cells({"  700.0000", kNone, "   0.02000", kNone}),
      Row("  2     ", "       Sand        ", "   15.0000", "   57.6000") + Cells({kNone, "   32.0000", kNone, "  default "}),
      Row("        ", "  (Reese, et al.)  ", "   60.0000", "   57.6000") + Cells({kNone, "   34.0000", kNone, "  default "}),
      "",
  };
  // Comparing the whole vector, not a block inside it, means any extra, missing or reordered line
  // fails the test.
  EXPECT_EQ(Echo(Echo_Soil_Layers), expected);
  // The gap between the layers is closed: the sand starts at the clay's bottom.
  EXPECT_EQ(Soil_Layers.XLayerTop[2], 15.0);
  // Closing the gap adds no warning to the last count.
  EXPECT_EQ(Run_State.i_Warning_Last_Count, 0);
}

TEST_F(Soil_Echo, NarrowReportEndsWithOneEmptyLineAndNoSummary) {
  // Starts from the same profile, so only the report width differs from the line-by-line test
  // above.
  ASSERT_EQ(Read_Input(Fixture_Text("report/soft_clay_over_sand_us.nelvo")), 0);
  // Any non-zero value asks for the narrow report in this check; -1 is the value used here.
  Run_Options.b_PrintNarrowReport = -1;
  const auto lines = Echo(Echo_Soil_Layers);
  // Guards the three indexings below, so a short output fails cleanly instead of reading out of
  // range.
  ASSERT_GE(lines.size(), 3u);
  // In the full report the summary follows after this line; here the depth line is third from the
  // end and only empty lines come after it.
  EXPECT_EQ(lines[lines.size() - 3], " (Depth of the lowest soil layer extends 10.000 ft below the pile tip)");
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines[lines.size() - 1], "");
}

// Massive rock: mi from the rock type, against the table of Hoek-Brown
// constants (classified types) and mi = t - 39 for the user-defined ones.
struct Rock_Case {
  // Massive-rock type as stored at both points of the layer.
  int type;
  std::string line;  // "" when no rock-type line is written
  // Expected at both points, whatever they held before the echo.
  double mi;         // mi of both points afterwards
};
// Lets gtest name a failing parameter by its rock type instead of dumping the struct's bytes.
void PrintTo(const Rock_Case& c, std::ostream* os) { *os << "rock type " << c.type; }

class Massive_Rock_Mi : public Soil_Echo, public ::testing::WithParamInterface<Rock_Case> {};

TEST_P(Massive_Rock_Mi, FromTheRockType) {
  const Rock_Case& c = GetParam();
  // One massive-rock layer gives points 1 and 2.
  Set_Layer(1, kMassRock, 0.0, 30.0);
  auto& soil = Soil_Layers;
  soil.i_Rock_Type[1] = c.type;
  soil.i_Rock_Type[2] = c.type;
  // The points start with different values. For types 0 and 72 both end at 7.5, so the bottom
  // point takes the top point's kept mi even when no rock-type line is written.
  soil.Rock_Mi[1] = 7.5;  // an earlier value: kept for a type outside 1..71
  soil.Rock_Mi[2] = -1.0;
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_EQ(soil.Rock_Mi[1], c.mi);
  EXPECT_EQ(soil.Rock_Mi[2], c.mi);
  // A written rock-type line sits between the "in massive rock." line and an empty line. Otherwise
  // that empty line follows directly, and no rock-type text appears anywhere in the echo.
  if (!c.line.empty()) {
    EXPECT_TRUE(Has_Block(lines, {"            in massive rock.", c.line, ""}));
  } else {
    EXPECT_TRUE(Has_Block(lines, {"            in massive rock.", ""}));
    EXPECT_FALSE(Flattened(lines).find("The rock type is") != std::string::npos);
  }
}

// The cases cover classified types from each group and the user-defined range at both ends, where
// mi = t - 39: 43 gives 4, 50 gives 11 and 71 gives 32. Types 0 and 72 lie just outside 1..71.
INSTANTIATE_TEST_SUITE_P(
    RockTypes, Massive_Rock_Mi,
    ::testing::Values(
        Rock_Case{1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12", 12},
        Rock_Case{4, "   The rock type is (sedimentary) claystones, Hoek-Brown Material Constant mi = 4", 4},
        Rock_Case{13, "   The rock type is (sedimentary) crystalline limestones, Hoek-Brown Material Constant mi = 12",
                  12},
        Rock_Case{17, "   The rock type is (metamorphic) gneiss, Hoek-Brown Material Constant mi = 28", 28},
        Rock_Case{35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", 32},
        Rock_Case{42, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13", 13},
        Rock_Case{43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", 4},
        Rock_Case{50, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11", 11},
        Rock_Case{71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32", 32},
        Rock_Case{0, "", 7.5}, Rock_Case{72, "", 7.5}));

TEST_F(Soil_Echo, MassiveRockParagraph) {
  Set_Layer(1, kMassRock, 0.0, 30.0);
  auto& soil = Soil_Layers;
  // Both points of the single layer get the same rock properties, so each top/bottom pair below
  // shows one value twice.
  for (int p = 1; p <= 2; ++p) {
    soil.Rock_Qu[p] = 5000.0;
    soil.Rock_Nu[p] = 0.25;
    soil.Rock_Ei[p] = 2.0e6;
    soil.Rock_GSI[p] = 50.0;
    // A zero rock mass modulus is still echoed under Option 2 as 0.0000, while the paragraph says
    // Option 1 is used.
    soil.Rock_Erm[p] = 0.0;
    soil.i_Rock_Type[p] = 10;
  }
  // Large values such as 5000 and 2000000 appear as whole numbers with a trailing point, and rock
  // type 10 prints as sandstones with mi = 17.
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(
      lines, {
                 At56("   Effective unit weight at bottom of layer", "   60.000000", " pcf"),
                 At56("   Uniaxial compressive strength at top of layer", "       5000.", " psi"),
                 At56("   Uniaxial compressive strength at bottom of layer", "       5000.", " psi"),
                 At56("   Poisson's ratio at top of layer", "    0.250000"),
                 At56("   Poisson's ratio at bottom of layer", "    0.250000"),
                 At56("   Option 1: Intact rock modulus at top of layer", "    2000000.", " psi"),
                 At56("             Intact rock modulus at bottom of layer", "    2000000.", " psi"),
                 At56("   Option 1: Geologic Strength Index for layer ", "   50.000000"),
                 At56("   Option 2: Rock mass modulus at top of layer", "      0.0000", " psi"),
                 At56("             Rock mass modulus at bottom of layer", "      0.0000", " psi"),
                 "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                 "            in massive rock.",
                 "   The rock type is (sedimentary) sandstones, Hoek-Brown Material Constant mi = 17",
                 "",
                 "",
                 " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)",
             }));
}

// Liquefied sand deeper than 6 m below the ground: warning lines and one
// count of warning 354 per layer; the limit itself passes.
struct Depth_Case {
  // Unit system, compared against i_Units_USCS to choose the label in PrintTo.
  int units;
  // The deeper layer's model: liquefied sand or the hybrid liquefied sand.
  int model;
  double bottom;  // below the ground surface, which lies 2 ft or m below the pile head
  // Whether warning 354 and its lines are expected.
  bool warns;
};
void PrintTo(const Depth_Case& c, std::ostream* os) {
  *os << (c.units == i_Units_USCS ? "US" : "SI") << " model " << c.model << " bottom " << c.bottom;
}

class Liquefied_Sand_Depth : public Soil_Echo, public ::testing::WithParamInterface<Depth_Case> {};

TEST_P(Liquefied_Sand_Depth, WarningBelowSixMetres) {
  const Depth_Case& c = GetParam();
  Set_Units(c.units);
  // The clay runs from the ground, 2 below the head, to half the given depth, and the tested layer
  // runs on to the given depth below the ground. For example, 20 ft puts the clay at 2..12 ft and
  // the sand at 12..22 ft.
  Set_Layer(1, kSoftClay, 2.0, 2.0 + c.bottom / 2.0);
  Set_Layer(2, c.model, 2.0 + c.bottom / 2.0, 2.0 + c.bottom);
  // 60 pcf and 9 kN/m3 both lie inside the unit-weight limits, so no unit-weight warning mixes
  // into the text.
  Soil_Layers.Soil_Gamma[1] = Soil_Layers.Soil_Gamma[2] = Soil_Layers.Soil_Gamma[3] = Soil_Layers.Soil_Gamma[4] =
      c.units == i_Units_USCS ? 60.0 : 9.0;
  const auto lines = Echo(Echo_Soil_Layers);
  // Only layer 2 can warn, so the count is 0 or 1.
  EXPECT_EQ(Run_State.i_Warning_Count[354], c.warns ? 1 : 0);
  const std::string text = Flattened(lines);
  EXPECT_EQ(text.find("is deeper than the recommended depth") != std::string::npos, c.warns);
}

INSTANTIATE_TEST_SUITE_P(Limits, Liquefied_Sand_Depth,
                         ::testing::Values(Depth_Case{i_Units_USCS, kLiqSand, 20.0, true},
                                           Depth_Case{i_Units_USCS, kLiqSand, 19.68503937007874, false},
                                           Depth_Case{i_Units_SI, kLiqSand, 6.0, false},
                                           Depth_Case{i_Units_SI, kLiqSand, 6.5, true},
                                           Depth_Case{i_Units_USCS, kHyLiqSnd, 25.0, true},
                                           Depth_Case{i_Units_SI, kHyLiqSnd, 6.0, false}));

TEST_F(Soil_Echo, LiquefiedSandWarningLinesInUsAndSiRuns) {
  // A 25-ft liquefied layer from the head, which is also the ground here, lies deeper than 6 m.
  Set_Layer(1, kLiqSand, 0.0, 25.0);
  auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {
                                   "",
                                   "   Warning : The depth of this layer is deeper than the recommended depth limit ",
                                   "             for using the p-y criteria for liquefied sand.",
                                   "",
                                   "   Please consult the Nelvo Technical Manual for additional background ",
                                   "   information regarding limitations on the use of the liquefied sand criteria.",
                                   "",
                                   "",
                                   " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)",
                               }));
  // The same layer is reused with SI units, and the SI lines wrap at different words than the US
  // ones.
  Set_Units(i_Units_SI);
  Set_Layer(1, kLiqSand, 0.0, 8.0);
  // 9 kN/m3 keeps the SI unit weight inside its 3.15..22 limits; the 60 that Set_Layer wrote would
  // exceed them.
  Soil_Layers.Soil_Gamma[1] = Soil_Layers.Soil_Gamma[2] = 9.0;
  lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {
                                   "   Warning : The depth of this layer is deeper than the recommended depth ",
                                   "             limit for using the p-y criteria for liquefied sand.",
                                   "",
                                   "   Please consult the Nelvo Technical Manual for additional background ",
                                   "   information regarding limitations on the use of the liquefied sand ",
                                   "   criteria.",
                                   "",
                               }));
  // Two, one from each echo: the warning count carries over between echoes within one test.
  EXPECT_EQ(Run_State.i_Warning_Count[354], 2);
}

TEST_F(Soil_Echo, HybridLiquefiedSandShowsResidualStrengthOrBlowCount) {
  Set_Layer(1, kHyLiqSnd, 0.0, 10.0);
  auto& soil = Soil_Layers;
  // With blow counts given and residual strength zero at both points, the SPT lines are written
  // and no note follows.
  soil.Soil_SPT[1] = soil.Soil_SPT[2] = 12.0;
  auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {At56("   SPT (N1)60-cs at top of layer", "   12.000000", " blows/ft"),
                                At56("   SPT (N1)60-cs at bottom of layer", "   12.000000", " blows/ft"),
                                At56("   Epsilon-50 at top of layer", "      0.0000"),
                                At56("   Epsilon-50 at bottom of layer", "      0.0000"), ""}));
  EXPECT_EQ(Flattened(lines).find("Non-zero values were input"), std::string::npos);

  // A residual strength at one point is enough for the residual strength lines, yet the
  // both-values note still stays out.
  soil.HyLiq_Sr[2] = 150.0;  // at one point only: the residual strength lines
  lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {At56("   Residual Strength at top of layer", "      0.0000", " psf"),
                                At56("   Residual Strength at bottom of layer", "  150.000000", " psf")}));
  EXPECT_EQ(Flattened(lines).find("Non-zero values were input for both"), std::string::npos);

  // The note appears once the residual strength is non-zero at both points as well as the blow
  // count.
  soil.HyLiq_Sr[1] = 100.0;  // blow count and residual strength at both points
  lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                                "          shear strength. In this case, the input values for residual shear ",
                                "          will be used in lieu of the values of SPT blowcount in computation ",
                                "          of the hybrid p-y curves for the liquefied sand. ",
                                ""}));
}

TEST_F(Soil_Echo, UnitWeightAtTheLowerLimitWarnsWithoutANumber) {
  Set_Layer(1, kSoftClay, 0.0, 20.0);
  // 20 pcf is exactly the lower limit and still warns, while 110 is inside. The report names the
  // minimum but writes no maximum line.
  Soil_Layers.Soil_Gamma[1] = 20.0;
  Soil_Layers.Soil_Gamma[2] = 110.0;
  // A non-zero epsilon-50 at the top point.
  Soil_Layers.Soil_Eps50[1] = 0.01;
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {" (Depth of the lowest soil layer extends 0.000 ft below the pile tip)", "", "",
                                "**** Warning - Possible Input Data Error ****", "",
                                "Values entered for effective unit weights of soil were outside the limits of ",
                                "20 pcf to 140 pcf.", "",
                                "The minimum input value for effective unit weight = 20.00 pcf", "",
                                "This data may be erroneous. Please check your data.", ""}));
  EXPECT_EQ(Flattened(lines).find("maximum input value"), std::string::npos);
  // The message output carries the same warning with "or" between the limits and without the
  // minimum value line.
  EXPECT_EQ(Message_Lines(), (std::vector<std::string>{
                                 "", "**** Warning - Possible Input Data Error ****", "",
                                 "Values entered for effective unit weights of soil were outside the limits of ",
                                 "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""}));
  // This unit-weight warning leaves both the last warning count and the error number at zero.
  EXPECT_EQ(Run_State.i_Warning_Last_Count, 0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soil_Echo, SiUnitWeightAboveTheUpperLimit) {
  Set_Units(i_Units_SI);
  Set_Layer(1, kSoftClay, 0.0, 5.0);
  Soil_Layers.Soil_Gamma[1] = 8.0;
  // 22.5 is above the SI upper limit of 22, so the report adds the maximum line with 22.50 kN/cu.
  // m, and 8 is inside the limits.
  Soil_Layers.Soil_Gamma[2] = 22.5;
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {"", "**** Warning - Possible Input Data Error ****", "",
                                "Values entered for effective unit weights of soil were outside the limits of ",
                                "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.",
                                "", "The maximum input value for effective unit weight = 22.50 kN/cu. m", ""}));
  // The message output ends its SI warning with the same two lines as the report.
  EXPECT_TRUE(Has_Block(Message_Lines(), {"3.15 kN/m3 to 22 kN/m3.",
                                          "The input data may be erroneous. Please check your data.", ""}));
}

TEST_F(Soil_Echo, FrozenSoilLayerGetsOnlyAnEmptyLine) {
  // The frozen layer writes only one empty line, so the block jumps straight to layer 2's heading
  // after the profile line.
  Set_Layer(1, kFrozen, 0.0, 10.0);
  Set_Layer(2, kElasticSubgrade, 10.0, 30.0);
  // Points 3 and 4 are layer 2's top and bottom.
  Soil_Layers.Soil_Es_Elastic[3] = Soil_Layers.Soil_Es_Elastic[4] = 500.0;
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {"The soil profile is modelled using 2 layers", "", "",
                                "Layer 2 is modelled using an elastic subgrade modulus", "",
                                At56("   Distance from top of pile to top of layer", "   10.000000", " ft")}));
  EXPECT_TRUE(Has_Block(lines, {At56("   Elastic subgrade at top of layer", "  500.000000", " pci"),
                                At56("   Elastic subgrade at bottom of layer", "  500.000000", " pci"), "", ""}));
}

TEST_F(Soil_Echo, UserCurvesAtTopAndBottom) {
  Set_Units(i_Units_SI);
  Set_Layer(1, kUserPY, 0.0, 4.5);
  auto& soil = Soil_Layers;
  soil.Soil_Gamma[1] = soil.Soil_Gamma[2] = 9.0;
  // Column 0 of UserPY_P holds the depth of each curve, echoed in the headings as 0.0000 m and
  // 4.5000 m.
  soil.UserPY_P[1][0] = 0.0;
  soil.UserPY_P[2][0] = 4.5;
  // Curve points are numbered from 1 up to i_UserPY_NPts, so entries 1 and 2 form each table.
  soil.i_UserPY_NPts[1] = 2;
  soil.i_UserPY_NPts[2] = 2;
  soil.UserPY_Y[1][1] = 0.0;
  soil.UserPY_P[1][1] = 0.0;
  soil.UserPY_Y[1][2] = 0.01;
  soil.UserPY_P[1][2] = 50.0;
  soil.UserPY_Y[2][1] = 0.0;
  soil.UserPY_P[2][1] = 0.0;
  soil.UserPY_Y[2][2] = 0.02;
  soil.UserPY_P[2][2] = 120.0;
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(
      lines, {At56("   Effective unit weight at bottom of layer", "    9.000000", " kN/m3"), "", "", "",
              "User-specified p-y curve at top of layer 1 at depth = 0.0000 m ", "",
              "Point                y                     p     ",
              " No.              meters                  kN/m   ",
              "-----          ------------          ------------",
              "  1                  0.0000                0.0000",
              "  2                0.010000             50.000000", "",
              "User-specified p-y curve at bottom of layer 1 at depth = 4.5000 m ", "",
              "Point                y                     p     ",
              " No.              meters                  kN/m   ",
              "-----          ------------          ------------",
              "  1                  0.0000                0.0000",
              "  2                0.020000            120.000000", "", "",
              " (Depth of the lowest soil layer extends 0.000 m below the pile tip)"}));
}

TEST_F(Soil_Echo, PiedmontTestLinesByTheTopPointsTestType) {
  // The Piedmont layer uses points 1 and 2.
  Set_Layer(1, kPiedmont, 0.0, 20.0);
  auto& soil = Soil_Layers;
  // Test type 1 gives the SPT line and the N60 rows.
  soil.i_Piedmont_Test_Type[1] = 1;
  soil.i_Piedmont_Test_Type[2] = 1;
  soil.Soil_SPT[1] = 10.0;
  soil.Soil_SPT[2] = 25.0;
  // The N60 rows are followed by two empty lines.
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(lines, {"   The type of field test is the Standard Penetration Test (SPT)",
                                At56("   SPT N60 at top of layer", "   10.000000", " blows/ft"),
                                At56("   SPT N60 at bottom of layer", "   25.000000", " blows/ft"), "", ""}));
}

// The summary table's optional columns for rock and in-situ test models.
TEST_F(Soil_Echo, SummaryOfMassiveRockAmongClayWithElasticSubgrade) {
  // The summary adds columns for each model present. With no sand, no friction column appears; the
  // elastic subgrade, rock and mi columns come from layers 2 and 3.
  Set_Layer(1, kSoftClay, 0.0, 10.0);
  Set_Layer(2, kElasticSubgrade, 10.0, 20.0);
  Set_Layer(3, kMassRock, 20.0, 40.0);
  auto& soil = Soil_Layers;
  soil.Soil_C[1] = 300.0;
  soil.Soil_C[2] = 400.0;
  // Only zero gives "default"; this tiny positive value prints in exponent form, as "1.00E-11".
  soil.Soil_Eps50[1] = 1.0e-11;  // written as a number, not "default"
  soil.Soil_Eps50[2] = 0.01;
  soil.Soil_Es_Elastic[3] = soil.Soil_Es_Elastic[4] = 800.0;
  soil.Rock_Qu[5] = soil.Rock_Qu[6] = 5000.0;
  soil.Rock_GSI[5] = soil.Rock_GSI[6] = 50.0;
  soil.Rock_Ei[5] = soil.Rock_Ei[6] = 2.0e6;
  soil.Rock_Nu[5] = soil.Rock_Nu[6] = 0.25;
  // Type 35 completes mi as 32 in the Hoek-Brown column. The zero Rock_Erm shows as "Internally
  // Computed" split over the two rows.
  soil.i_Rock_Type[5] = soil.i_Rock_Type[6] = 35;
  const auto lines = Echo(Echo_Soil_Layers);
  const std::vector<std::string> table = {
      "Layer         Soil Type          Layer      Effective   " +
          Cells({" Undrained", " Uniaxial ", "    E50   ", " Rock Mass", " Geologic ", "  Elastic ", " Int. Rock",
                 "Hoek-Brown", "          "}),
      "Layer           Name             Depth       Unit Wt.   " +
          Cells({" Cohesion ", "    qu    ", "    or    ", "  Modulus ", " Strength ", " Subgrade ", "  Modulus ",
                 " Material ", " Poisson's"}),
      " Num.     (p-y Curve Type)        ft           pcf      " +
          Cells({"    psf   ", "    psi   ", "    krm   ", "    psi   ", "   Index  ", " Mod. pci ", "    psi   ",
                 " Index, mi", "   Ratio  "}),
      "-----   -------------------   ----------   ----------   " + Cells({"----------", "----------", "----------",
                                                                         "----------", "----------", "----------",
                                                                         "----------", "----------", "----------"}),
      Row("  1     ", "       Soft        ", "      0.00", "   60.0000") +
          Cells({"  300.0000", kNone, "  1.00E-11", kNone, kNone, kNone, kNone, kNone, kNone}),
      Row("        ", "       Clay        ", "   10.0000", "   60.0000") +
          Cells({"  400.0000", kNone, "   0.01000", kNone, kNone, kNone, kNone, kNone, kNone}),
      Row("  2     ", "      Elastic      ", "   10.0000", "   60.0000") +
          Cells({kNone, kNone, kNone, kNone, kNone, "  800.0000", kNone, kNone, kNone}),
      Row("        ", "      Subgrade     ", "   20.0000", "   60.0000") +
          Cells({kNone, kNone, kNone, kNone, kNone, "  800.0000", kNone, kNone, kNone}),
      // mi as completed from rock type 35 (granite).
      Row("  3     ", "      Massive      ", "   20.0000", "   60.0000") +
          Cells({kNone, "     5000.", kNone, "Internally", "   50.0000", kNone, "  2000000.", "   32.0000", "    0.2500"}),
      Row("        ", "       Rock        ", "   40.0000", "   60.0000") +
          Cells({kNone, "     5000.", kNone, " Computed ", "   50.0000", kNone, "  2000000.", "   32.0000", "    0.2500"}),
  };
  EXPECT_TRUE(Has_Block(lines, table));
}

TEST_F(Soil_Echo, SummaryOfGivenRockMassModulusAndPiedmontTests) {
  // Layer 1 is a Piedmont residual soil on points 1 and 2, and layer 2 is massive rock on points 3
  // and 4.
  Set_Layer(1, kPiedmont, 0.0, 10.0);
  Set_Layer(2, kMassRock, 10.0, 30.0);
  auto& soil = Soil_Layers;
  // Test type 2 at the top shows CPT with qc, and 3 at the bottom shows DMT with its modulus, each
  // in its own type and property cells.
  soil.i_Piedmont_Test_Type[1] = 2;
  soil.i_Piedmont_Test_Type[2] = 3;
  soil.Soil_Qc[1] = 150.0;
  soil.Soil_Edmt[2] = 2500.0;
  // The rock mass modulus is given, so the cell holds the top's 150000 instead of "Internally
  // Computed". The rock properties left unset print as 0.00.
  soil.Rock_Erm[3] = 1.5e5;
  soil.Rock_Erm[4] = 2.5e5;
  // The summary shows no cohesion, E50 or subgrade columns here, because neither layer's model
  // uses them.
  const auto lines = Echo(Echo_Soil_Layers);
  // Columns: uniaxial, rock mass, GSI, test type and property, intact modulus, mi, Poisson's ratio.
  EXPECT_TRUE(Has_Block(
      lines,
      {" Num.     (p-y Curve Type)        ft           pcf      " +
           Cells({"    psi   ", "    psi   ", "   Index  ", "   Type   ", " Property ", "    psi   ", " Index, mi",
                  "   Ratio  "}),
       "-----   -------------------   ----------   ----------   " +
           Cells({"----------", "----------", "----------", "----------", "----------", "----------", "----------",
                  "----------"}),
       Row("  1     ", "     Piedmont      ", "      0.00", "   60.0000") + Cells({kNone, kNone, kNone}) +
           "    CPT      " + Cells({"  150.0000", kNone, kNone, kNone}),
       Row("        ", "   Residual Soil   ", "   10.0000", "   60.0000") + Cells({kNone, kNone, kNone}) +
           "    DMT      " + Cells({"     2500.", kNone, kNone, kNone}),
       Row("  2     ", "      Massive      ", "   10.0000", "   60.0000") +
           Cells({"      0.00", "   150000.", "      0.00", kNone, kNone, "      0.00", "      0.00", "      0.00"}),
       Row("        ", "       Rock        ", "   30.0000", "   60.0000") +
           Cells({"      0.00", "          ", "      0.00", kNone, kNone, "      0.00", "      0.00", "      0.00"})}));
}

// The hybrid liquefied sand has no cohesion: the cohesion column shows its
// residual strength, "default" where the blow count will give it.
TEST_F(Soil_Echo, SummaryOfHybridLiquefiedSand) {
  Set_Layer(1, kHyLiqSnd, 0.0, 10.0);
  auto& soil = Soil_Layers;
  // Stale cohesion must not leak into the cohesion column of a hybrid layer.
  soil.Soil_C[1] = soil.Soil_C[2] = 999.0;  // left from another model: never shown
  // The top residual strength stays zero and shows "default", while the bottom shows 150.
  soil.HyLiq_Sr[2] = 150.0;
  soil.Soil_SPT[1] = 8.0;
  // The blow counts fill the "(N1)60-cs" test-property column at each point.
  soil.Soil_SPT[2] = 12.0;
  // E50 follows the same rule: zero at the top gives "default", and 0.005 at the bottom prints as
  // "   0.00500".
  soil.Soil_Eps50[2] = 0.005;
  const auto lines = Echo(Echo_Soil_Layers);
  EXPECT_TRUE(Has_Block(
      lines, {Row("  1     ", "     Liq. Sand     ", "      0.00", "   60.0000") + Cells({"  default ", "  default "}) +
                  " (N1)60-cs   " + Cells({"    8.0000"}),
              Row("        ", "    Hybrid Model   ", "   10.0000", "   60.0000") + Cells({"  150.0000", "   0.00500"}) +
                  " (N1)60-cs   " + Cells({"   12.0000"})}));
}

}  // namespace
}  // namespace nelvo::test
