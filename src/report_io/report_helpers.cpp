// Report-writing helpers (placeholder until the full forms land).
#include "report_io/report_helpers.h"

#include "report_io/files.h"

namespace nelvo {

std::string Number_Cell(double x, int n, char) { std::string s = std::to_string(x); s.resize(n, ' '); return s; }
void Write_Number(double x, int n) { Report_File().Append(Number_Cell(x, n, Report_File().Decimal())); }
void Write_Integer(int value, int& n) { if (n < 1 || n > 16) n = 10; Report_File().Append(std::to_string(value)); }
void Write_Blanks(int n) { Report_File().Append(std::string(n > 0 ? n : 0, ' ')); }
void Write_Text10(std::string_view t) { Report_File().Append(t); }
void Write_Centered_Text(std::string_view t, int) { Report_File().Append(t); }
void Write_Soil_Model_Heading_1(int) {}
void Write_Soil_Model_Heading_2(int) {}
void End_Report_Line() { Report_File().Close_Line(); }
void Write_Line(std::string_view text) { Report_File().Write_Line(text); }
void Write_Trimmed_Line(std::string_view text) { Report_File().Write_Line(text); }
void Write_Centered_Heading(std::string_view text) { Report_File().Write_Line(text); }

}  // namespace nelvo
