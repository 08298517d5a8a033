// The free-form value reader: the forms of integers and reals, values across
// lines, extra values, lines cut at 256 columns, and the whole-line match.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/free_format.h"
#include "input/input_file.h"
#include "input/input_test_support.h"
#include "report_io/files.h"
#include "tables/run_state.h"

namespace nelvo::test {
namespace {

class Free_Format : public Input_Test {
 protected:
  // Writes the text, opens both output files, then opens the input, and only then sets the error
  // number to 0, so each case starts without an error number left over from the one before.
  void Open(const std::string& text) {
    Write_File("data.txt", text);
    Report_File().Open("out.lp9o", '.');
    Message_File().Open("out.lp9r", '.');
    Open_Input_File("data.txt");
    Run_State.i_Error_Number = 0;
  }
  // Closes input and output files before the base teardown; the loops below also close both after
  // every case, so the next Open starts on a fresh file.
  void TearDown() override {
    Close_Input_File();
    Close_Output_Files();
    Input_Test::TearDown();
  }
  static constexpr Read_Where kWhere = {"TEST", "test line"};
};

// One token on a line of its own and what reading it as an int should give: the value when ok,
// otherwise a refused read with error number 126.
struct Integer_Form {
  const char* token;
  bool ok;
  int value;
};

TEST_F(Free_Format, IntegerForms) {
  // The 32-bit limits are accepted and 2147483648, one past the top, is refused; a point, an
  // exponent, letters, a doubled or lone sign, or quotes are refused even when the value is whole,
  // as in "1.0". The lowest value is written as -2147483647 - 1 because the literal 2147483648
  // does not fit an int.
  const Integer_Form forms[] = {
      {"12", true, 12},          {"+7", true, 7},           {"-0", true, 0},
      {"-2147483648", true, -2147483647 - 1},               {"2147483647", true, 2147483647},
      {"2147483648", false, 0},  {"1.5", false, 0},         {"1.0", false, 0},
      {"1e3", false, 0},         {"abc", false, 0},         {"12abc", false, 0},
      {"--1", false, 0},         {"+", false, 0},           {"'5'", false, 0},
  };
  for (const Integer_Form& f : forms) {
    Open(std::string(f.token) + "\n");
    // Starts at -99 so that a refused read that still wrote to the variable would show.
    int v = -99;
    EXPECT_EQ(Read_Values(kWhere, v), f.ok) << f.token;
    if (f.ok) {
      EXPECT_EQ(v, f.value) << f.token;
      EXPECT_EQ(Run_State.i_Error_Number, 0);
    } else {
      EXPECT_EQ(v, -99) << f.token << " leaves the variable alone";
      EXPECT_EQ(Run_State.i_Error_Number, 126) << f.token;
    }
    Close_Input_File();
    Close_Output_Files();
  }
}

// Like Integer_Form, plus the error number expected when the token is refused: 126 unless a row
// gives another.
struct Real_Form {
  const char* token;
  bool ok;
  double value;
  int error = 126;  // when not ok
};

TEST_F(Free_Format, RealForms) {
  // Reals take a leading or trailing point and e, E, d or D exponents ("1.5d2" is 150), and zero
  // with any exponent ("0e-400"); a nonzero magnitude below 1E-30 gives 136, while overflow, nan,
  // inf, hex and cut-off exponents give 126.
  const Real_Form forms[] = {
      {"12", true, 12.0},        {"1.5", true, 1.5},       {".5", true, 0.5},
      {"5.", true, 5.0},         {"-2.5e-3", true, -2.5e-3}, {"1E3", true, 1000.0},
      {"1.5d2", true, 150.0},    {"1.5D+2", true, 150.0},  {"0e-400", true, 0.0},
      {"1e-30", true, 1e-30},    {"-1e-30", true, -1e-30}, {"0.0", true, 0.0},
      // Nonzero magnitudes below 1E-30, subnormal or below even those: input error 36.
      {"9.99e-31", false, 0, 136}, {"-1e-320", false, 0, 136}, {"1e-400", false, 0, 136},
      {"1e999", false, 0},       {"nan", false, 0},        {"inf", false, 0},
      {"0x10", false, 0},        {"1.2.3", false, 0},      {"e5", false, 0},
      {"1e", false, 0},          {".", false, 0},          {"1e+", false, 0},
  };
  for (const Real_Form& f : forms) {
    Open(std::string(f.token) + "\n");
    double v = -99.0;
    EXPECT_EQ(Read_Values(kWhere, v), f.ok) << f.token;
    if (f.ok) {
      // The tolerance is 1e-15 of the expected value, so for an expected 0 it is 0 and the match
      // must be exact.
      EXPECT_NEAR(v, f.value, std::fabs(f.value) * 1e-15) << f.token;
    } else {
      EXPECT_EQ(v, -99.0) << f.token;
      EXPECT_EQ(Run_State.i_Error_Number, f.error) << f.token;
    }
    Close_Input_File();
    Close_Output_Files();
  }
}

// Blanks, commas and tabs separate; a read starts on a new line, goes on to the
// following lines (blank ones skipped) when short, and ignores what is left.
TEST_F(Free_Format, ReadsStartOnNewLinesSpillAndIgnoreExtras) {
  Open("1, 2.5   3\n4\t5,,6\n7\n\n8 9\n10 extra words\n");
  int a = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  double b = 0.0;
  ASSERT_TRUE(Read_Values(kWhere, a, b));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5);
  ASSERT_TRUE(Read_Values(kWhere, c));  // "3" is left on its line
  EXPECT_EQ(c, 4);
  ASSERT_TRUE(Read_Values(kWhere, d, e, f));  // "7", a blank line, "8 9"
  EXPECT_EQ(d, 7);
  EXPECT_EQ(e, 8);
  EXPECT_EQ(f, 9);
  ASSERT_TRUE(Read_Values(kWhere, g));
  EXPECT_EQ(g, 10);
  // Six lines have been consumed once g is read from the sixth.
  EXPECT_EQ(Input_Line_Number(), 6);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  // No line is left, so the read fails at end of file with error 124.
  EXPECT_FALSE(Read_Values(kWhere, g));
  EXPECT_EQ(Run_State.i_Error_Number, 124);
}

// Columns after 256 are cut: a value there is not on the line.
TEST_F(Free_Format, ValuesBeyondColumn256AreCut) {
  // Column 1 holds "1", columns 2 to 255 are blanks, column 256 holds "2" and columns 257 to 259
  // hold "345". The cut keeps only "2", so b is 2 rather than 2345, and c spills over to the 6 on
  // the next line.
  std::string line = "1" + std::string(254, ' ') + "2" + "345";  // "2" in column 256
  Open(line + "\n6\n");
  int a = 0, b = 0, c = 0;
  ASSERT_TRUE(Read_Values(kWhere, a, b, c));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 6);
}

// Each text line comes back exactly 256 columns long, padded with blanks or cut; a third read,
// past the end of the file, fails with 124.
TEST_F(Free_Format, TextLinesArePaddedTo256Columns) {
  Open("A title\n" + std::string(300, 'x') + "\n");
  std::string line;
  ASSERT_TRUE(Read_Text_Line(kWhere, line));
  EXPECT_EQ(line, Pad256("A title"));
  ASSERT_TRUE(Read_Text_Line(kWhere, line));
  EXPECT_EQ(line, std::string(256, 'x'));
  EXPECT_FALSE(Read_Text_Line(kWhere, line));
  EXPECT_EQ(Run_State.i_Error_Number, 124);
}

TEST_F(Free_Format, WordsAreCutAndUnquoted) {
  Open("Eurocode2xyzw more\n'ACI318'\n");
  std::string w;
  Free_Format_Read r1(kWhere);
  ASSERT_TRUE(r1.Next_Word(w, 11));
  EXPECT_EQ(w, "Eurocode2xy");
  Free_Format_Read r2(kWhere);
  ASSERT_TRUE(r2.Next_Word(w, 11));
  EXPECT_EQ(w, "ACI318");
}

// A match must be exact and case-sensitive from column 1, with only trailing blanks allowed after
// the keyword: inner spacing must agree, and "END" does not match "END OPTIONS".
TEST(Line_Match, WholeLineFromColumnOneTrailingBlanksOnly) {
  EXPECT_TRUE(Line_Is("END", "END"));
  EXPECT_TRUE(Line_Is(Pad256("END OPTIONS"), "END OPTIONS"));
  EXPECT_FALSE(Line_Is(Pad256("END OPTIONS"), "END"));
  EXPECT_FALSE(Line_Is(" END", "END"));
  EXPECT_FALSE(Line_Is("end", "END"));
  EXPECT_FALSE(Line_Is("EN", "END"));
  EXPECT_FALSE(Line_Is("Units  SI", "Units SI"));
}

}  // namespace
}  // namespace nelvo::test
