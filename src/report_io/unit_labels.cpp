// The unit labels of the run: fixed-width cells filled once per run for US
// customary (1) or SI (2) units.
#include "report_io/unit_labels.h"

#include <string_view>

namespace nelvo {

Unit_Labels_Table Unit_Labels;

namespace {

// Stores `text` in a cell, padded with blanks (or cut) to the cell's width.
void Set_Cell(std::string& cell, std::string_view text) {
  const size_t width = cell.size();
  cell.assign(text.substr(0, width));
  cell.resize(width, ' ');
}

}  // namespace

// Cells that do not depend on the unit system are always set. For a unit
// system other than 1 or 2 the unit cells keep what they held. UnitLblEI is
// left to the section analysis, which sets it with UnitLblMoment8 per section.
void Set_Unit_Labels(int unit_system) {
  Unit_Labels_Table& u = Unit_Labels;
  Set_Cell(u.UnitLblSlash, "/");
  Set_Cell(u.UnitLblDash, "-");
  Set_Cell(u.UnitLblSq, "2");
  Set_Cell(u.UnitLblCube, "3");
  Set_Cell(u.UnitLblFourth, "4");
  Set_Cell(u.UnitLblPow, "**");
  if (unit_system != 1 && unit_system != 2) return;
  const bool us = unit_system == 1;
  Set_Cell(u.UnitLblFt, us ? "ft" : "m");
  Set_Cell(u.UnitLblIn, us ? "in" : "mm");
  Set_Cell(u.UnitLblLen, us ? "in" : "m");
  Set_Cell(u.UnitLblForce, us ? "lbs" : "kN");
  Set_Cell(u.UnitLblStress, us ? "psi" : "kPa");
  Set_Cell(u.UnitLblSoilStress, us ? "psf" : "kPa");
  Set_Cell(u.UnitLblLineLoad, us ? "lb/in" : "kN/m");
  Set_Cell(u.UnitLblUnitWt, us ? "pcf" : "kN/m3");
  Set_Cell(u.UnitLblSubgrade, us ? "pci" : "kN/m3");
  Set_Cell(u.UnitLblMoment, us ? "in-lb" : "kN-m");
  Set_Cell(u.UnitLblMoment8, us ? "in-lb" : "kN-m");
}

}  // namespace nelvo
