// The edit-descriptor formatter: Iw, Iw.m, I0, Fw.d, F0.d, ESw.d, Lw, Aw and
// the Line builder that places them in a record.
#include "report_io/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "report_io/files.h"

namespace nelvo {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr uint64_t kPow10[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// How the part below the floor compares with one half.
enum class Rest { Below, Half, Above };

Rest Compare_Rest(U128 twice_rest, U128 unit) {
  return twice_rest < unit ? Rest::Below : twice_rest == unit ? Rest::Half : Rest::Above;
}

// The floor q of m * 2^e * 10^p and how the rest compares with one half, in
// exact integer arithmetic. False when a number would leave 128 bits or q 63
// bits; the caller then uses the general conversion.
bool Scaled_Floor(uint64_t m, int e, int p, uint64_t& q, Rest& rest) {
  if (p > 19 || p < -19) return false;
  if (p >= 0) {
    const U128 product = static_cast<U128>(m) * kPow10[p];  // below 2^117
    if (e >= 0) {
      if (e >= 63 || (product >> (63 - e)) != 0) return false;
      q = static_cast<uint64_t>(product << e);
      rest = Rest::Below;
      return true;
    }
    const int s = -e;
    if (s >= 118) {  // product < 2^117 <= one half of 2^s
      q = 0;
      rest = Rest::Below;
      return true;
    }
    const U128 whole = product >> s;
    if ((whole >> 63) != 0) return false;
    const U128 part = product - (whole << s);
    const U128 half = U128{1} << (s - 1);
    q = static_cast<uint64_t>(whole);
    rest = part < half ? Rest::Below : part == half ? Rest::Half : Rest::Above;
    return true;
  }
  const uint64_t divisor = kPow10[-p];
  if (e >= 0) {
    if (e > 74) return false;
    const U128 number = static_cast<U128>(m) << e;
    const U128 whole = number / divisor;
    if ((whole >> 63) != 0) return false;
    q = static_cast<uint64_t>(whole);
    rest = Compare_Rest(2 * (number - whole * divisor), divisor);
    return true;
  }
  const int s = -e;
  if (s >= 64) {  // m * 2^e < 2^-11 and 10^p <= 0.1
    q = 0;
    rest = Rest::Below;
    return true;
  }
  const U128 unit = static_cast<U128>(divisor) << s;
  if ((unit >> 64) == 0) {  // the usual case, in 64-bit division
    const uint64_t unit64 = static_cast<uint64_t>(unit);
    q = m / unit64;
    rest = Compare_Rest(2 * static_cast<U128>(m - q * unit64), unit64);
    return true;
  }
  q = static_cast<uint64_t>(m / unit);
  rest = Compare_Rest(2 * (m - q * unit), unit);
  return true;
}

// a = m * 2^e exactly (a finite and not negative).
void Decompose(double a, uint64_t& m, int& e) {
  const uint64_t bits = std::bit_cast<uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  m = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0) {
    e = -1074;
  } else {
    m |= uint64_t{1} << 52;
    e = biased - 1075;
  }
}

uint64_t Rounded(uint64_t q, Rest rest) {
  return q + ((rest == Rest::Above || (rest == Rest::Half && (q & 1) != 0)) ? 1 : 0);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The d digits of v below 10^d, leading zeros kept.
char* Put_Padded(char* out, uint64_t v, int d) {
  int i = d;
  while (i >= 2) {
    i -= 2;
    std::memcpy(out + i, kDigitPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (i == 1) out[0] = static_cast<char>('0' + v);
  return out + d;
}

}  // namespace

// The usual magnitudes and decimal counts are rounded in integer arithmetic on
// the binary value (the floor and the rest are exact); the rest goes through
// std::to_chars, whose precision forms are exactly rounded like printf.
size_t Fixed_Digits(double a, int d, char* out) {
  d = std::clamp(d, 0, kMaxDecimals);
  uint64_t m;
  int e;
  Decompose(a, m, e);
  uint64_t q;
  Rest rest;
  if (d <= 19 && Scaled_Floor(m, e, d, q, rest)) {
    const uint64_t n = Rounded(q, rest);
    char* p = std::to_chars(out, out + 24, n / kPow10[d]).ptr;
    *p++ = '.';
    p = Put_Padded(p, n % kPow10[d], d);
    return static_cast<size_t>(p - out);
  }
  char* p = std::to_chars(out, out + kDigitChars - 1, a, std::chars_format::fixed, d).ptr;
  if (d == 0) *p++ = '.';
  return static_cast<size_t>(p - out);
}

size_t Scientific_Digits(double a, int d, char* out, int& exponent) {
  d = std::clamp(d, 0, kMaxDecimals);
  if (a == 0.0) {
    out[0] = '0';
    out[1] = '.';
    std::fill(out + 2, out + 2 + d, '0');
    exponent = 0;
    return static_cast<size_t>(d) + 2;
  }
  uint64_t m;
  int e;
  Decompose(a, m, e);
  if (d <= 17) {
    // 2^b <= a < 2^(b+1); the decimal exponent is floor(b log10 2) or one
    // more, and the floor of the scaled value tells which.
    const int b = e + static_cast<int>(std::bit_width(m)) - 1;
    int k = (b * 78913) >> 18;
    uint64_t q;
    Rest rest;
    bool found = false;
    for (int tries = 0; tries < 3 && Scaled_Floor(m, e, d - k, q, rest); ++tries) {
      if (q >= kPow10[d + 1]) {
        ++k;
      } else if (q < kPow10[d]) {
        --k;
      } else {
        found = true;
        break;
      }
    }
    if (found) {
      uint64_t n = Rounded(q, rest);
      if (n == kPow10[d + 1]) {  // 9.99..95 carried into a new digit
        n = kPow10[d];
        ++k;
      }
      out[0] = static_cast<char>('0' + n / kPow10[d]);
      out[1] = '.';
      Put_Padded(out + 2, n % kPow10[d], d);
      exponent = k;
      return static_cast<size_t>(d) + 2;
    }
  }
  char* end = std::to_chars(out, out + kDigitChars - 1, a, std::chars_format::scientific, d).ptr;
  char* mark = std::find(out, end, 'e');
  exponent = 0;
  std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
  if (d == 0) {
    out[1] = '.';
    return 2;
  }
  return static_cast<size_t>(mark - out);
}

namespace {

// Right-aligns `s` in w columns, or fills the field with asterisks when it does
// not fit. w = 0 is the minimal-width form: the text as it is.
void Fit(std::string& out, std::string_view s, int w) {
  if (w <= 0) {
    out.append(s);
  } else if (static_cast<int>(s.size()) > w) {
    out.append(static_cast<size_t>(w), '*');
  } else {
    out.append(w - s.size(), ' ');
    out.append(s);
  }
}

// A field's text is built kLead characters into its buffer, so that the blanks
// before it go into the same buffer and the field is appended in one piece.
constexpr size_t kLead = 48;
static_assert(kLead % 16 == 0);

void Fit_After_Lead(std::string& out, char* s, size_t size, int w) {
  if (w > 0 && size <= static_cast<size_t>(w) && static_cast<size_t>(w) - size <= kLead) {
    const size_t blanks = static_cast<size_t>(w) - size;
    // Whole blocks of 16 ending at the text (kLead is a multiple of 16).
    static constexpr char kBlanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    for (size_t done = 0; done < blanks; done += 16) std::memcpy(s - done - 16, kBlanks, 16);
    out.append(s - blanks, size + blanks);
  } else {
    Fit(out, std::string_view(s, size), w);
  }
}

// NaN and infinities, as the Fortran run-time library writes them: "NaN",
// "Infinity" when the field has room for it (with the sign of a negative
// value), else "Inf"; asterisks when even that does not fit.
void Non_Finite(std::string& out, double value, int w) {
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    Fit(out, "NaN", w);
  } else if (w >= (negative ? 1 : 0) + 8) {
    Fit(out, negative ? "-Infinity" : "Infinity", w);
  } else {
    Fit(out, negative ? "-Inf" : "Inf", w);  // as it is when w <= 0
  }
}

}  // namespace

void Append_I(std::string& out, int64_t value, int w, int m) {
  const bool negative = value < 0;
  // Magnitude through unsigned arithmetic so that the most negative value works.
  const uint64_t mag = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[24];
  const int length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, mag).ptr - digits);
  const int zeros = std::max(m - length, 0);
  const int total = (negative ? 1 : 0) + zeros + length;
  if (w > 0 && total > w) {
    out.append(static_cast<size_t>(w), '*');
    return;
  }
  if (w > total) out.append(static_cast<size_t>(w - total), ' ');
  if (negative) out.push_back('-');
  out.append(static_cast<size_t>(zeros), '0');
  out.append(digits, static_cast<size_t>(length));
}

void Append_F(std::string& out, double value, int w, int d, char decimal) {
  if (d < 0) d = 0;
  if (!std::isfinite(value)) return Non_Finite(out, value, w);
  // A negative value keeps its minus sign even when it rounds to zero.
  const bool negative = std::signbit(value);
  char buffer[kLead + 1 + kDigitChars];
  char* text = buffer + kLead;
  text[0] = '-';
  char* body = text + 1;
  const size_t length = Fixed_Digits(std::fabs(value), d, body);
  const size_t point = length - 1 - static_cast<size_t>(std::min(d, kMaxDecimals));
  body[point] = decimal;
  // The zero before the point of a magnitude below 1 is optional when there
  // are decimals: F0.d never writes it, Fw.d writes it only when it fits.
  const bool optional_zero = d > 0 && point == 1 && body[0] == '0';
  char* const full = negative ? text : body;
  const size_t full_size = length + (negative ? 1 : 0);
  // The form without the optional zero: the sign takes the zero's place.
  auto shortened = [&]() {
    if (negative) body[0] = '-';
    return negative ? body : body + 1;
  };
  if (w <= 0) {
    if (optional_zero)
      out.append(shortened(), full_size - 1);
    else
      out.append(full, full_size);
    return;
  }
  if (static_cast<int>(full_size) <= w) return Fit_After_Lead(out, full, full_size, w);
  if (optional_zero && static_cast<int>(full_size) - 1 <= w) return Fit_After_Lead(out, shortened(), full_size - 1, w);
  // Too wide for its field: the scientific form of the same width with as many
  // digits after the point as fit ("1.E+10" is the narrowest), so that a large
  // value is still read. A field too narrow even for that drops decimals
  // instead; asterisks only when no form fits.
  const int digits = w - 6 - (negative ? 1 : 0);
  if (digits >= 0) return Append_ES(out, value, w, digits, decimal);
  for (int fewer = d - 1; fewer >= 0; --fewer) {
    if (static_cast<int>(Fmt_F(value, 0, fewer, decimal).size()) <= w) return Append_F(out, value, w, fewer, decimal);
  }
  out.append(static_cast<size_t>(w), '*');
}

void Append_ES(std::string& out, double value, int w, int d, char decimal) {
  if (d < 0) d = 0;
  if (!std::isfinite(value)) return Non_Finite(out, value, w);
  const bool negative = std::signbit(value);
  // The mantissa d.ddd (a rounding that carries into a new digit, 9.99995e99
  // to 1.0000e+100, is already in the exponent), then the exponent E+02, or
  // three digits in place of the "E" above 99.
  char buffer[kLead + 1 + kDigitChars + 8];
  char* text = buffer + kLead;
  text[0] = '-';
  char* body = text + 1;
  int exponent = 0;
  size_t length = Scientific_Digits(std::fabs(value), d, body, exponent);
  body[1] = decimal;
  char* p = body + length;
  const int mag = exponent < 0 ? -exponent : exponent;
  if (mag <= 99) {
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    *p++ = static_cast<char>('0' + mag / 10);
    *p++ = static_cast<char>('0' + mag % 10);
  } else {
    *p++ = exponent < 0 ? '-' : '+';
    p = std::to_chars(p, p + 8, mag).ptr;
  }
  char* start = negative ? text : body;
  Fit_After_Lead(out, start, static_cast<size_t>(p - start), w);
}

std::string Fmt_I(int64_t value, int w, int m) {
  std::string s;
  Append_I(s, value, w, m);
  return s;
}

std::string Fmt_F(double value, int w, int d, char decimal) {
  std::string s;
  Append_F(s, value, w, d, decimal);
  return s;
}

std::string Fmt_ES(double value, int w, int d, char decimal) {
  std::string s;
  Append_ES(s, value, w, d, decimal);
  return s;
}

std::string Fmt_L(bool value, int w) {
  std::string s;
  Fit(s, value ? "T" : "F", w);
  return s;
}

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
void Line::put(std::string_view s) {
  if (pos_ > buf_.size()) buf_.resize(pos_, ' ');
  const size_t overlap = std::min(s.size(), buf_.size() - pos_);
  buf_.replace(pos_, overlap, s);
  pos_ += s.size();
}

bool Line::at_end() {
  if (pos_ < buf_.size()) return false;
  buf_.resize(pos_, ' ');
  return true;
}

Line& Line::A(std::string_view text, int w) {
  if (w < 0 || static_cast<int>(text.size()) >= w) {
    put(w < 0 ? text : text.substr(0, static_cast<size_t>(w)));
  } else {
    put(Fmt_A(text, w));
  }
  return *this;
}

// Items written at the end of the text go straight into it; one that
// overwrites earlier text is formatted first.
#define NELVO_LINE_ITEM(append_call, fmt_call) \
  if (at_end()) {                              \
    append_call;                               \
    pos_ = buf_.size();                        \
  } else {                                     \
    put(fmt_call);                             \
  }                                            \
  return *this

Line& Line::I(int64_t v, int w, int m) { NELVO_LINE_ITEM(Append_I(buf_, v, w, m), Fmt_I(v, w, m)); }
Line& Line::F(double v, int w, int d) { NELVO_LINE_ITEM(Append_F(buf_, v, w, d, decimal_), Fmt_F(v, w, d, decimal_)); }
Line& Line::ES(double v, int w, int d) {
  NELVO_LINE_ITEM(Append_ES(buf_, v, w, d, decimal_), Fmt_ES(v, w, d, decimal_));
}
#undef NELVO_LINE_ITEM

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
