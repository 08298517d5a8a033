// Plot-file records: value fields from column 1 (I5 integers, ES15.7 reals, the
// constant "    0", 10-blank gaps), then the label from column 105. The plot
// file always uses the decimal point.
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

class Plot_Record {
 public:
  Plot_Record();
  Plot_Record& Int(int value);
  Plot_Record& Real(double value);
  Plot_Record& Zero_Count();  // the constant field "    0"
  Plot_Record& Gap10();
  // Pads to column 105, writes the label and ends the record.
  void Label(std::string_view label);
  // Writes the label right after the fields (the Line 15 record) and ends it.
  void Label_Direct(std::string_view label);

 private:
  std::string fields_;
};

// Label helper: the US text for IUNITS = 1, the SI text otherwise.
std::string_view Unit_Variant(int iunits, std::string_view us, std::string_view si);

}  // namespace nelvo
