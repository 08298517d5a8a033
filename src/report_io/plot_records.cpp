// Plot-file records (placeholder until the full forms land).
#include "report_io/plot_records.h"

#include "report_io/files.h"

namespace nelvo {
Plot_Record& Plot_Record::Int(int v) { fields_ += std::to_string(v); return *this; }
Plot_Record& Plot_Record::Real(double v) { fields_ += std::to_string(v); return *this; }
Plot_Record& Plot_Record::Zero_Count() { fields_ += "    0"; return *this; }
Plot_Record& Plot_Record::Gap10() { fields_ += std::string(10, ' '); return *this; }
void Plot_Record::Label(std::string_view label) { fields_.resize(104, ' '); Plot_File().Write_Line(fields_ + std::string(label)); }
void Plot_Record::Label_Direct(std::string_view label) { Plot_File().Write_Line(fields_ + std::string(label)); }
std::string_view Unit_Variant(int iunits, std::string_view us, std::string_view si) { return iunits == 1 ? us : si; }
}  // namespace nelvo
