// Error-number and warning recording, and the blocks of the engine's own errors.
#include "report_io/errors.h"

#include "report_io/files.h"
#include "report_io/format.h"

namespace nelvo {

std::string Input_Error_Code(int n) { return "INP000" + Fmt_I(n, 2, 2); }
std::string Runtime_Error_Code(int n) { return "RUN000" + Fmt_I(n, 2, 2); }

void Record_Error_Code(std::string_view code, int n) {
  Out_File& report = Report_File();
  // Codes 1 to 199 are input errors and 200 up are runtime errors. A code of 0 or below writes no
  // line but is still stored below.
  if (n >= 1 && n <= 199) {
    report.Blank_Lines(2);
    Line(report).A("Nelvo ended prematurely due to input error number ").A(code, 8).end();
  } else if (n >= 200) {
    report.Blank_Lines(2);
    Line(report).A("Nelvo ended prematurely due to runtime error number ").A(code, 8).end();
  }
  // Code 125 (input error 25) adds a fixed block saying the input file is empty.
  if (n == 125) {
    report.Blank_Lines(1);
    report.Write_Line("**** Input Data Error No. 25 ****");
    report.Blank_Lines(1);
    report.Write_Line("Length of input file is 0 bytes. No analysis can be performed.");
  }
  // Stored after the report lines; this replaces any number recorded earlier.
  Run_State.i_Error_Number = n;
}

void Record_Warning(int code) {
  // Counted on every call, even when the number is out of range and nothing else is recorded.
  ++Run_State.i_Warning_Calls;
  // The sign is dropped only for indexing; the list stores the code as passed.
  int w = code < 0 ? -code : code;
  if (w < 1 || w > kMaxWarningNumber) return;
  int c = Run_State.i_Warning_Count[w];
  // Once a number's count reaches kMaxWarningNumber, its count stops growing and nothing more is
  // stored for it.
  if (c >= kMaxWarningNumber) {
    Run_State.i_Warning_Last_Count = c;
    return;
  }
  ++c;
  Run_State.i_Warning_Count[w] = c;
  Run_State.i_Warning_Last_Count = c;
  // The list slot is that warning number's own count. Any warning occurring for the second time
  // writes slot 2.
  Run_State.i_Warning_List[c] = code;
}

namespace {
// Writes a labelled paragraph: the label padded to 10 columns on the first line,
// continuation lines indented by 10 blanks, broken at blanks before column 80.
void Write_Paragraph(Out_File& f, std::string_view label, std::string_view text) {
  // Seventy characters of text after a 10-character label keep each line within 80 columns.
  constexpr size_t kWidth = 70;
  std::string prefix = std::string(label);
  prefix.resize(10, ' ');
  while (true) {
    std::string_view part = text;
    if (text.size() > kWidth) {
      // The line breaks at the last blank at or before index 70. With no such blank, or only one
      // at index 0, it is cut hard at 70 characters.
      size_t cut = text.rfind(' ', kWidth);
      if (cut == std::string_view::npos || cut == 0) cut = kWidth;
      part = text.substr(0, cut);
      text.remove_prefix(cut);
      while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    } else {
      text = {};
    }
    // An empty text still writes one line holding only the label.
    Line(f).A(prefix).A(part).end();
    prefix = std::string(10, ' ');
    if (text.empty()) break;
  }
}

void Write_Block(Out_File& f, std::string_view heading, std::string_view problem,
                 std::string_view solution) {
  f.Blank_Lines(2);
  f.Write_Line(heading);
  f.Blank_Lines(1);
  Write_Paragraph(f, "Problem:", problem);
  Write_Paragraph(f, "Solution:", solution);
  f.Blank_Lines(1);
}
}  // namespace

// The block goes to the report and the message file before the code is recorded. The "ended
// prematurely" line therefore follows the block in the report only.
void Report_Input_Error(int n, std::string_view problem, std::string_view solution) {
  std::string heading = "**** Input Data Error No. " + Fmt_I(n, 0) + " ****";
  Write_Block(Report_File(), heading, problem, solution);
  Write_Block(Message_File(), heading, problem, solution);
  // Offsetting by 100 puts input errors 1 to 99 into the 101 to 199 input range of
  // Record_Error_Code.
  Record_Error_Code(Input_Error_Code(n), 100 + n);
}

void Report_Runtime_Error(int n, std::string_view problem, std::string_view solution) {
  std::string heading = "**** Runtime Error No. " + Fmt_I(n, 0) + " ****";
  Write_Block(Report_File(), heading, problem, solution);
  Write_Block(Message_File(), heading, problem, solution);
  // Offsetting by 200 makes every runtime error land in the runtime range.
  Record_Error_Code(Runtime_Error_Code(n), 200 + n);
}

}  // namespace nelvo
