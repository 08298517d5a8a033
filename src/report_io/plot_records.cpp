// Plot-file records: I5 integers, ES15.7 reals with the decimal point, the
// constant count "    0", 10-blank gaps, and the label from column 105.
#include "report_io/plot_records.h"

#include "report_io/files.h"
#include "report_io/format.h"

namespace nelvo {

namespace {
constexpr size_t kLabelColumn = 105;
}

// Room for the fields and a label: the record is built without growing.
Plot_Record::Plot_Record() { fields_.reserve(kLabelColumn + 95); }

Plot_Record& Plot_Record::Int(int v) {
  Append_I(fields_, v, 5);
  return *this;
}

// The host reads the plot file with the point whatever the report uses.
Plot_Record& Plot_Record::Real(double v) {
  Append_ES(fields_, v, 15, 7, '.');
  return *this;
}

Plot_Record& Plot_Record::Zero_Count() {
  fields_ += "    0";
  return *this;
}

Plot_Record& Plot_Record::Gap10() {
  fields_.append(10, ' ');
  return *this;
}

// Fields wider than the label column push the label right rather than being cut.
void Plot_Record::Label(std::string_view label) {
  if (fields_.size() < kLabelColumn - 1) fields_.resize(kLabelColumn - 1, ' ');
  Label_Direct(label);
}

void Plot_Record::Label_Direct(std::string_view label) {
  fields_.append(label);
  Plot_File().Write_Line(fields_);
  fields_.clear();
}

std::string_view Unit_Variant(int iunits, std::string_view us, std::string_view si) {
  return iunits == 1 ? us : si;
}

}  // namespace nelvo
