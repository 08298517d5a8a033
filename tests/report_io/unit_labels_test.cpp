// The unit label cells for US customary and SI runs.
#include <gtest/gtest.h>

#include <string>

#include "report_io/unit_labels.h"

namespace nelvo::test {
namespace {

struct Cell_Case {
  std::string Unit_Labels_Table::*cell;
  const char* us;
  const char* si;
};

// Every cell padded with blanks to its width.
const Cell_Case kCells[] = {
    {&Unit_Labels_Table::UnitLblSlash, "/", "/"},
    {&Unit_Labels_Table::UnitLblDash, "-", "-"},
    {&Unit_Labels_Table::UnitLblSq, "2", "2"},
    {&Unit_Labels_Table::UnitLblCube, "3", "3"},
    {&Unit_Labels_Table::UnitLblFourth, "4", "4"},
    {&Unit_Labels_Table::UnitLblPow, "**", "**"},
    {&Unit_Labels_Table::UnitLblFt, "ft", "m "},
    {&Unit_Labels_Table::UnitLblIn, "in", "mm"},
    {&Unit_Labels_Table::UnitLblLen, "in ", "m  "},
    {&Unit_Labels_Table::UnitLblForce, "lbs", "kN "},
    {&Unit_Labels_Table::UnitLblStress, "psi ", "kPa "},
    {&Unit_Labels_Table::UnitLblSoilStress, "psf ", "kPa "},
    {&Unit_Labels_Table::UnitLblLineLoad, "lb/in", "kN/m "},
    {&Unit_Labels_Table::UnitLblUnitWt, "pcf  ", "kN/m3"},
    {&Unit_Labels_Table::UnitLblSubgrade, "pci  ", "kN/m3"},
    {&Unit_Labels_Table::UnitLblMoment, "in-lb", "kN-m "},
    {&Unit_Labels_Table::UnitLblMoment8, "in-lb   ", "kN-m    "},
};

TEST(Unit_Labels, CellsForEachUnitSystem) {
  Set_Unit_Labels(1);
  for (const Cell_Case& c : kCells) EXPECT_EQ(Unit_Labels.*c.cell, c.us);
  Set_Unit_Labels(2);
  for (const Cell_Case& c : kCells) EXPECT_EQ(Unit_Labels.*c.cell, c.si);
  // Another unit system (no unit line read) leaves the unit cells as they were.
  Set_Unit_Labels(0);
  for (const Cell_Case& c : kCells) EXPECT_EQ(Unit_Labels.*c.cell, c.si);
}

TEST(Unit_Labels, BendingStiffnessCellIsLeftToTheSectionAnalysis) {
  Unit_Labels.UnitLblEI = "kip-in^2";
  Set_Unit_Labels(2);
  EXPECT_EQ(Unit_Labels.UnitLblEI, "kip-in^2");
}

}  // namespace
}  // namespace nelvo::test
