// Line shapes shared by the blocks of the input echo.
#include "report/echo_lines.h"

#include <climits>
#include <cmath>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"

namespace nelvo {

// Implements the shared echo line shapes. Truncated turns a real into an int for integer fields.
// The three Echo_ writers put a label, then a tab to column 56, then "= " or a fixed text, so
// every block lines up its values. Echo_Value_Line leaves the line open for Write_Number and then
// closes it, with or without the unit.
int Truncated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

void Echo_Value_Line(std::string_view label, double value, std::string_view unit) {
  Line(Report_File()).A(label).T(56).A("= ").open();
  Write_Number(value, 12);
  if (unit.empty())
    End_Report_Line();
  else
    Line(Report_File()).A(" ").A(unit).end();
}

void Echo_Integer_Line(std::string_view label, int value) {
  Line(Report_File()).A(label).T(56).A("= ").I(value, 12).end();
}

void Echo_Text_Line(std::string_view label, std::string_view text) {
  Line(Report_File()).A(label).T(56).A(text).end();
}

}  // namespace nelvo
