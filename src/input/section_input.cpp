// Reading helpers and error blocks of the section data.
#include "input/section_input.h"

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/input_file.h"
#include "report_io/format.h"
#include "tables/run_options.h"

namespace nelvo::section_input {

bool Si_Run() { return Run_Options.IUNITS == i_Units_SI; }

void Progress(const char* text, int k) { Line(Message_File()).A(text).I(k, 0).end(); }

bool Read_Int(std::string_view what, int& value) { return Read_Values({kSectionKeyword, what}, value); }

bool Read_Real(std::string_view what, double& value) { return Read_Values({kSectionKeyword, what}, value); }

bool Read_Count(std::string_view what, int& count, int room) {
  int n = 0;
  if (!Read_Int(what, n)) return false;
  if (!Check_Count({kSectionKeyword, what}, n, room, what)) return false;
  count = n;
  return true;
}

bool Read_Option_Line(std::string_view what, std::string& line) {
  return Read_Text_Line({kSectionKeyword, what}, line);
}

void Report_Out_Of_Range(int k, std::string_view problem) {
  Report_Input_Error(36, "Section " + Fmt_I(k, 0) + ": " + std::string(problem),
                     "Correct the section data; the analysis divides by this value.");
}

bool Require_Positive(int k, std::string_view what, double value) {
  if (value > 0.0) return true;
  Report_Out_Of_Range(k, "the " + std::string(what) + " is " + Block_Number(value) + "; it must be greater than 0.");
  return false;
}

std::string Padded_Line(std::string_view line) {
  std::string s(line.substr(0, kInputLineLength));
  s.resize(kInputLineLength, ' ');
  return s;
}

void Write_Line_Block(Out_File& f, const std::string& line) {
  f.Blank_Lines(2);
  f.Write_Line("***** Input Error No. 99 *****");
  f.Blank_Lines(1);
  f.Write_Line("The following line is unrecognized or is out-of-order");
  f.Blank_Lines(1);
  f.Write_Line(Padded_Line(line));
  f.Blank_Lines(2);
}

void Report_Error_95(std::string_view text, std::string_view line) {
  Out_File& r = Report_File();
  r.Blank_Lines(1);
  r.Write_Line(text);
  if (!line.empty()) {
    std::string t = Printable_Text(line, kInputLineLength);
    size_t end = t.find_last_not_of(' ');
    t = end == std::string::npos ? std::string() : t.substr(0, end + 1);
    r.Write_Line("Line " + Fmt_I(Input_Line_Number(), 0) + " of the input data file: " + t);
  }
  Record_Error_Code(Input_Error_Code(95), 195);
}

}  // namespace nelvo::section_input
