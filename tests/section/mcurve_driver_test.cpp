// The section driver's set-up of prestressed sections: the model each shape
// becomes (solid rectangle, circle, polygon, with or without a void), the
// polygon outlines, the equal stiffness of their first two (elastic) points,
// and the axial capacity stored for the buckling analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mcurve_input.h"
#include "report_io/unit_labels.h"
#include "tables/mei_tables.h"
#include "tables/pile_sections.h"
#include "tables/section_work.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using MC_Driver = Run_Dir;

// Concrete of 6000 psi and eight 0.5 in strands of 270 ksi (0.153 sq. in.) on
// a circle with 2 in cover, 200 kips of prestress with a loss of 0.2.
const char* kPrestressedMaterials =
    "6000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Autoposition strands\n1\n3\n8\n200000.0\n0.2\n2.0\n0\n";

struct Shape_Case {
  const char* name;
  std::string dimensions;  // section type line onwards, without the materials
  int composition;
  int inner;             // number of voids
  double first_x, first_y;  // first outline vertex of a polygon
};

TEST_F(MC_Driver, PrestressedShapesBecomeTheirSliceModels) {
  const std::vector<Shape_Case> cases = {
      {"square without chamfer", "7\n40.0\n0.0\n14.0\n0.0\n", 1, 0, 0.0, 0.0},
      {"chamfered square", "7\n40.0\n0.0\n14.0\n1.0\n", 10, 0, 6.0, -7.0},
      {"hollow chamfered square", "8\n40.0\n0.0\n16.0\n6.0\n1.0\n", 11, 1, 7.0, -8.0},
      {"octagon", "9\n40.0\n0.0\n10.0\n", 10, 0, 2.071, -5.0},
      {"hollow octagon", "10\n40.0\n0.0\n16.0\n6.0\n", 11, 1, 0.2071 * 16.0, -8.0},
      {"circle", "5\n40.0\n0.0\n14.0\n", 3, 0, 0.0, 0.0},
      {"hollow circle", "6\n40.0\n0.0\n16.0\n6.0\n", 5, 1, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    MC_Input in;
    in.sections = std::string("1\n1\n") + c.dimensions + kPrestressedMaterials;
    in.thrusts = {0.0};
    ASSERT_EQ(Run(in.Text()), 0) << c.name;
    const auto& w = Section_Work;
    EXPECT_EQ(w.i_Composition, c.composition) << c.name;
    EXPECT_EQ(w.i_Steel_Law, 5) << c.name;  // the 270 ksi strand
    if (c.composition == 10 || c.composition == 11) {
      ASSERT_EQ(w.i_Num_Outline_Pts, 8) << c.name;
      // Counter-clockwise from the bottom edge: (b, -a), (a, -b), (a, b), (b, a), ...
      EXPECT_NEAR(w.OutlineX[1], c.first_x, 1e-12) << c.name;
      EXPECT_NEAR(w.OutlineY[1], c.first_y, 1e-12) << c.name;
      EXPECT_NEAR(w.OutlineX[2], -c.first_y, 1e-12) << c.name;
      EXPECT_NEAR(w.OutlineY[2], -c.first_x, 1e-12) << c.name;
      EXPECT_NEAR(w.OutlineX[8], -c.first_x, 1e-12) << c.name;
      EXPECT_NEAR(w.OutlineY[8], c.first_y, 1e-12) << c.name;
    }
    EXPECT_EQ(w.i_Num_Inner, c.inner) << c.name;
    if (c.inner == 1) {
      EXPECT_EQ(w.InnerDiam, 6.0) << c.name;
      EXPECT_EQ(w.CoreThick, 0.0) << c.name;
    }
    // Bending starts from zero moment: the first two points, both elastic,
    // have the same stiffness. Strands sliced off their centres would add a
    // moment at zero curvature and make the first point's EI differ.
    const double ei1 = MEI_Tables.EI_Table[1][1][1], ei2 = MEI_Tables.EI_Table[1][1][2];
    EXPECT_NEAR(ei1, ei2, 1e-3 * ei2) << c.name;
    // The prestress routine's capacity, in pounds, for the buckling analysis.
    EXPECT_DOUBLE_EQ(Pile_Sections.Section[1].Axial_Capacity, 1000.0 * w.Pn_Axial) << c.name;
    EXPECT_GT(w.Pn_Axial, 0.0) << c.name;
  }
}

TEST_F(MC_Driver, SquarePrestressedPileStoresItsPciAxialCapacity) {
  // 14 in square, f'c 6 ksi, eight 0.153 sq. in. strands, 200 kips less 20 %:
  // Pn = (0.85 f'c - 0.60 f_pc) Ag = 902.997 kips.
  MC_Input in;
  in.sections = std::string("1\n1\n7\n40.0\n0.0\n14.0\n0.0\n") + kPrestressedMaterials;
  in.thrusts = {0.0};
  ASSERT_EQ(Run(in.Text()), 0);
  EXPECT_NEAR(Pile_Sections.Section[1].Axial_Capacity, 902997.0, 1.0);
  // After the section analysis of a US run the moment label reads in kip-in.
  EXPECT_EQ(Unit_Labels.UnitLblMoment8, "in-kip  ");
  EXPECT_EQ(Section_Work.SecLblForce, "kips    ");
}

TEST_F(MC_Driver, ConcreteAndPipeSectionsStoreTheirNominalAxialCapacity) {
  struct Case {
    const char* name;
    std::string sections;
    double capacity_lb;
  };
  const double pi = 3.141592653589793;
  const std::vector<Case> cases = {
      // 0.85 f'c (Ag - As) + fy As
      {"rectangle", kRectangleUS, 1000.0 * (0.85 * 4.0 * (288.0 - 3.0) + 60.0 * 3.0)},
      {"drilled shaft", "1\n" + Drilled_Shaft_Section(1),
       1000.0 * (0.85 * 4.0 * (pi / 4.0 * 900.0 - 8 * 0.79) + 60.0 * 8 * 0.79)},
      // Fy A of the pipe wall
      {"steel pipe", kPipeUS, 1000.0 * 36.0 * pi / 4.0 * (576.0 - 529.0)},
  };
  for (const auto& c : cases) {
    MC_Input in;
    in.sections = c.sections;
    in.thrusts = {0.0};
    ASSERT_EQ(Run(in.Text()), 0) << c.name;
    EXPECT_NEAR(Pile_Sections.Section[1].Axial_Capacity, c.capacity_lb, 1e-9 * c.capacity_lb) << c.name;
  }
}

TEST_F(MC_Driver, EdgeToEdgeSpacingOfACircularCage) {
  // Eight 1 in bars on a circle of radius (30 - 1)/2 - 3 = 11.5 in: clear
  // spacing 2 (11.5) sin(pi/8) - 1 = 7.8017 in. A single bar has no neighbour,
  // so no spacing line is written (it used to read an empty slot: -1.0 in).
  const struct {
    int bars;
    bool has_line;
    double spacing_in;
  } cases[] = {{8, true, 2.0 * 11.5 * std::sin(3.141592653589793 / 8.0) - 1.0}, {1, false, 0.0}};
  for (const auto& c : cases) {
    std::string section = Drilled_Shaft_Section(1);
    const std::string eight = "29000000.0\n8\n";
    section.replace(section.find(eight), eight.size(), "29000000.0\n" + std::to_string(c.bars) + "\n");
    MC_Input in;
    in.sections = "1\n" + section;
    in.thrusts = {0.0};
    ASSERT_EQ(Run(in.Text()), 0) << c.bars;
    const std::string report = Report();
    const size_t at = report.find("Edge-to-Edge Bar Spacing");
    EXPECT_EQ(at != std::string::npos, c.has_line) << c.bars;
    if (at != std::string::npos) {
      const size_t eq = report.find('=', at);
      EXPECT_NEAR(std::stod(report.substr(eq + 1, 14)), c.spacing_in, 1e-4) << c.bars;
    }
    EXPECT_EQ(report.find("Ratio of Bar Spacing to Aggregate Size") != std::string::npos, c.has_line);
  }
}

}  // namespace
}  // namespace nelvo::test
