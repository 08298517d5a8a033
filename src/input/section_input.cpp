// Reading helpers and error blocks of the section data.
#include "input/section_input.h"

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/input_file.h"
#include "report_io/format.h"
#include "tables/run_options.h"

namespace nelvo::section_input {

// True only when the unit option is the SI setting; any other setting gives false.
bool Si_Run() { return Run_Options.IUNITS == i_Units_SI; }

void Progress(const char* text, int k) { Line(Message_File()).A(text).I(k, 0).end(); }

bool Read_Int(std::string_view what, int& value) { return Read_Values({kSectionKeyword, what}, value); }

bool Read_Real(std::string_view what, double& value) { return Read_Values({kSectionKeyword, what}, value); }

// The value is read into a local and copied to `count` only after both the read and the room check
// pass, so a failed read or an out-of-range count leaves the caller's count unchanged.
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

namespace {

// Shared by the positivity check and by Report_Out_Of_Range, since both guard values that are
// later used as divisors.
constexpr std::string_view kDividesSolution = "Correct the section data; the analysis divides by this value.";

// Every section error is input error 36, prefixed with the section number: for k = 3 and the
// problem "the length is 0", the message begins "Section 3: the length is 0".
void Report_Section_Error(int k, std::string_view problem, std::string_view solution) {
  Report_Input_Error(36, "Section " + Fmt_I(k, 0) + ": " + std::string(problem), solution);
}

// Input error 36 unless `ok`: section k's `what` is `value`; it must be `range`.
bool Require_In_Range(int k, std::string_view what, double value, bool ok, std::string_view range,
                      std::string_view solution) {
  // The message is only built on failure, so passing checks cost nothing but the comparison.
  if (ok) return true;
  Report_Section_Error(k, "the " + std::string(what) + " is " + Block_Number(value) + "; it must be " +
                              std::string(range) + ".",
                       solution);
  return false;
}

}  // namespace

void Report_Out_Of_Range(int k, std::string_view problem) { Report_Section_Error(k, problem, kDividesSolution); }

bool Require_Positive(int k, std::string_view what, double value) {
  return Require_In_Range(k, what, value, value > 0.0, "greater than 0", kDividesSolution);
}

bool Require_Positive(int k, std::initializer_list<Named_Value> values) {
  // Stops at the first failure, so only one error is reported per call: for {a = 2, b = 0, c = -1}
  // only b is named.
  for (const Named_Value& v : values)
    if (!Require_Positive(k, v.what, v.value)) return false;
  return true;
}

bool Require_Not_Negative(int k, std::string_view what, double value, std::string_view zero_means) {
  // The range text embeds the meaning of zero, e.g. "0 (no void) or more". The solution omits the
  // division warning because zero is allowed here.
  return Require_In_Range(k, what, value, value >= 0.0, "0 (" + std::string(zero_means) + ") or more",
                          "Correct the section data.");
}

std::string Padded_Line(std::string_view line) {
  // Longer lines are cut to kInputLineLength and shorter ones are blank-padded, so the result
  // always has exactly that length.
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
    // Trailing blanks are trimmed before quoting. An all-blank line leaves nothing after the
    // colon.
    size_t end = t.find_last_not_of(' ');
    t = end == std::string::npos ? std::string() : t.substr(0, end + 1);
    r.Write_Line("Line " + Fmt_I(Input_Line_Number(), 0) + " of the input data file: " + t);
  }
  Record_Error_Code(Input_Error_Code(95), 195);
}

}  // namespace nelvo::section_input
