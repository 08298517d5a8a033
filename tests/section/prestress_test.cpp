// Prestress losses and initial strains of a square prestressed pile worked by
// hand, its report block, the SI form of the same pile, and runtime errors 14
// and 15.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_io/unit_labels.h"
#include "section/slices.h"
#include "section_fixture.h"

namespace nelvo::test {
namespace {

// Pads the label with blanks to 55 characters so that the rest starts in column 56, as the report
// writes these lines; "Fraction of Loss of Prestress" (29 characters) gets 26 blanks.
std::string At56(const std::string& label, const std::string& rest) {
  return label + std::string(55 - label.size(), ' ') + rest;
}

using Prestress = Section_Fixture;

TEST_F(Prestress, SquarePileWorkedByHand) {
  // The three arguments scale the pile's lengths, stresses and areas; 1.0 each gives the pile in
  // US units (in, ksi, sq. in.).
  Square_Prestressed_Pile(1.0, 1.0, 1.0);
  Section_Work.PrestressInit = 200000.0;  // pounds
  Initialize_EI_Vars(0.0, 2, 1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto& w = Section_Work;
  // The expected values trace by hand: Ac = 196 - 1.224 = 194.776 sq. in., f_pc = 160 / 194.776 =
  // 0.821 ksi, steel stress -160 / 1.224 = -130.719 ksi, concrete strain 0.821 / 4415.201 =
  // 0.000186.
  EXPECT_NEAR(w.AsPrestress, 1.224, 1e-12);
  EXPECT_NEAR(w.EcConcrete, 4415.201, 5e-4);
  EXPECT_NEAR(w.EpsCrack, -0.0000604397, 5e-11);
  EXPECT_NEAR(w.Conc_Init_Strain, 0.0001860519, 5e-11);
  EXPECT_NEAR(w.Steel_Init_Strain, -0.0046685341, 5e-11);
  EXPECT_NEAR(w.P_Cracking, -214.048, 5e-4);
  // Pn / Ag = 902.997 / 196 = 4.607 ksi = 0.85 (6) - 0.60 (0.821), and Nt = -1.224 x 270 = -330.48
  // kips.
  EXPECT_NEAR(w.Pn_Axial, 902.997, 5e-4);
  EXPECT_NEAR(w.Nt_Tension, -330.480, 5e-4);
  // Initialisation leaves the curve's point counter at its first point.
  EXPECT_EQ(MC_Work.i_MC_Point, 1);

  // These are the lines closed into the report after both builds, so the second call below must
  // add nothing to them.
  const std::vector<std::string> expected = {
      "",
      "Computation of Loss of Prestress:",
      "---------------------------------",
      "",
      At56("Initial Prestressing Force", "=      200.000 kips    "),
      At56("Fraction of Loss of Prestress", "=        0.200"),
      At56("Effective Prestressing Force After Losses", "=      160.000 kips    "),
      At56("Area of Concrete, Ac      ", "=      194.776 sq.in      "),
      At56("Area of Steel, As         ", "=        1.224 sq.in      "),
      At56("Stress in Concrete After Losses, f_pc", "=        0.821 ksi"),
      At56("Stress in Steel After Losses", "=     -130.719 ksi"),
      At56("Compressive Strain in Concrete After Losses", "=    0.0001861"),
      At56("Tensile Strain in Steel After Losses", "=   -0.0046685"),
      At56("Axial Tension Load for Cracking of Concrete", "=     -214.048 kips"),
      "",
      "Estimated Structural Capacities Computed Using PCI Equations:",
      "-------------------------------------------------------------",
      "",
      At56("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "=      902.997 kips    "),
      At56("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "=      344.609 kips    "),
      At56("Axial Capacity in Tension, Nt = As fpu", "=     -330.480 kips    "),
      At56("Nom. Moment Capacity, Mn = 0.37 D As fpu", "=     1711.886 in-kip"),
      "",
      "Note:  The estimate of nominal moment capacity is based on equations that    ",
      "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
      "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
      "zero. When input values for these factors are different, the estimated value ",
      "of nominal moment capacity will differ from the capacity computed by Nelvo   ",
      "and should be considered only as an approximate check.",
      "",
  };
  // A second build for another thrust recomputes the values but writes no block.
  Section_Work.Steel_Init_Strain = -0.001;
  Initialize_EI_Vars(0.0, 2, 1);
  EXPECT_NEAR(Section_Work.Steel_Init_Strain, -0.0046685341, 5e-11);
  EXPECT_EQ(Closed_Report_Lines(), expected);
}

TEST_F(Prestress, OctagonalPileUsesItsOwnMomentCoefficient) {
  Square_Prestressed_Pile(1.0, 1.0, 1.0);
  // Only the section type changes; the moment coefficient falls from 0.37 to 0.32, so Mn scales to
  // 1711.886 x 0.32 / 0.37 = 1480.550 in-kip.
  Pile_Sections.Section[1].i_Section_Type = i_Sec_Octagonal_Prestressed;  // same kind code 8
  Section_Work.PrestressInit = 200000.0;
  Initialize_EI_Vars(0.0, 2, 1);
  const auto lines = Closed_Report_Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      At56("Nom. Moment Capacity, Mn = 0.32 D As fpu", "=     1480.550 in-kip")),
            lines.end());
}

TEST_F(Prestress, SiPileGivesTheSameStrainsWithoutTheFactor1000) {
  Square_Prestressed_Pile(1.0, 1.0, 1.0);
  Section_Work.PrestressInit = 200000.0;
  Initialize_EI_Vars(0.0, 2, 1);
  const double eps_c_us = Section_Work.Conc_Init_Strain;
  const double eps_s_us = Section_Work.Steel_Init_Strain;
  const double pn_us = Section_Work.Pn_Axial;

  // Resets the whole work table so nothing from the US build carries into the SI build.
  Section_Work = Section_Work_Table{};
  Run_Options.IUNITS = 2;
  const double kpa = 6894.757291, lb_to_kn = 0.00444822162;
  // Lengths, stresses and areas are scaled to SI; strains are ratios of stress to modulus, so they
  // must match the US run.
  Square_Prestressed_Pile(0.0254, kpa, 0.0254 * 0.0254);
  Section_Work.PrestressInit = 200000.0 * lb_to_kn;  // kN
  Initialize_EI_Vars(0.0, 2, 1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_NEAR(Section_Work.Conc_Init_Strain, eps_c_us, 1e-7 * eps_c_us);
  // The steel strain is negative, so the tolerance is negated to keep it positive.
  EXPECT_NEAR(Section_Work.Steel_Init_Strain, eps_s_us, -1e-7 * eps_s_us);
  // Each kip is 1000 lb x 0.00444822162 = 4.448 kN, so the SI capacity is the US one times that
  // factor.
  EXPECT_NEAR(Section_Work.Pn_Axial, pn_us * 1000.0 * lb_to_kn, 1e-6 * pn_us * 4.448);
}

TEST_F(Prestress, NoStrandsIsRuntimeError15) {
  Square_Prestressed_Pile(1.0, 1.0, 1.0);
  // With no strands the steel area is zero, and the report treats zero as failing the check, as
  // its "less than 0.0" line with value .00000 shows.
  Section_Work.i_Num_Bars = 0;
  Section_Work.PrestressInit = 200000.0;
  Initialize_EI_Vars(0.0, 2, 1);
  // The error number stored is 200 plus the runtime error number printed in the report.
  EXPECT_EQ(Run_State.i_Error_Number, 215);
  EXPECT_EQ(Section_Work.AsPrestress, 0.0);
  const std::vector<std::string> expected = {
      "**** Runtime Error No. 15 ****",
      "",
      "An error occurred in the computation of stresses due to prestressing.",
      "The computed area of steel in the section is less than 0.0.",
      "The computed value is .00000",
  };
  auto lines = Closed_Report_Lines();
  // Trims the lines to the error block, because a closing line from the run control follows it.
  lines.resize(expected.size());  // the run control's end line follows
  EXPECT_EQ(lines, expected);
}

TEST_F(Prestress, NoConcreteIsRuntimeError14First) {
  Square_Prestressed_Pile(1.0, 1.0, 1.0);
  // A zero width leaves the gross area at zero, so the concrete area is 0 - 1.224 = -1.224, and
  // this check is reported before the steel one.
  Section_Work.SecWidth = 0.0;  // the strands are then all there is
  Section_Work.PrestressInit = 200000.0;
  Initialize_EI_Vars(0.0, 2, 1);
  EXPECT_EQ(Run_State.i_Error_Number, 214);
  const auto lines = Closed_Report_Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "**** Runtime Error No. 14 ****");
  EXPECT_EQ(lines[3], "The computed area of concrete in the section is less than 0.0.");
  EXPECT_EQ(lines[4], "The computed value is -1.22400");
}

TEST_F(Prestress, SectionWithoutPrestressClearsTheInitialStrains) {
  // Nonzero strains are planted so the test can see that a section without prestress sets both of
  // them back to zero.
  Section_Work.Conc_Init_Strain = 0.0002;
  Section_Work.Steel_Init_Strain = -0.005;
  Concrete(4.0);
  Rectangle(12.0, 24.0);
  Initialize_EI_Vars(0.0, 2, 1);
  EXPECT_EQ(Section_Work.Conc_Init_Strain, 0.0);
  EXPECT_EQ(Section_Work.Steel_Init_Strain, 0.0);
}

}  // namespace
}  // namespace nelvo::test
