// Unit_Labels: the unit texts of the run, fixed-width cells filled by
// Set_Unit_Labels and read by every report writer that prints a unit.
#pragma once

#include <string>

namespace nelvo {

struct Unit_Labels_Table {
  std::string UnitLblSlash = " ";       // 1
  std::string UnitLblDash = " ";        // 1
  std::string UnitLblSq = " ";          // 1
  std::string UnitLblCube = " ";        // 1
  std::string UnitLblFourth = " ";      // 1
  std::string UnitLblPow = "  ";        // 2
  std::string UnitLblFt = "  ";         // 2
  std::string UnitLblIn = "  ";         // 2
  std::string UnitLblLen = "   ";       // 3
  std::string UnitLblForce = "   ";     // 3
  std::string UnitLblStress = "    ";   // 4
  std::string UnitLblSoilStress = "    ";  // 4
  std::string UnitLblLineLoad = "     ";   // 5
  std::string UnitLblUnitWt = "     ";     // 5
  std::string UnitLblSubgrade = "     ";   // 5
  std::string UnitLblMoment = "     ";     // 5
  std::string UnitLblMoment8 = "        ";  // 8
  std::string UnitLblEI = "        ";       // 8

  bool operator==(const Unit_Labels_Table&) const = default;
};
extern Unit_Labels_Table Unit_Labels;

void Set_Unit_Labels(int unit_system);

}  // namespace nelvo
