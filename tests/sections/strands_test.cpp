// Strand catalogue, strand report, and axial and tensile capacities against
// hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "section/strands.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// A label with the rest of its line starting at column 56.
std::string At56(const std::string& label, const std::string& rest) {
  // Pads the label to 55 characters, so labels must be at most 55 long, and the rest of the line
  // starts at column 56 as in the report lines tested here.
  return label + std::string(55 - label.size(), ' ') + rest;
}

// Each test starts with error 0, section 1, US units and an open report. Tests write straight into
// the global section and work tables, which keep their contents from one test to the next.
class Strands : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Run_State.i_Error_Number = 0;
    Run_State.i_Section = 1;
    Run_Options.IUNITS = 1;
    Report_File().Open("out.lp9o", '.');
  }
  // Units go back to 1 because some tests switch to SI and Run_Options is global.
  void TearDown() override {
    Close_Output_Files();
    Run_Options.IUNITS = 1;
    Run_Dir::TearDown();
  }
  // Closes the file before reading it back, so it holds everything written so far.
  std::vector<std::string> Closed_Report_Lines() {
    Close_Output_Files();
    return Report_Lines();
  }
  Pile_Section& sec = Pile_Sections.Section[1];
};

// The arguments are the strand slot, the type and the size code. Type 1 size 3 gives 0.5 in and
// 0.153 sq. in. Under SI, the type 3 size 2 bar takes 1.0 in x 0.0254 and 0.785 sq. in. x
// 0.0254^2, while fpu keeps 145000.
TEST_F(Strands, CatalogueUsAndSi) {
  Set_Strand_Properties(4, 1, 3);
  EXPECT_DOUBLE_EQ(sec.Bar_Diameter[4], 0.5);
  EXPECT_DOUBLE_EQ(sec.Bar_Area[4], 0.153);
  EXPECT_DOUBLE_EQ(sec.StrandFpu, 270000.0);
  EXPECT_DOUBLE_EQ(sec.StrandModulus, 28000.0);

  Run_Options.IUNITS = 2;
  Set_Strand_Properties(5, 3, 2);  // smooth 145 ksi bar, 1.0 in
  EXPECT_NEAR(sec.Bar_Diameter[5], 0.0254, 1e-15);
  EXPECT_NEAR(sec.Bar_Area[5], 0.785 * 0.0254 * 0.0254, 1e-15);
  EXPECT_DOUBLE_EQ(sec.StrandFpu, 145000.0);
  EXPECT_DOUBLE_EQ(sec.StrandModulus, 199947761.3);  // stored value, not 29000 ksi converted
}

// For type 5 the strength follows the size code: 157000 for size 0, and 160000 for size 4, which
// also sets an area of 1.25.
TEST_F(Strands, DeformedBarsTakeTheirStrengthFromTheSize) {
  Set_Strand_Properties(1, 5, 0);
  EXPECT_DOUBLE_EQ(sec.StrandFpu, 157000.0);
  Set_Strand_Properties(2, 5, 4);
  EXPECT_DOUBLE_EQ(sec.StrandFpu, 160000.0);
  EXPECT_DOUBLE_EQ(sec.Bar_Area[2], 1.25);
}

// Size 9 is not in the type 2 catalogue, and type 6 is not a known type.
TEST_F(Strands, UnknownSizeLeavesTheStrandUnchangedInBothUnitSystems) {
  Run_Options.IUNITS = 2;
  sec.Bar_Diameter[7] = 0.0127;
  sec.Bar_Area[7] = 0.0001;
  sec.StrandFpu = 1.0;
  Set_Strand_Properties(7, 2, 9);
  // The type's strength and modulus are set; the strand keeps its values unscaled.
  EXPECT_DOUBLE_EQ(sec.StrandFpu, 300000.0);
  EXPECT_DOUBLE_EQ(sec.Bar_Diameter[7], 0.0127);
  EXPECT_DOUBLE_EQ(sec.Bar_Area[7], 0.0001);
  sec.StrandFpu = 1.0;
  Set_Strand_Properties(7, 6, 0);  // unknown type: nothing at all
  EXPECT_DOUBLE_EQ(sec.StrandFpu, 1.0);
}

// Besides writing the report block, the call fills the work table: steel law 5, SecFy as fpu/1000
// (270000 gives 270) and one bar per strand. The unit labels are set first because the block
// prints them.
TEST_F(Strands, StrandDetailsBlock) {
  Set_Unit_Labels(1);
  sec.i_Strand_Type = 1;
  sec.i_Num_Strands = 2;
  sec.b_Autoposition_Strands = -1;
  sec.StrandFpu = 270000.0;
  sec.StrandModulus = 28000.0;
  sec.StrandArea = 0.153;
  sec.StrandCover = 2.0;
  sec.PrestressForce = 300000.0;
  sec.Bar_Diameter[1] = sec.Bar_Diameter[2] = 0.5;
  sec.Bar_X[1] = -9.75;
  sec.Bar_X[2] = 9.75;
  sec.Bar_Y[1] = sec.Bar_Y[2] = -9.75;
  Section_Work.SecLblStress = "ksi     ";
  Section_Work.SecLblArea = "sq. in. ";
  Section_Work.SecLblLen = "in      ";
  Write_Strand_Details();
  EXPECT_EQ(Section_Work.i_Steel_Law, 5);
  EXPECT_DOUBLE_EQ(Section_Work.SecFy, 270.0);
  EXPECT_EQ(Section_Work.i_Num_Bars, 2);
  const std::vector<std::string> expected = {
      "",
      "Prestressing Strand Details:",
      "----------------------------",
      "",
      At56("Strand Type", "=    PCI 270"),
      At56("Yield Stress, fpu", "=       270. ksi"),
      "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
      "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
      At56("Number of Reinforcing Strands", "=          2"),
      At56("Cross-sectional Area of Single Strand", "=      0.153 sq. in."),
      At56("Concrete Cover Thickness Over Strands", "=      2.000 in"),
      "",
      "Prestressing Strand Geometry:",
      "-----------------------------",
      "",
      "Strand     Diameter       Area            X             Y",
      "  No." + std::string(6, ' ') + "in" + std::string(15, ' ') + "sq. in" + std::string(8, ' ') + "in" +
          std::string(12, ' ') + "in",
      "------    ---------    ----------    ----------    ----------",
      "   1         0.500         0.153        -9.750        -9.750",
      "   2         0.500         0.153         9.750        -9.750"};
  EXPECT_EQ(Closed_Report_Lines(), expected);
}

TEST_F(Strands, DrilledShaftAxialAndTensileCapacities) {
  // D = 36 in, 12 bars of 1.0 sq. in., f'c = 4 ksi, fy = 60 ksi.
  Section_Work_Table& w = Section_Work;
  w.i_Composition = 3;
  w.i_Steel_Law = 2;
  w.SecDepth = 36.0;
  w.SecFc = 4.0;
  w.SecFy = 60.0;
  w.SecEs = 29000.0;
  w.i_Num_Bars = 12;
  for (int i = 1; i <= 12; ++i) w.BarArea[i] = 1.0;
  w.SecLblForce = "kips    ";
  // Pn = 0.85 x 4 x (1017.876 - 12) + 60 x 12 = 3419.978 + 720 = 4139.978, and tension is -fy As =
  // -720. Cracking uses eps0 = 1.7 f'c / Ec and P = (Es As + Ec Ac) x eps_crack.
  Compute_Axial_Structural_Capacities();
  Compute_Tensile_Capacities();
  // 0.85 x 4 x (pi/4 x 1296 - 12) + 60 x 12
  EXPECT_NEAR(w.Pn_Axial, 4139.978467194516, 1e-9);
  EXPECT_DOUBLE_EQ(w.AsTotal, 12.0);
  EXPECT_DOUBLE_EQ(w.Nt_Tension, -720.0);
  // -7.5 sqrt(4000 psi) and 57000 sqrt(4000 psi), in ksi.
  EXPECT_NEAR(w.FrConcrete, -0.4743416490252569, 1e-12);
  EXPECT_NEAR(w.EcConcrete, 3604.9965325919525, 1e-9);
  const double eps0 = 1.7 * 4.0 / 3604.9965325919525;
  const double eps_crack = -eps0 * (1.0 - std::sqrt(1.0 - 0.4743416490252569 / 4.0));
  EXPECT_NEAR(w.EpsCrack, eps_crack, 1e-15);
  EXPECT_NEAR(w.P_Cracking, (29000.0 * 12.0 + 3604.9965325919525 * (0.7853981633974483 * 1296.0 - 12.0)) * eps_crack,
              1e-9);
  const auto lines = Closed_Report_Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "Axial Structural Capacities:");
  EXPECT_EQ(lines[4], At56("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "=     4139.978 kips    "));
  EXPECT_EQ(lines[6], At56("Nominal Axial Tensile Capacity", "=     -720.000 kips    "));
  EXPECT_EQ(lines[7], "");
}

TEST_F(Strands, SteelPipeWritesOnlyTheTensileLine) {
  Section_Work_Table& w = Section_Work;
  w.i_Composition = 9;
  w.SecDepth = 24.0;
  w.CasingThick = 0.5;
  w.CasingFy = 36.0;
  w.SecFc = 0.0;
  w.SecLblForce = "kips    ";
  Compute_Axial_Structural_Capacities();
  Compute_Tensile_Capacities();
  const double steel = 0.7853981633974483 * (24.0 * 24.0 - 23.0 * 23.0);
  EXPECT_NEAR(w.Pn_Axial, 36.0 * steel, 1e-9);
  EXPECT_NEAR(w.Nt_Tension, -36.0 * steel, 1e-9);
  EXPECT_EQ(w.P_Cracking, 0.0);
  const auto lines = Closed_Report_Lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[4].substr(0, 38), "Nom. Axial Structural Capacity = Fy As");
  EXPECT_EQ(lines[5].substr(0, 30), "Nominal Axial Tensile Capacity");
}

}  // namespace
}  // namespace nelvo::test
