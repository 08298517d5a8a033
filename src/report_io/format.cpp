// The edit-descriptor formatter: Iw, Iw.m, I0, Fw.d, F0.d, ESw.d, Lw, Aw and
// the Line builder that places them in a record.
#include "report_io/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "report_io/files.h"

namespace nelvo {

namespace {

std::string Stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

// Right-aligns `s` in w columns, or fills the field with asterisks when it does
// not fit. w = 0 is the minimal-width form: the text as it is.
std::string Fit(const std::string& s, int w) {
  if (w <= 0) return s;
  if (static_cast<int>(s.size()) > w) return Stars(w);
  return std::string(w - s.size(), ' ') + s;
}

// NaN and infinities, as the Fortran run-time library writes them: "NaN",
// "Infinity" when the field has room for it (with the sign of a negative
// value), else "Inf"; asterisks when even that does not fit.
std::string Non_Finite(double value, int w) {
  if (std::isnan(value)) return Fit("NaN", w);
  const bool negative = std::signbit(value);
  if (w <= 0) return negative ? "-Inf" : "Inf";
  const std::string sign = negative ? "-" : "";
  if (w >= static_cast<int>(sign.size()) + 8) return Fit(sign + "Infinity", w);
  return Fit(sign + "Inf", w);
}

// Digits of |value| with d decimals, correctly rounded from the binary value
// (the C library rounds ties to even, as the Fortran library does). The point
// is always written.
// No field of the engine is wider than this; it bounds the digits asked for.
constexpr int kMaxDecimals = 320;
// 309 integer digits of the largest double, the point, the decimals, the end.
constexpr size_t kDigitBuffer = 309 + 1 + kMaxDecimals + 1;

std::string Printed(const char* format, int d, double magnitude) {
  char buf[kDigitBuffer];
  const int n = std::snprintf(buf, sizeof buf, format, std::clamp(d, 0, kMaxDecimals), magnitude);
  if (n < 0) return std::string();
  return std::string(buf, std::min(static_cast<size_t>(n), sizeof buf - 1));
}

std::string Fixed_Digits(double magnitude, int d) { return Printed("%#.*f", d, magnitude); }

}  // namespace

std::string Fmt_I(int64_t value, int w, int m) {
  const bool negative = value < 0;
  // Magnitude through unsigned arithmetic so that the most negative value works.
  uint64_t mag = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(mag);
  if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, m - digits.size(), '0');
  if (negative) digits.insert(0, 1, '-');
  return Fit(digits, w);
}

std::string Fmt_F(double value, int w, int d, char decimal) {
  if (d < 0) d = 0;
  if (!std::isfinite(value)) return Non_Finite(value, w);
  // A negative value keeps its minus sign even when it rounds to zero.
  const bool negative = std::signbit(value);
  std::string body = Fixed_Digits(std::fabs(value), d);
  const size_t point = body.find('.');
  body[point] = decimal;
  // The zero before the point of a magnitude below 1 is optional when there
  // are decimals: F0.d never writes it, Fw.d writes it only when it fits.
  const bool optional_zero = d > 0 && point == 1 && body[0] == '0';
  const std::string sign = negative ? "-" : "";
  if (w <= 0) return sign + (optional_zero ? body.substr(1) : body);
  std::string full = sign + body;
  if (static_cast<int>(full.size()) <= w) return Fit(full, w);
  if (optional_zero && static_cast<int>(full.size()) - 1 <= w) return Fit(sign + body.substr(1), w);
  // Too wide for its field: the scientific form of the same width with as many
  // digits after the point as fit ("1.E+10" is the narrowest), so that a large
  // value is still read. A field too narrow even for that drops decimals
  // instead; asterisks only when no form fits.
  const int digits = w - 6 - (negative ? 1 : 0);
  if (digits >= 0) return Fmt_ES(value, w, digits, decimal);
  for (int fewer = d - 1; fewer >= 0; --fewer) {
    const std::string text = Fmt_F(value, 0, fewer, decimal);
    if (static_cast<int>(text.size()) <= w) return Fmt_F(value, w, fewer, decimal);
  }
  return Stars(w);
}

std::string Fmt_ES(double value, int w, int d, char decimal) {
  if (d < 0) d = 0;
  if (!std::isfinite(value)) return Non_Finite(value, w);
  const bool negative = std::signbit(value);
  // "%#.*e" gives d.ddde±xx with the digits correctly rounded; a rounding that
  // carries into a new digit (9.99995e99 to 1.0000e+100) is already handled.
  std::string s = Printed("%#.*e", d, std::fabs(value));
  const size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  mantissa[mantissa.find('.')] = decimal;
  const int exponent = std::atoi(s.c_str() + e + 1);
  const int mag = std::abs(exponent);
  std::string exp_text;
  if (mag <= 99) {
    exp_text = std::string("E") + (exponent < 0 ? '-' : '+') + (mag < 10 ? "0" : "") + std::to_string(mag);
  } else {
    // Three exponent digits take the place of the "E".
    exp_text = std::string(1, exponent < 0 ? '-' : '+') + std::to_string(mag);
  }
  return Fit((negative ? "-" : "") + mantissa + exp_text, w);
}

std::string Fmt_L(bool value, int w) { return Fit(value ? "T" : "F", w); }

std::string Trimmed(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trimmed_Both(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string Fmt_A(std::string_view text, int w) {
  if (w < 0) return std::string(text);
  if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

Line::Line(Out_File& file) : file_(file), decimal_(file.Decimal()) {}

// Writes at the current position: a position moved left by T overwrites, one
// moved past the end is filled with blanks first.
void Line::put(const std::string& s) {
  if (pos_ > buf_.size()) buf_.resize(pos_, ' ');
  const size_t overlap = std::min(s.size(), buf_.size() - pos_);
  buf_.replace(pos_, overlap, s);
  pos_ += s.size();
}

Line& Line::A(std::string_view text, int w) { put(Fmt_A(text, w)); return *this; }
Line& Line::I(int64_t v, int w, int m) { put(Fmt_I(v, w, m)); return *this; }
Line& Line::F(double v, int w, int d) { put(Fmt_F(v, w, d, decimal_)); return *this; }
Line& Line::ES(double v, int w, int d) { put(Fmt_ES(v, w, d, decimal_)); return *this; }
Line& Line::L(bool v, int w) { put(Fmt_L(v, w)); return *this; }

// Positioning alone transmits nothing: blanks appear only where a later item
// is written beyond the end of the text so far.
Line& Line::X(int n) {
  if (n > 0) pos_ += static_cast<size_t>(n);
  return *this;
}

Line& Line::T(int column) {
  pos_ = column > 1 ? static_cast<size_t>(column - 1) : 0;
  return *this;
}

// A record that ends after positioning items has no trailing blanks from them.
void Line::end() {
  file_.Append(buf_);
  file_.Close_Line();
}

// A line left open keeps the blanks of trailing positioning items, so that the
// next write continues after them.
void Line::open() {
  if (pos_ > buf_.size()) buf_.resize(pos_, ' ');
  file_.Append(buf_);
}

}  // namespace nelvo
