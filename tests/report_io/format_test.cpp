// The edit-descriptor formatter against texts the Fortran run-time library
// writes for the same value and descriptor (but for an Fw.d field too narrow
// for its value, which takes another form rather than asterisks), and the Line
// builder's placement.
#include <gtest/gtest.h>

#include <limits>

#include "report_io/files.h"
#include "report_io/format.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// kind 'F' is Fw.d (w = 0: F0.d), 'E' is ESw.d.
struct Real_Case {
  char kind;
  double value;
  int w;
  int d;
  char decimal;
  const char* expected;
};

// Leading zero only when it fits, minimal width, negative zero, ties to even on
// the binary value, carries, overflow, two- and three-digit exponents, NaN and
// infinities, and the decimal comma.
constexpr Real_Case kRealCases[] = {
    {'F', 0.5, 4, 3, '.', ".500"},
    {'F', 0.5, 5, 3, '.', "0.500"},
    {'F', -0.5, 5, 3, '.', "-.500"},
    {'F', -0.5, 6, 3, '.', "-0.500"},
    {'F', -0.5, 4, 3, '.', "-.50"},  // too narrow even for ES: fewer decimals
    {'F', 0.5, 0, 3, '.', ".500"},
    {'F', -0.5, 0, 3, '.', "-.500"},
    {'F', 12.25, 0, 3, '.', "12.250"},
    {'F', 0.4, 0, 0, '.', "0."},
    {'F', -0.4, 0, 0, '.', "-0."},
    {'F', -0.001, 0, 2, '.', "-.00"},
    {'F', 0.0, 0, 4, '.', ".0000"},
    {'F', -0.001, 5, 2, '.', "-0.00"},
    {'F', -0.0, 5, 2, '.', "-0.00"},
    {'F', -0.001, 4, 2, '.', "-.00"},
    {'F', -0.0, 0, 0, '.', "-0."},
    {'F', 0.25, 5, 1, '.', "  0.2"},
    {'F', 0.35, 5, 1, '.', "  0.3"},
    {'F', 0.45, 5, 1, '.', "  0.5"},
    {'F', 0.125, 5, 2, '.', " 0.12"},
    {'F', 0.375, 5, 2, '.', " 0.38"},
    {'F', 2.5, 5, 0, '.', "   2."},
    {'F', 3.5, 5, 0, '.', "   4."},
    {'F', -2.5, 5, 0, '.', "  -2."},
    {'F', 0.5, 5, 0, '.', "   0."},
    {'F', 0.4, 2, 0, '.', "0."},
    {'F', 0.4, 1, 0, '.', "*"},  // no form fits
    {'F', -0.4, 3, 0, '.', "-0."},
    {'F', -0.4, 2, 0, '.', "**"},
    {'F', 0.0, 2, 1, '.', ".0"},
    {'F', 0.04, 2, 1, '.', ".0"},
    {'F', 813.0, 15, 0, '.', "           813."},
    {'F', 999.95, 5, 1, '.', "1000."},  // likewise
    {'F', 999.96, 6, 1, '.', "1000.0"},
    {'F', 99.96, 5, 1, '.', "100.0"},
    {'F', 1.0005, 0, 3, '.', "1.000"},
    // Too wide for Fw.d: scientific form of the same width, as many digits as
    // fit (the engine's one departure from the Fortran texts).
    {'F', 1.0e300, 12, 4, '.', "1.000000+300"},
    {'F', 123456.78925, 12, 4, '.', " 123456.7893"},
    {'F', -1234567.1, 10, 3, '.', "-1.235E+06"},
    {'F', 1234567.1, 10, 3, ',', "1,2346E+06"},
    {'F', -123456.7, 7, 0, '.', "-1.E+05"},
    {'F', -123456.7, 6, 0, '.', "******"},
    {'F', 1.0e23, 0, 1, '.', "99999999999999991611392.0"},
    {'F', 0.1, 30, 25, '.', "   0.1000000000000000055511151"},
    {'F', -999.9999995, 11, 6, '.', "-999.999999"},
    {'F', -1000.0, 11, 6, '.', "-1.0000E+03"},
    {'F', 1000.0001, 11, 0, '.', "      1000."},
    {'F', 999999999.0, 11, 0, '.', " 999999999."},
    {'F', 2.5, 6, 2, ',', "  2,50"},
    {'F', -0.5, 0, 2, ',', "-,50"},
    {'F', 1.25, 4, 1, ',', " 1,2"},
    {'F', 0.5, 4, 3, ',', ",500"},
    {'E', 123.45678, 15, 7, '.', "  1.2345678E+02"},
    {'E', -123.45678, 15, 7, '.', " -1.2345678E+02"},
    {'E', 0.0, 15, 7, '.', "  0.0000000E+00"},
    {'E', -0.0, 15, 7, '.', " -0.0000000E+00"},
    {'E', 1.0e-21, 15, 7, '.', "  1.0000000E-21"},
    {'E', 1.5e-300, 10, 4, '.', "1.5000-300"},
    {'E', 1.5e-300, 11, 4, '.', " 1.5000-300"},
    {'E', 1.5e300, 11, 4, '.', " 1.5000+300"},
    {'E', 1.0e100, 11, 4, '.', " 1.0000+100"},
    {'E', 9.99995e99, 11, 4, '.', " 1.0000+100"},
    {'E', 9.99994e99, 11, 4, '.', " 9.9999E+99"},
    {'E', 1.0e-100, 11, 4, '.', " 1.0000-100"},
    {'E', 1.79e308, 11, 4, '.', " 1.7900+308"},
    {'E', 2.2250738585072014e-308, 12, 4, '.', "  2.2251-308"},
    {'E', 2.5, 9, 2, '.', " 2.50E+00"},
    {'E', 0.25, 8, 1, '.', " 2.5E-01"},
    {'E', 0.35, 8, 1, '.', " 3.5E-01"},
    {'E', 9.96, 8, 1, '.', " 1.0E+01"},
    {'E', -9.96, 8, 1, '.', "-1.0E+01"},
    {'E', -9.96, 7, 1, '.', "*******"},
    {'E', -2.0e10, 11, 4, '.', "-2.0000E+10"},
    {'E', 25.0, 12, 0, '.', "      2.E+01"},
    {'E', 35.0, 12, 0, '.', "      4.E+01"},
    {'E', 0.1, 30, 22, '.', "  1.0000000000000000555112E-01"},
    {'E', 9.99999995e-10, 15, 7, '.', "  9.9999999E-10"},
    {'E', 2.5, 11, 4, ',', " 2,5000E+00"},
    {'E', 1.5e-300, 11, 4, ',', " 1,5000-300"},
    {'F', kNaN, 12, 4, '.', "         NaN"},
    {'F', kNaN, 3, 4, '.', "NaN"},
    {'F', kNaN, 2, 4, '.', "**"},
    {'F', kInf, 12, 1, '.', "    Infinity"},
    {'F', -kInf, 12, 1, '.', "   -Infinity"},
    {'F', kInf, 8, 1, '.', "Infinity"},
    {'F', kInf, 4, 1, '.', " Inf"},
    {'F', kInf, 3, 1, '.', "Inf"},
    {'F', -kInf, 3, 1, '.', "***"},
    {'F', -kInf, 4, 1, '.', "-Inf"},
    {'F', kInf, 2, 1, '.', "**"},
    {'F', -kInf, 9, 1, '.', "-Infinity"},
    {'F', -kInf, 8, 1, '.', "    -Inf"},
    {'F', kInf, 0, 1, '.', "Inf"},
    {'F', -kInf, 0, 1, '.', "-Inf"},
    {'E', kNaN, 11, 4, '.', "        NaN"},
    {'E', kInf, 11, 4, '.', "   Infinity"},
    {'E', -kInf, 11, 4, '.', "  -Infinity"},
    {'E', kNaN, 2, 1, '.', "**"},
};

TEST(Format, RealDescriptorsMatchFortranRunTimeTexts) {
  for (const Real_Case& c : kRealCases) {
    const std::string got = c.kind == 'F' ? Fmt_F(c.value, c.w, c.d, c.decimal) : Fmt_ES(c.value, c.w, c.d, c.decimal);
    EXPECT_EQ(got, c.expected) << (c.kind == 'F' ? "F" : "ES") << c.w << "." << c.d << " of " << c.value
                               << " decimal '" << c.decimal << "'";
  }
}

struct Int_Case {
  int64_t value;
  int w;
  int m;  // 0: Iw; above 0: Iw.m
  const char* expected;
};

constexpr Int_Case kIntCases[] = {
    {42, 5, 0, "   42"},
    {-42, 5, 0, "  -42"},
    {99999, 5, 0, "99999"},
    {100000, 5, 0, "*****"},
    {-9999, 5, 0, "-9999"},
    {-10000, 5, 0, "*****"},
    {-123, 0, 0, "-123"},
    {0, 0, 0, "0"},
    {7, 5, 3, "  007"},
    {-7, 5, 3, " -007"},
    {-7, 3, 3, "***"},
    {-7, 4, 3, "-007"},
    {0, 2, 2, "00"},
    {5, 0, 3, "005"},
    {-5, 0, 3, "-005"},
    {-1, 1, 0, "*"},
    {2147483647, 0, 0, "2147483647"},
    {-2147483647, 12, 0, " -2147483647"},
    {std::numeric_limits<int64_t>::min(), 0, 0, "-9223372036854775808"},
};

TEST(Format, IntegerDescriptorsMatchFortranRunTimeTexts) {
  for (const Int_Case& c : kIntCases)
    EXPECT_EQ(Fmt_I(c.value, c.w, c.m), c.expected) << "I" << c.w << "." << c.m << " of " << c.value;
}

TEST(Format, FlagAndTextDescriptors) {
  EXPECT_EQ(Fmt_L(true, 3), "  T");
  EXPECT_EQ(Fmt_L(false, 1), "F");
  EXPECT_EQ(Fmt_A("abc", 5), "  abc");  // right-aligned after blanks
  EXPECT_EQ(Fmt_A("abc", 2), "ab");     // cut to the field
  EXPECT_EQ(Fmt_A("abc "), "abc ");     // A without a width: as it is
}

using Line_Builder = Run_Dir;

// Positioning as the Fortran library does it: T counts from where the write
// began and may move left to overwrite; blanks appear only before a later
// item; a line left open keeps its trailing blanks and the next write's T
// columns count from its end.
TEST_F(Line_Builder, PlacesItemsByColumnAndContinuesOpenLines) {
  Out_File f(nullptr);
  ASSERT_TRUE(f.Open("line.txt", ','));
  Line(f).A("abc").T(10).A("Z").T(3).A("Q").end();
  Line(f).A("ab").X(5).end();
  Line(f).A("cd").X(2).open();
  Line(f).T(3).A("ef").F(2.5, 6, 2).ES(-2.5, 11, 4).end();
  Line(f).I(7, 3).I(-42, 5, 3).L(true, 2).A("x", 3).end();
  f.Close();
  EXPECT_EQ(Read_Lines("line.txt"), (std::vector<std::string>{
                                        "abQ      Z",
                                        "ab",
                                        "cd    ef  2,50-2,5000E+00",
                                        "  7 -042 T  x",
                                    }));
}

// Number items moved left by T overwrite the text they cover, as text items do;
// moved past the end they follow blanks.
TEST_F(Line_Builder, NumberItemsOverwriteOrFollowBlanks) {
  Out_File f(nullptr);
  ASSERT_TRUE(f.Open("line.txt", '.'));
  Line(f).A("0123456789").T(3).F(2.5, 5, 2).T(9).I(-7, 3).T(1).ES(-2.5, 4, 1).end();
  Line(f).A("ab").T(6).F(-0.5, 4, 1).X(2).ES(2.5, 9, 2).end();
  f.Close();
  EXPECT_EQ(Read_Lines("line.txt"), (std::vector<std::string>{"****.507 -7", "ab   -0.5   2.50E+00"}));
}

}  // namespace
}  // namespace nelvo::test
