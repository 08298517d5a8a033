// The one edit-descriptor formatter of the engine. Every line of the report, the
// runtime message file and the plot file is built through these functions or the
// Line builder below; nothing else formats numbers for those files.
//
// Forms follow the Fortran run-time library: the digits are the correctly
// rounded decimal form of the binary value (ties to even), F keeps a zero before
// the point only when the field has room for it, ES has one non-zero digit
// before the point and an exponent like E+02 (three exponent digits without the
// "E" above 99). One departure: a value too wide for its Fw.d field is written
// in scientific form of the same width rather than as asterisks, so a report
// never hides an ordinary number; I and ES fields too narrow still fill with
// asterisks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nelvo {

// The correctly rounded decimal digits of a finite magnitude a >= 0, rounded
// from the binary value with ties to even: the digits every real field is built
// from. d above kMaxDecimals counts as kMaxDecimals (no field is that wide).
inline constexpr int kMaxDecimals = 320;
// Room for the longest form: 309 integer digits, the point and kMaxDecimals.
inline constexpr size_t kDigitChars = 640;
// "ddd.ddd" with d decimals, at least one digit before the point, the point
// always written. `out` holds kDigitChars characters; returns the length.
size_t Fixed_Digits(double a, int d, char* out);
// "d.ddd" with d decimals and one digit before the point (non-zero unless a is
// zero), the point always written, and the decimal exponent of that form.
size_t Scientific_Digits(double a, int d, char* out, int& exponent);

// Iw (w = 0: I0, minimal width); m > 0 gives Iw.m (at least m digits).
std::string Fmt_I(int64_t value, int w, int m = 0);
// Fw.d (w = 0: F0.d, minimal width). `decimal` is the decimal character. A value
// too wide for w columns is written as ESw.d' with d' = w - 6, one less for a
// negative value; in a field too narrow for that, with fewer decimals.
std::string Fmt_F(double value, int w, int d, char decimal = '.');
// ESw.d
std::string Fmt_ES(double value, int w, int d, char decimal = '.');
// The same fields appended to `out`, which allocates nothing once it has room.
void Append_I(std::string& out, int64_t value, int w, int m = 0);
void Append_F(std::string& out, double value, int w, int d, char decimal = '.');
void Append_ES(std::string& out, double value, int w, int d, char decimal = '.');
// Lw: T or F right-aligned in w columns.
std::string Fmt_L(bool value, int w);
// Aw: the text cut to w or right-aligned after blanks (Fortran output rule);
// w < 0 writes the text as it is (A without a width).
std::string Fmt_A(std::string_view text, int w = -1);
// The text without its trailing blanks (a fixed-width cell as a word).
std::string Trimmed(std::string_view text);
// The text without its leading and trailing blanks (a right-aligned number
// field as a word).
std::string Trimmed_Both(std::string_view text);

class Out_File;

// One output record built item by item, in the notation of the line layouts:
//   Line(report).A("Depth = ").F(x, 12, 4).X(2).A(unit).end();
// `T(c)` moves to column c counted from where this write began (the start of
// the line, or the end of a line left open by a previous `open()`).
// `end()` writes the record and closes the line ("/"); `open()` writes it and
// leaves the line open ("$"), so the next write continues it.
class Line {
 public:
  explicit Line(Out_File& file);
  Line& A(std::string_view text, int w = -1);
  Line& I(int64_t value, int w, int m = 0);
  Line& F(double value, int w, int d);
  Line& ES(double value, int w, int d);
  Line& L(bool value, int w);
  Line& X(int n);
  Line& T(int column);
  void end();
  void open();
  const std::string& text() const { return buf_; }

 private:
  void put(std::string_view s);
  // Room for an item appended in place: true when the position is at or past
  // the end of the text (blanks fill up to it); false when the item overwrites.
  bool at_end();
  Out_File& file_;
  std::string buf_;
  size_t pos_ = 0;
  char decimal_;
};

}  // namespace nelvo
