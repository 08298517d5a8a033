// The formatter's digits against the C library's printf ("%#.*f", "%#.*e"),
// which rounds the exact binary value with ties to even, on a large
// deterministic set of doubles: random bit patterns, the engine's magnitudes,
// values at and next to decimal and binary ties, powers of ten, carries into a
// new digit, subnormals and the extremes; and the number cell's band limits
// against the limits the C library reads from "1e<k>".
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "report_io/format.h"
#include "report_io/report_helpers.h"

namespace nelvo::test {
namespace {

// A fixed sequence of 64-bit numbers (splitmix64).
struct Sequence {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
};

double From_Bits(uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

double Read(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Finite non-negative magnitudes, with their neighbours where a neighbour is
// the interesting case.
std::vector<double> Magnitudes() {
  Sequence seq{20260212};
  std::vector<double> v;
  auto with_neighbours = [&v](double x) {
    for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, DBL_MAX)})
      if (std::isfinite(y) && y >= 0.0) v.push_back(y);
  };
  // Random bit patterns over the whole range.
  for (int i = 0; i < 60000; ++i) {
    const double x = std::fabs(From_Bits(seq.Next()));
    if (std::isfinite(x)) v.push_back(x);
  }
  // The magnitudes the engine writes: 1e-14 to 1e20, uniform in the exponent.
  for (int i = 0; i < 60000; ++i) v.push_back(std::pow(10.0, -14.0 + 34.0 * seq.Unit()));
  // Short decimals written as text, ending in 5 (the decimal tie of the
  // rounding one digit up) and their neighbours: x.xx5, 0.000xx5, xxxxxx.5 ...
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + seq.Below(16);
    const int exponent = -12 + seq.Below(26);
    std::string text = std::to_string(1 + seq.Below(9));
    for (int j = 1; j < digits; ++j) text += static_cast<char>('0' + seq.Below(10));
    text += "5e" + std::to_string(exponent - digits);
    with_neighbours(Read(text));
  }
  // Exact binary ties: j / 2^t has t binary and t decimal places.
  for (int i = 0; i < 20000; ++i) {
    const int t = 1 + seq.Below(30);
    const double j = static_cast<double>(seq.Next() % (uint64_t{1} << 24) | 1);
    v.push_back(std::ldexp(j, -t));
  }
  // Powers of ten, and the values just below them that carry into a new digit
  // (9.5, 99.95, 9.9999995e-5 ...).
  for (int k = -323; k <= 308; ++k) with_neighbours(Read("1e" + std::to_string(k)));
  for (int k = -300; k <= 300; k += 7) {
    std::string nines = "9.";
    for (int d = 0; d < 18; ++d) {
      with_neighbours(Read(nines + "5e" + std::to_string(k)));
      with_neighbours(Read(nines + "49999999e" + std::to_string(k)));
      nines += '9';
    }
  }
  // Integers, to 2^64 and beyond, and halves.
  for (int i = 0; i < 5000; ++i) {
    const double x = static_cast<double>(seq.Next() >> seq.Below(64));
    with_neighbours(x);
    v.push_back(x + 0.5);
  }
  // Subnormals and the extremes.
  for (int i = 0; i < 2000; ++i) v.push_back(From_Bits(seq.Next() & ((uint64_t{1} << 52) - 1)));
  for (double x : {0.0, DBL_TRUE_MIN, DBL_MIN, std::nextafter(DBL_MIN, 0.0), DBL_MAX, 0.5, 1.0, 2.0})
    v.push_back(x);
  return v;
}

// Decimals asked for: every count the engine's fields use, more now and then,
// and very many for a few values.
std::vector<int> Decimal_Counts(Sequence& seq) {
  std::vector<int> d = {seq.Below(8), 7, 8 + seq.Below(14)};
  if (seq.Below(50) == 0) d.push_back(22 + seq.Below(kMaxDecimals - 21));
  return d;
}

std::string C_Library(const char* format, int d, double a) {
  char buf[1200];
  std::snprintf(buf, sizeof buf, format, d, a);
  return buf;
}

TEST(Format_Against_C_Library, FixedAndScientificDigits) {
  Sequence seq{7};
  int compared = 0;
  for (double a : Magnitudes()) {
    for (int d : Decimal_Counts(seq)) {
      char buf[kDigitChars];
      const std::string fixed(buf, Fixed_Digits(a, d, buf));
      const std::string want_fixed = C_Library("%#.*f", d, a);
      ASSERT_EQ(fixed, want_fixed) << "%#." << d << "f of " << C_Library("%.*a", 13, a);

      int exponent = 0;
      const std::string mantissa(buf, Scientific_Digits(a, d, buf, exponent));
      const std::string want = C_Library("%#.*e", d, a);
      const size_t e = want.find('e');
      ASSERT_EQ(mantissa, want.substr(0, e)) << "%#." << d << "e of " << C_Library("%.*a", 13, a);
      ASSERT_EQ(exponent, std::atoi(want.c_str() + e + 1)) << "%#." << d << "e of " << C_Library("%.*a", 13, a);
      compared += 2;
    }
  }
  EXPECT_GT(compared, 1000000);
}

// The whole F0.d, Fw.d and ESw.d fields of signed values (negative zero
// included) with both decimal characters: the C library's text, in F0.d with
// the optional zero dropped, in ES with the exponent as E+dd or +ddd.
TEST(Format_Against_C_Library, SignedFieldsInBothDecimalModes) {
  Sequence seq{11};
  const std::vector<double> all = Magnitudes();
  for (size_t i = 0; i < all.size(); i += 3) {
    const double value = seq.Below(2) == 0 ? all[i] : -all[i];
    const int d = seq.Below(12);
    const char decimal = seq.Below(2) == 0 ? '.' : ',';
    const std::string sign = std::signbit(value) ? "-" : "";

    std::string f = C_Library("%#.*f", d, std::fabs(value));
    if (d > 0 && f[0] == '0') f.erase(0, 1);
    f[f.find('.')] = decimal;
    ASSERT_EQ(Fmt_F(value, 0, d, decimal), sign + f) << "F0." << d << " of " << C_Library("%.*a", 13, value);
    // With room for it, Fw.d keeps the zero before the point.
    std::string fw = sign + C_Library("%#.*f", d, std::fabs(value));
    fw[fw.find('.')] = decimal;
    if (fw.size() <= 40) {
      ASSERT_EQ(Fmt_F(value, 40, d, decimal), std::string(40 - fw.size(), ' ') + fw)
          << "F40." << d << " of " << C_Library("%.*a", 13, value);
    }

    std::string es = C_Library("%#.*e", d, std::fabs(value));
    const int exponent = std::atoi(es.c_str() + es.find('e') + 1);
    es.erase(es.find('e'));
    es[1] = decimal;
    char exp_text[16];
    if (std::abs(exponent) <= 99)
      std::snprintf(exp_text, sizeof exp_text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    else
      std::snprintf(exp_text, sizeof exp_text, "%c%d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string field = sign + es + exp_text;
    ASSERT_EQ(Fmt_ES(value, 40, d, decimal), std::string(40 - field.size(), ' ') + field)
        << "ES40." << d << " of " << C_Library("%.*a", 13, value);
  }
}

// Each band limit of an n-column cell, with its neighbours on both sides, falls
// in the band the limit 10^k read by the C library gives it: ES above
// 10^(n-3) - 1, F with no decimals above 1000, n - 6 decimals above 10^(9-n),
// n - 5 decimals from 10^(7-n), ES below.
TEST(Format_Against_C_Library, NumberCellBandLimits) {
  for (int n = 3; n <= 30; ++n) {
    const int w = n - 1;
    const double top = Read("1e" + std::to_string(n - 3)) - 1.0;
    const double f4_low = Read("1e" + std::to_string(9 - n));
    const double f5_low = Read("1e" + std::to_string(7 - n));
    for (double limit : {top, 1000.0, f4_low, f5_low}) {
      for (double x : {limit, std::nextafter(limit, 0.0), std::nextafter(limit, DBL_MAX)}) {
        if (x < 1.0e-12) continue;
        std::string field;
        if (x > top)
          field = Fmt_ES(x, w, n - 8);
        else if (x > 1000.0)
          field = Fmt_F(x, w, 0);
        else if (x > f4_low)
          field = Fmt_F(x, w, n - 6);
        else if (x >= f5_low)
          field = Fmt_F(x, w, n - 5);
        else
          field = Fmt_ES(x, w, n - 8);
        EXPECT_EQ(Number_Cell(x, n), " " + field) << "n=" << n << " x=" << C_Library("%.*a", 13, x);
      }
    }
  }
}

}  // namespace
}  // namespace nelvo::test
