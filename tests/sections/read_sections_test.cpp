// The SECTIONS reader over one fixture per section family: the stored values
// that the echo and the analysis read, checked against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "section_reader.h"
#include "tables/pile_sections.h"

namespace nelvo::test {
namespace {

// Scaled in Expect_Near_Rel by the larger of 1 and |expected|, so it acts as an absolute bound
// below 1 and a relative one above: 29.0e6 allows 0.029, while 0.012 allows 1e-9. A rounded
// fixture value such as 254.469 therefore passes only if it is stored exactly as given.
constexpr double kTol = 1e-9;  // relative, for values stored as read or by closed forms

// Wraps EXPECT_NEAR with the bound scaled from kTol and streams the label, so a failure names the
// field without stopping the check that called it.
void Expect_Near_Rel(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, kTol * std::max(1.0, std::fabs(expected))) << what;
}

// Reads straight from the global section table that the reader fills; the checks index it from 1,
// the number the input gives each section.
const Pile_Section& Sec(int k) { return Pile_Sections.Section[k]; }
const Section_Profile_Table& Prof() { return Section_Profile; }

// One fixture run: the file under sections/, the units code handed to Read (2 for the SI pipe, 1
// elsewhere), and the check called after a read that returned 0.
struct Fixture_Case {
  const char* name;
  const char* file;
  int units;
  std::function<void()> check;
};

// Elastic type 11 with shape 2; flags hold -1 for yes and 0 for no, and the tapered flag is set
// because the two profile points carry different inertias.
void Check_Elastic_Tapered() {
  EXPECT_EQ(Pile_Sections.i_Num_Sections, 1);
  EXPECT_EQ(Sec(1).i_Section_Type, 11);
  EXPECT_EQ(Sec(1).i_Elastic_Shape, 2);
  EXPECT_EQ(Sec(1).b_Tapered, -1);  // inertia differs top to bottom
  EXPECT_EQ(Sec(1).b_Shear_Capacity_Given, 0);
  Expect_Near_Rel(Pile_Sections.PileLength, 40.0, "pile length (ft until conversion)");
  EXPECT_EQ(Prof().i_Num_Section_Points, 2);
  Expect_Near_Rel(Prof().Depth[1], 0.0, "depth 1");
  Expect_Near_Rel(Prof().Depth[2], 40.0, "depth 2");
  Expect_Near_Rel(Prof().Width[1], 24.0, "width top");
  Expect_Near_Rel(Prof().Width[2], 18.0, "width bottom");
  // The inertias and the bottom area agree with pi d^4/64 and pi d^2/4 for widths 24 and 18 to the
  // digits given, and must equal those digits exactly.
  Expect_Near_Rel(Prof().Inertia[1], 16286.0, "inertia top");
  Expect_Near_Rel(Prof().Inertia[2], 5153.0, "inertia bottom");
  Expect_Near_Rel(Prof().Area[2], 254.469, "area bottom");
  Expect_Near_Rel(Prof().Modulus[1], 29.0e6, "modulus");
  Expect_Near_Rel(Sec(1).SectionTopDepth, 0.0, "top depth");
  Expect_Near_Rel(Sec(1).SectionBottomDepth, 40.0, "bottom depth");
}

void Check_Hpile() {
  const Pile_Section& s = Sec(1);
  EXPECT_EQ(s.i_Section_Type, 12);
  EXPECT_EQ(s.i_Elastic_Shape, 5);
  EXPECT_EQ(s.b_Tapered, 0);  // an H-pile is never tapered
  EXPECT_EQ(s.b_Shear_Capacity_Given, -1);
  Expect_Near_Rel(s.Shear_Capacity, 50000.0, "shear top");
  Expect_Near_Rel(s.ShearCapBottom, 40000.0, "shear bottom");
  // One value serves top and bottom.
  Expect_Near_Rel(s.MomentCapBottom, 2.5e6, "Mp bottom");
  Expect_Near_Rel(s.AreaBottom, 21.4, "area bottom");
  Expect_Near_Rel(s.InertiaBottom, 261.0, "inertia bottom");
  Expect_Near_Rel(s.FlangeThickness, 0.505, "flange");
  // Weak axis: the pile faces the soil with its section depth.
  Expect_Near_Rel(Prof().Width[1], 13.61, "width top");
  Expect_Near_Rel(Prof().Width[2], 13.61, "width bottom");
  Expect_Near_Rel(Prof().Area[2], 21.4, "profile area bottom");
  Expect_Near_Rel(Prof().Inertia[2], 261.0, "profile inertia bottom");
}

// Drilled shaft, type 1, with its bars placed on a circle by the reader; the fixture's 8 bundles
// of 2 are stored as 16 single bars.
void Check_Drilled_Shaft() {
  const Pile_Section& s = Sec(1);
  EXPECT_EQ(s.i_Section_Type, 1);
  EXPECT_EQ(s.b_Rebar_In_Circle, -1);
  EXPECT_EQ(s.i_Num_Bars, 16);  // 8 bundles of 2
  Expect_Near_Rel(s.ConcreteStrength, 4000.0, "f'c");
  Expect_Near_Rel(Prof().Width[1], 36.0, "width");
  for (int i = 1; i <= 16; ++i) {
    EXPECT_DOUBLE_EQ(s.Bar_Diameter[i], 1.0);
    EXPECT_DOUBLE_EQ(s.Bar_Area[i], 0.79);
    // Every bar on the circle R = (36 - 1)/2 - 3 = 14.5 about the cage centre (0, 2).
    EXPECT_NEAR(std::hypot(s.Bar_X[i], s.Bar_Y[i] - 2.0), 14.5, 1e-9) << "bar " << i;
  }
  // Bundle 1 on +x at half-angles -+ 1/29 rad, shifted 2.0 along y.
  EXPECT_NEAR(s.Bar_X[1], 14.4913801645, 1e-9);
  // The half-angle 1/29 rad is half a bar diameter over R, 0.5/14.5. Bar 1 therefore sits at x =
  // 14.5 cos(1/29) = 14.49138 and y = 2 - 14.5 sin(1/29) = 1.50010.
  EXPECT_NEAR(s.Bar_Y[1], 1.5000990825, 1e-9);
  EXPECT_NEAR(s.Bar_Y[2], 2.4999009175, 1e-9);
  // Bundle 3 at 90 degrees.
  EXPECT_NEAR(s.Bar_X[5], 0.4999009175, 1e-9);
  EXPECT_NEAR(s.Bar_Y[5], 16.4913801645, 1e-9);
}

// Prestressed square, type 7, with an overridden tensile strength, a two-point concrete curve, and
// 12 strands of size code 3 positioned by the reader.
void Check_Prestressed_Square() {
  const Pile_Section& s = Sec(1);
  EXPECT_EQ(s.i_Section_Type, 7);
  Expect_Near_Rel(s.CornerChamfer, 0.75, "chamfer");
  EXPECT_EQ(s.b_Override_Tensile_Strength, -1);
  Expect_Near_Rel(s.ConcreteTensileStrength, 580.0, "ft");
  EXPECT_EQ(s.i_Num_Concrete_Curve_Points, 2);
  Expect_Near_Rel(s.Concrete_Curve_Value2[2], 6000.0, "curve point 2");
  EXPECT_EQ(s.b_Autoposition_Strands, -1);
  EXPECT_EQ(s.i_Num_Strands, 12);
  // PCI 270, size code 3: 0.5 in, 0.153 sq. in.
  Expect_Near_Rel(s.StrandDiameter, 0.5, "strand diameter");
  Expect_Near_Rel(s.StrandArea, 0.153, "strand area");
  Expect_Near_Rel(s.StrandFpu, 270000.0, "fpu");
  Expect_Near_Rel(s.StrandModulus, 28000.0, "strand modulus");
  // a = (24 - 0.5)/2 - 2 = 9.75: bottom row, right side, top row, left side.
  const double x[13] = {0, -9.75, -3.25, 3.25, 9.75, 9.75, 9.75, 9.75, 3.25, -3.25, -9.75, -9.75, -9.75};
  const double y[13] = {0, -9.75, -9.75, -9.75, -9.75, 0.0, 6.5, 9.75, 9.75, 9.75, 9.75, 0.0, -6.5};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(s.Bar_X[i], x[i], 1e-12) << "strand " << i;
    EXPECT_NEAR(s.Bar_Y[i], y[i], 1e-12) << "strand " << i;
  }
}

// SI pipe read with units 2: lengths stay in metres and the modulus stays in kPa. The profile
// comes from tube formulas with outer diameter 0.6 and inner diameter 0.6 - 2 x 0.012 = 0.576.
void Check_Steel_Pipe_Si() {
  const Pile_Section& s = Sec(1);
  EXPECT_EQ(s.i_Section_Type, 4);
  Expect_Near_Rel(s.SectionDiameter, 0.6, "diameter m");
  Expect_Near_Rel(s.CasingWallThickness, 0.012, "wall m");
  Expect_Near_Rel(s.CasingModulus, 2.0e8, "modulus kPa (not converted)");
  Expect_Near_Rel(s.SectionLength, 20.0, "length m");
  // pi/4 (0.36 - 0.576^2) and pi/64 (0.6^4 - 0.576^4).
  EXPECT_NEAR(Prof().Area[1], 0.0221670777637, 1e-12);
  EXPECT_NEAR(Prof().Inertia[2], 0.000958415774193, 1e-15);
  Expect_Near_Rel(Prof().Modulus[1], 2.0e8, "profile modulus");
  Expect_Near_Rel(Prof().Width[2], 0.6, "profile width");
}

// Casing with a void core: the input type -3 is stored as 3 with the fill flag clear, and the
// three bars are given by coordinates rather than on a circle.
void Check_Casing_Void_Core() {
  const Pile_Section& s = Sec(1);
  EXPECT_EQ(s.i_Section_Type, 3);  // input -3
  EXPECT_EQ(s.b_FillCoreWithConcrete, 0);
  Expect_Near_Rel(s.SectionDiameter, 48.0, "casing diameter");
  Expect_Near_Rel(s.CoreDiameter, 20.0, "core diameter");
  Expect_Near_Rel(s.CoreWallThickness, 0.75, "core wall");
  Expect_Near_Rel(s.CoreYieldStress, 50000.0, "core fy");
  EXPECT_EQ(s.b_Shear_Capacity_Given, -1);
  EXPECT_EQ(s.b_Rebar_In_Circle, 0);
  EXPECT_EQ(s.i_Num_Bars, 3);
  EXPECT_EQ(s.i_Bar_Size[3], 8);
  // The bars lie on a radius of 15 at 120 degree steps: 15 cos 120 = -7.5 and 15 sin 240 = -12.99.
  Expect_Near_Rel(s.Bar_X[2], -7.5, "bar 2 x");
  Expect_Near_Rel(s.Bar_Y[3], -12.99, "bar 3 y");
  Expect_Near_Rel(Prof().Width[1], 48.0, "width");
}

// Type -13 is stored as 13 with the moment-curvature flag set; the reader turns each table's
// moment and curvature pairs into EI values.
void Check_User_Curvature() {
  const Pile_Section& s = Sec(1);
  EXPECT_EQ(s.i_Section_Type, 13);  // input -13
  EXPECT_EQ(s.b_User_MCurvature, -1);
  EXPECT_EQ(s.b_User_MEI, 0);
  EXPECT_EQ(s.i_Num_User_Thrusts, 2);
  EXPECT_EQ(s.i_Num_User_Points[1], 3);
  // EI = M / curvature; the origin takes the stiffness of the second point.
  Expect_Near_Rel(s.User_EI[1][1], 1.0e7, "EI 1");
  Expect_Near_Rel(s.User_EI[1][2], 1.0e7, "EI 2");
  Expect_Near_Rel(s.User_EI[1][3], 3.75e6, "EI 3");
  Expect_Near_Rel(s.User_Thrust[2], 100000.0, "thrust 2 (not converted)");
  Expect_Near_Rel(s.User_EI[2][1], 1.0e7, "table 2 EI");
  Expect_Near_Rel(Prof().Width[1], 30.0, "width");
}

// Each section adds a top and a bottom profile point, so the boundary at 30 ft appears twice, at
// points 2 and 3, and the pile length is the sum of the section lengths.
void Check_Two_Sections() {
  EXPECT_EQ(Pile_Sections.i_Num_Sections, 2);
  EXPECT_EQ(Prof().i_Num_Section_Points, 4);
  Expect_Near_Rel(Pile_Sections.PileLength, 50.0, "30 + 20 ft");
  const double depths[5] = {0, 0.0, 30.0, 30.0, 50.0};
  for (int j = 1; j <= 4; ++j) Expect_Near_Rel(Prof().Depth[j], depths[j], "profile depth");
  // Section 1 gives a moment-EI table, the reverse of the user-curvature case, so the reader
  // derives curvature as M / EI.
  EXPECT_EQ(Sec(1).b_User_MEI, -1);
  // Moment 1000 and EI 2.0e6 give curvature 5.0e-4; the origin keeps 0.
  Expect_Near_Rel(Sec(1).User_Curvature[1][2], 5.0e-4, "curvature");
  Expect_Near_Rel(Sec(1).User_Curvature[1][1], 0.0, "origin curvature");
  EXPECT_EQ(Sec(2).b_Tapered, 0);
  Expect_Near_Rel(Sec(2).SectionTopDepth, 30.0, "section 2 top");
  Expect_Near_Rel(Sec(2).SectionBottomDepth, 50.0, "section 2 bottom");
  Expect_Near_Rel(Prof().Width[3], 12.0, "section 2 width");
  Expect_Near_Rel(Prof().Inertia[4], 2744.0, "section 2 inertia");
}

// Adds gtest value parameters to the reader fixture, which writes each text to a temporary
// directory and opens the report and message files for every Read.
class Section_Fixtures : public Section_Reader, public ::testing::WithParamInterface<Fixture_Case> {};

TEST_P(Section_Fixtures, StoresTheValuesTheAnalysisReads) {
  const Fixture_Case& c = GetParam();
  // ASSERT stops the test on a nonzero status and prints the report, so the check never runs on
  // tables left by a failed read.
  ASSERT_EQ(Read(Fixture_Text(std::string("sections/") + c.file), c.units), 0) << Report();
  c.check();
}

INSTANTIATE_TEST_SUITE_P(
    Families, Section_Fixtures,
    ::testing::Values(Fixture_Case{"ElasticTapered", "elastic_tapered.dat", 1, Check_Elastic_Tapered},
                      Fixture_Case{"ElasticPlasticHPile", "elastic_plastic_hpile.dat", 1, Check_Hpile},
                      Fixture_Case{"DrilledShaftCage", "drilled_shaft.dat", 1, Check_Drilled_Shaft},
                      Fixture_Case{"PrestressedSquare", "prestressed_square.dat", 1, Check_Prestressed_Square},
                      Fixture_Case{"SteelPipeSI", "steel_pipe_si.dat", 2, Check_Steel_Pipe_Si},
                      Fixture_Case{"CasingVoidCore", "casing_void_core.dat", 1, Check_Casing_Void_Core},
                      Fixture_Case{"UserCurvatureTables", "user_bending_curvature.dat", 1, Check_User_Curvature},
                      Fixture_Case{"TwoSections", "two_sections.dat", 1, Check_Two_Sections}),
    [](const ::testing::TestParamInfo<Fixture_Case>& info) { return std::string(info.param.name); });

// Each Read reopens the message file, so each expected list holds that read's lines only. Section
// 1 of the two-section fixture writes only the general line, while section 2 adds its elastic
// line.
TEST_F(Section_Reader, ProgressLinesNameEverySectionAndSubReader) {
  ASSERT_EQ(Read(Fixture_Text("sections/two_sections.dat")), 0);
  const auto lines = Message_Lines();
  const std::vector<std::string> expected = {"Reading section properties for Section 1",
                                             "Reading section properties for Section 2",
                                             "Reading elastic section properties for Section 2"};
  EXPECT_EQ(lines, expected);
  ASSERT_EQ(Read(Fixture_Text("sections/drilled_shaft.dat")), 0);
  const std::vector<std::string> shaft = {"Reading section properties for Section 1",
                                          "Reading concrete property data for Section 1",
                                          "Reading rebar property data for Section 1"};
  EXPECT_EQ(Message_Lines(), shaft);
  ASSERT_EQ(Read(Fixture_Text("sections/elastic_plastic_hpile.dat")), 0);
  EXPECT_EQ(Message_Lines().back(), "Reading elastic-plastic section properties for Section 1");
  ASSERT_EQ(Read(Fixture_Text("sections/prestressed_square.dat")), 0);
  EXPECT_EQ(Message_Lines().back(), "Reading prestressing strand data for Section 1");
}

// SI input in millimetres: the diameter 600, the aggregate 19 and the strand coordinates 150 and
// -75 are stored in metres. Strand sizes take the catalogue's inches times 0.0254.
TEST_F(Section_Reader, SiManualStrandsAndBarsAreConvertedFromMillimetres) {
  const char* text =
      "1\n1\n5\n12.0\n0.0\n600.0\n40000.0\n19.0\n"
      "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "Manually-positioned strands\n1\n2\n1000.0\n0.2\n"
      "1, 3, 150.0, -75.0\n2, 6, -150.0, 75.0\n";
  ASSERT_EQ(Read(text, i_Units_SI), 0) << Report();
  const Pile_Section& s = Sec(1);
  Expect_Near_Rel(s.SectionDiameter, 0.6, "diameter");
  Expect_Near_Rel(s.AggregateSize, 0.019, "aggregate");
  Expect_Near_Rel(s.Bar_X[1], 0.15, "x");
  Expect_Near_Rel(s.Bar_Y[1], -0.075, "y");
  // PCI 270 size 3: 0.5 in = 0.0127 m; size 6: 0.6 in.
  Expect_Near_Rel(s.Bar_Diameter[1], 0.0127, "d1");
  Expect_Near_Rel(s.Bar_Area[1], 0.153 * 0.0254 * 0.0254, "a1");
  Expect_Near_Rel(s.Bar_Diameter[2], 0.01524, "d2");
  Expect_Near_Rel(s.StrandModulus, 193053204.0, "SI strand modulus as stored");
  EXPECT_EQ(s.i_Strand_Sizes[2], 6);
}

// The text holds two sections: a type 0 concrete section that ends at its No rebar line, then an
// H-pile of type 11 shape 4 that starts at the 2.
TEST_F(Section_Reader, NoRebarReadsNoSecondLine) {
  // "No rebar" ends the rebar lines: the next line is the next section's number.
  const char* text =
      "2\n1\n0\n10.0\n0.0\n24.0\n18.0\n4000.0\n0.75\n"
      "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "No rebar\n2\n11\n10.0\n4\n29000000.0\n14.585\n13.61\n0.505\n0.505\n21.4\n729.0\n";
  ASSERT_EQ(Read(text), 0) << Report();
  EXPECT_EQ(Sec(1).i_Num_Bars, 0);
  Expect_Near_Rel(Sec(1).SectionDiameter, 24.0, "type 0 diameter is the depth");
  Expect_Near_Rel(Prof().Width[1], 18.0, "type 0 faces the soil with its width");
  Expect_Near_Rel(Prof().Width[3], 14.585, "strong-axis H faces the soil with its flange");
}

}  // namespace
}  // namespace nelvo::test
