// Free-form value reader of the input data file and its error blocks.
#include "input/free_format.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "report_io/errors.h"
#include "input/input_file.h"
#include "report_io/files.h"
#include "report_io/format.h"

namespace nelvo {

namespace {

// A run of separators counts as one, because Next_Token skips every separator before it starts a
// token.
bool Is_Separator(char c) { return c == ' ' || c == ',' || c == '\t'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

std::string Line_Text(int line) { return "line " + Fmt_I(line, 0) + " of the input data file"; }

std::string Place(const Read_Where& where, int line) {
  return Line_Text(line) + " (section " + std::string(where.section) + ", " + std::string(where.what) + ")";
}

// [sign] digits
bool Is_Integer_Form(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  // A lone sign, or an empty token, is no integer. So "+12" and "-3" pass, while "+" and "12."
  // fail.
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (!Is_Digit(t[i])) return false;
  return true;
}

// [sign] (digits [. [digits]] | . digits) [(E|D) [sign] digits]
bool Is_Real_Form(std::string_view t) {
  // Traced cases: "12", "5.", ".5" and "1.25D+01" pass. "." fails because it has no mantissa
  // digit, and "1E" and "1E+" fail because they have no exponent digit.
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t mantissa_digits = 0;
  while (i < t.size() && Is_Digit(t[i])) ++i, ++mantissa_digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && Is_Digit(t[i])) ++i, ++mantissa_digits;
  }
  // At least one digit is needed before or after the point.
  if (mantissa_digits == 0) return false;
  if (i == t.size()) return true;
  if (t[i] != 'E' && t[i] != 'e' && t[i] != 'D' && t[i] != 'd') return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t exponent_digits = 0;
  while (i < t.size() && Is_Digit(t[i])) ++i, ++exponent_digits;
  return exponent_digits > 0 && i == t.size();
}

void Value_Error(const Read_Where& where, int value_number, std::string_view token,
                 std::string_view trouble, std::string_view solution) {
  // value_number is the 1-based position of the token within this read, counted across every line
  // the read has taken.
  const int line = Input_Line_Number();
  Report_Input_Error(26,
                     "Value " + Fmt_I(value_number, 0) + " on " + Place(where, line) + ", \"" +
                         Printable_Text(token, 40) + "\", " + std::string(trouble),
                     solution);
}

constexpr std::string_view kIntegerSolution =
    "Write this value as a whole number without a decimal point or exponent, for example 12.";
constexpr std::string_view kRealSolution =
    "Write this value as a number in decimal or exponent notation, for example 12.5 or 1.25E+01.";

// No input quantity comes near these magnitudes: beyond the largest, products
// and squares of input values overflow to infinity; below the smallest (0
// aside), quotients by them do.
constexpr double kLargestMagnitude = 1.0e30;
constexpr double kSmallestMagnitude = 1.0e-30;

// Input error 36 for a real no input quantity can have; `underflow` is strtod's
// word that the value written is nonzero but too small for a double.
bool Magnitude_In_Range(const Read_Where& where, int value_number, std::string_view token, double v,
                        bool underflow) {
  // The absolute value rejects -1.0E+30 as well as 1.0E+30, while an exact 0 passes both tests.
  const double a = std::fabs(v);
  std::string problem;
  if (a >= kLargestMagnitude) {
    const std::string limit = Block_Number(kLargestMagnitude);
    problem = "has a magnitude of " + limit + " or more; every real of the input data must lie between -" + limit +
              " and " + limit + ".";
  } else if ((a != 0.0 && a < kSmallestMagnitude) || underflow) {
    const std::string limit = Block_Number(kSmallestMagnitude);
    problem = "is not 0 and has a magnitude below " + limit +
              "; every real of the input data other than 0 must have a magnitude of " + limit + " or more.";
  } else {
    return true;
  }
  Report_Input_Error(36,
                     "Value " + Fmt_I(value_number, 0) + " on " + Place(where, Input_Line_Number()) + ", \"" +
                         Printable_Text(token, 40) + "\", " + problem,
                     "Correct this value; check its unit and its exponent.");
  return false;
}

}  // namespace

std::string Printable_Text(std::string_view text, size_t max_len) {
  // The text is cut first and bytes are replaced afterwards. Each byte of a multibyte character
  // becomes its own '?', and "..." marks only text that was cut.
  std::string s(text.substr(0, max_len));
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) c = '?';
  }
  if (text.size() > max_len) s += "...";
  return s;
}

void Report_End_Of_File(Read_Where where) {
  const int line = Input_Line_Number();
  // An empty section means the read was looking for the line END rather than reading inside a
  // section.
  if (where.section.empty()) {
    Report_Input_Error(24,
                       "The input data file ended after its line " + Fmt_I(line, 0) +
                           " without the line END that closes the input data.",
                       "End the input data file with the line END, written from column 1.");
    return;
  }
  Report_Input_Error(24,
                     "The input data file ended after its line " + Fmt_I(line, 0) + " while section " +
                         std::string(where.section) + " was being read (" + std::string(where.what) +
                         " expected).",
                     "Complete the data lines of the section and end the input data file with the "
                     "line END.");
}

bool Free_Format_Read::Next_Token(std::string_view& token) {
  if (failed_) return false;
  // Only the first token of a read forces a new line. Later tokens come from the rest of the
  // current line, and a new line is read only when that line is used up.
  bool need_line = !started_;
  while (true) {
    if (!need_line) {
      while (pos_ < line_.size() && Is_Separator(line_[pos_])) ++pos_;
      if (pos_ < line_.size()) break;
    }
    if (!Input_Read_Line(line_)) {
      Report_End_Of_File(where_);
      // failed_ latches, so every later Next of this read returns false without reading.
      failed_ = true;
      return false;
    }
    started_ = true;
    need_line = false;
    pos_ = 0;
  }
  const size_t begin = pos_;
  while (pos_ < line_.size() && !Is_Separator(line_[pos_])) ++pos_;
  // The token is a view into line_ and is valid only until the next line is read. Each Next
  // finishes with it before calling Next_Token again.
  token = std::string_view(line_).substr(begin, pos_ - begin);
  // The token that fails is counted too, so the error block names its own position.
  ++values_taken_;
  return true;
}

bool Free_Format_Read::Next(int& value) {
  std::string_view t;
  if (!Next_Token(t)) return false;
  if (!Is_Integer_Form(t)) {
    Value_Error(where_, values_taken_, t, "cannot be read as a whole number.", kIntegerSolution);
    failed_ = true;
    return false;
  }
  // std::from_chars does not accept a leading '+', so the sign is dropped once the form is known
  // to be valid.
  if (t.front() == '+') t.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // A well-formed token can still fail here: "3000000000" yields result_out_of_range.
  if (ec != std::errc() || end != t.data() + t.size()) {
    Value_Error(where_, values_taken_, t, "is beyond the range of a whole number (-2147483648 to 2147483647).",
                "Correct this value.");
    failed_ = true;
    return false;
  }
  value = v;
  return true;
}

bool Free_Format_Read::Next(double& value) {
  std::string_view t;
  if (!Next_Token(t)) return false;
  if (!Is_Real_Form(t)) {
    Value_Error(where_, values_taken_, t, "cannot be read as a number.", kRealSolution);
    failed_ = true;
    return false;
  }
  std::string s(t);
  // strtod has no D exponent, so "1.25D+01" becomes "1.25E+01" before parsing.
  for (char& c : s)
    if (c == 'D' || c == 'd') c = 'E';
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // strtod sets ERANGE on overflow and on underflow (to a subnormal or to 0): an
  // overflow is no number at all, an underflow one below the smallest magnitude.
  const bool range_error = errno == ERANGE;
  // An overflow returns an infinite or huge value with ERANGE, which is rejected here. An
  // underflow returns a magnitude of at most 1, so it goes on to the magnitude check as error 36.
  if (!std::isfinite(v) || (range_error && std::fabs(v) > 1.0)) {
    Value_Error(where_, values_taken_, t, "is beyond the range of a real number.", "Correct this value.");
    failed_ = true;
    return false;
  }
  if (!Magnitude_In_Range(where_, values_taken_, t, v, range_error)) {
    failed_ = true;
    return false;
  }
  value = v;
  return true;
}

bool Free_Format_Read::Next_Word(std::string& word, size_t max_len) {
  std::string_view t;
  if (!Next_Token(t)) return false;
  // Quotes are dropped only when the token has at least two characters and the same quote opens
  // and closes it; a lone "'" stays as it is. The word is cut after the quotes are removed.
  if (t.size() >= 2 && (t.front() == '\'' || t.front() == '"') && t.back() == t.front())
    t = t.substr(1, t.size() - 2);
  word = std::string(t.substr(0, max_len));
  return true;
}

bool Read_Text_Line(Read_Where where, std::string& line) {
  if (!Input_Read_Line(line)) {
    Report_End_Of_File(where);
    return false;
  }
  // Shorter lines are padded with blanks and longer ones are cut, so column positions within the
  // line are fixed.
  line.resize(kInputLineLength, ' ');
  return true;
}

bool Line_Is(std::string_view line, std::string_view keyword) {
  // "END" followed by blanks matches. "ENDX", " END" and "end" do not, because the keyword must
  // start in column 1 in the same case.
  if (line.substr(0, keyword.size()) != keyword) return false;
  return line.find_first_not_of(' ', keyword.size()) == std::string_view::npos;
}

bool Check_Count(Read_Where where, int count, int room, std::string_view what) {
  const int line = Input_Line_Number();
  // A negative count is error 26 and a count above room is error 32. A count equal to room fits.
  if (count < 0) {
    Report_Input_Error(26,
                       "The " + std::string(what) + " on " + Place(where, line) + " is " + Fmt_I(count, 0) +
                           "; a count cannot be negative.",
                       "Give the " + std::string(what) + " as 0 or a positive whole number.");
    return false;
  }
  if (count <= room) return true;
  Report_Input_Error(32,
                     "The " + std::string(what) + " on " + Place(where, line) + " is " + Fmt_I(count, 0) +
                         "; the program has room for at most " + Fmt_I(room, 0) + ".",
                     "Reduce the " + std::string(what) + " to " + Fmt_I(room, 0) + " or less.");
  return false;
}

std::string Block_Number(double value) {
  const char decimal = Report_File().Decimal();
  const double a = std::fabs(value);
  // Zero needs its own case: its magnitude is below 0.001, so without this test it would be quoted
  // in exponent form.
  if (a == 0.0) return "0";
  if (a < 1.0e-3 || a >= 1.0e7) return Trimmed_Both(Fmt_ES(value, 16, 6, decimal));
  // Six decimals leave trailing zeros to strip. 56.25 goes from "56.250000" to "56.25", and
  // 1000000 goes from "1000000.000000" to "1000000." and then "1000000".
  std::string s = Trimmed_Both(Fmt_F(value, 0, 6, decimal));
  s.erase(s.find_last_not_of('0') + 1);
  // The point is compared with the report's decimal character, so comma runs lose a trailing comma
  // in the same way.
  if (!s.empty() && s.back() == decimal) s.pop_back();
  return s;
}

void Report_Value_Out_Of_Range(Read_Where where, std::string_view field, std::string_view value,
                               std::string_view range) {
  Report_Input_Error(36,
                     "The " + std::string(field) + " on " + Place(where, Input_Line_Number()) + " is " +
                         std::string(value) + "; it must be " + std::string(range) + ".",
                     "Correct the " + std::string(field) + ".");
}

// The real is quoted as Block_Number writes it, so it matches how the magnitude errors quote their
// limits.
void Report_Value_Out_Of_Range(Read_Where where, std::string_view field, double value, std::string_view range) {
  Report_Value_Out_Of_Range(where, field, Block_Number(value), range);
}

void Report_Value_Out_Of_Range(Read_Where where, std::string_view field, int value, std::string_view range) {
  Report_Value_Out_Of_Range(where, field, Fmt_I(value, 0), range);
}

}  // namespace nelvo
