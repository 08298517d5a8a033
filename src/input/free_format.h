// Free-form (list-directed) reading of the input data file's data lines, the
// whole-line text reads and the exact keyword match that every section reader
// uses, with the engine's own input errors for what cannot be read:
//   24  end of file inside a read (or before "END"),
//   26  a value that cannot be read as the number asked for, or a negative count,
//   32  a count beyond the room of its table,
//   36  a real of magnitude 1.0E+30 or more (no quantity of the engine comes
//       near it; its products and squares would overflow).
// Each error block names the line number, the section and the offending token.
//
// A read starts on a new line and takes the values it asks for from the front
// of it; when the line holds fewer, the read goes on to the following line(s);
// values left on its last line are ignored. Values are separated by blanks,
// commas or tabs (a run of separators counts as one). An integer is an optional
// sign and digits, nothing else; a real is written in decimal or exponent
// notation (E or D), an integer form included.
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

// Where a read happens, for the error blocks: the section's keyword and what the
// line holds ("load case line", "number of soil layers").
struct Read_Where {
  std::string_view section;
  std::string_view what;
};

// One free-form read. Values are taken with Next(); the first Next() reads a new
// line. After an error (recorded, block written) every further Next() returns
// false without reading.
class Free_Format_Read {
 public:
  explicit Free_Format_Read(Read_Where where) : where_(where) {}
  bool Next(int& value);
  bool Next(double& value);
  // A word (the first value of a line, for instance a design code), cut to
  // max_len characters; quotes around it are dropped.
  bool Next_Word(std::string& word, size_t max_len);
  bool Failed() const { return failed_; }

 private:
  bool Next_Token(std::string_view& token);
  Read_Where where_;
  std::string line_;
  size_t pos_ = 0;
  int values_taken_ = 0;
  bool started_ = false;
  bool failed_ = false;
};

// Reads the values of one free-form read, in order, into ints and doubles.
// False when an error was recorded; nothing is assigned to the arguments past
// the value that failed.
template <class... T>
bool Read_Values(Read_Where where, T&... values) {
  Free_Format_Read r(where);
  return (r.Next(values) && ...);
}

// The next line as text of exactly 256 columns (blank-padded). At end of file:
// input error 24, false.
bool Read_Text_Line(Read_Where where, std::string& line);

// True when the line is the keyword from column 1, in the same case, followed by
// nothing but blanks.
bool Line_Is(std::string_view line, std::string_view keyword);

// Input error 26 when count < 0, 32 when count > room ("number of load cases",
// 100). The count is checked before anything is stored. True when it fits.
bool Check_Count(Read_Where where, int count, int room, std::string_view what);

// Input error 36 for a value read on the current line that lies outside its
// range: the block names the field, the line, the value and the range
// ("0 to 90", "greater than 0").
void Report_Value_Out_Of_Range(Read_Where where, std::string_view field, std::string_view value,
                               std::string_view range);
void Report_Value_Out_Of_Range(Read_Where where, std::string_view field, double value, std::string_view range);
void Report_Value_Out_Of_Range(Read_Where where, std::string_view field, int value, std::string_view range);

// A real as the error blocks quote it, with the decimal character of the
// report (a decimal comma in comma runs): up to six decimals without trailing
// zeros ("56.25", "-1000000") from 0.001 to 1E+07, else "1.000000E+30".
std::string Block_Number(double value);

// Input error 24 for a read that met the end of the file (used by the
// dispatcher for a file without "END").
void Report_End_Of_File(Read_Where where);

// A line or token as it may be quoted in an error block: cut to `max_len`
// characters, control characters shown as '?'.
std::string Printable_Text(std::string_view text, size_t max_len);

}  // namespace nelvo
