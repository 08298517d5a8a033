// The report-writing helpers: number, integer and text cells, the soil-model
// heading cells, the line writers and the ruled, centred block heading.
#include "report_io/report_helpers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "report_io/files.h"
#include "report_io/format.h"

namespace nelvo {

namespace {

// 10^k as the correctly rounded double (the band limits compare against the
// same doubles that the decimal literals 0.001, 1000, ... give). 10^k up to
// 10^22 is exact, so 10^-k is its correctly rounded quotient.
struct Pow10_Table {
  static constexpr int kMax = 22;
  double value[2 * kMax + 1];
  constexpr Pow10_Table() : value() {
    double p = 1.0;
    for (int k = 0; k <= kMax; ++k) {
      value[kMax + k] = p;
      value[kMax - k] = 1.0 / p;
      p *= 10.0;
    }
  }
  constexpr double operator()(int k) const { return value[kMax + k]; }
};
constexpr Pow10_Table kPow10;

double Pow10(int k) {
  if (k >= -Pow10_Table::kMax && k <= Pow10_Table::kMax) return kPow10(k);
  // Cells far wider than any of the report's.
  char text[16];
  std::snprintf(text, sizeof text, "1e%d", k);
  return std::strtod(text, nullptr);
}

// The band limits of an n-column cell: 10^(n-3) - 1, 10^(9-n) and 10^(7-n).
struct Cell_Bands {
  double top = 0.0, f4_low = 0.0, f5_low = 0.0;
};

// The limits of the cells up to 25 columns, from the table of powers.
struct Cell_Band_Table {
  static constexpr int kMaxWidth = 25;
  Cell_Bands bands[kMaxWidth + 1];
  constexpr Cell_Band_Table() : bands() {
    for (int n = 2; n <= kMaxWidth; ++n) bands[n] = {kPow10(n - 3) - 1.0, kPow10(9 - n), kPow10(7 - n)};
  }
};
constexpr Cell_Band_Table kCellBands;

Cell_Bands Bands_Of(int n) {
  if (n <= Cell_Band_Table::kMaxWidth) return kCellBands.bands[n];
  return {Pow10(n - 3) - 1.0, Pow10(9 - n), Pow10(7 - n)};
}

// The 10 characters of a text cell: cut, or padded with blanks.
std::string Text10(std::string_view text) {
  std::string s(text.substr(0, 10));
  s.resize(10, ' ');
  return s;
}

constexpr int kSoilModelHeadings = 17;
constexpr std::array<std::string_view, kSoilModelHeadings + 1> kSoilModelHeading1 = {
    "",
    "       Soft        ",
    "     Soft Clay     ",
    "    Stiff Clay     ",
    "    Stiff Clay     ",
    "  Stiff Clay w/o   ",
    "       Sand        ",
    "       API         ",
    "     Liquefied     ",
    "     Liq. Sand     ",
    "       Weak        ",
    "    Strong Rock    ",
    "     Piedmont      ",
    "      Massive      ",
    "       Loess       ",
    "     Cemented      ",
    "      Elastic      ",
    "     User Input    ",
};
constexpr std::array<std::string_view, kSoilModelHeadings + 1> kSoilModelHeading2 = {
    "",
    "       Clay        ",
    "with User-defined J",
    "  with Free Water  ",
    "  w/o Free Water   ",
    "Free Water, using k",
    "  (Reese, et al.)  ",
    "       Sand        ",
    "       Sand        ",
    "    Hybrid Model   ",
    "       Rock        ",
    " (Vuggy Limestone) ",
    "   Residual Soil   ",
    "       Rock        ",
    "                   ",
    "       Silt        ",
    "      Subgrade     ",
    "     p-y Curves    ",
};

// A model index without a heading (18 to 20, or out of range) gets a blank
// cell of the same width, so the columns of the table stay aligned.
std::string_view Soil_Model_Heading(const std::array<std::string_view, kSoilModelHeadings + 1>& table,
                                    int model) {
  if (model < 1 || model > kSoilModelHeadings) return "                   ";
  return table[model];
}

// A fixed form of the number cell. The bands leave room for the digits of a
// positive value only, so a negative one whose form is one character too wide
// (-1000 with 6 decimals in 11 columns) gives up one decimal for its sign.
void Fixed_Field(std::string& out, double x, int w, int d, char decimal) {
  if (std::signbit(x) && d > 0) {
    size_t f0_length;  // of the F0.d form
    if (std::isfinite(x)) {
      // The sign and the digits, less a zero before the point.
      char digits[kDigitChars];
      const size_t length = Fixed_Digits(std::fabs(x), d, digits);
      f0_length = 1 + length - (digits[0] == '0' && digits[1] == '.' ? 1 : 0);
    } else {
      f0_length = Fmt_F(x, 0, d, decimal).size();
    }
    if (static_cast<int>(f0_length) == w + 1) --d;
  }
  Append_F(out, x, w, d, decimal);
}

}  // namespace

// One blank and a field of n - 1 characters whose form is chosen by the
// magnitude, so that a value keeps about the same number of significant
// digits across the bands. The not-a-number text is the one exception.
void Append_Number_Cell(std::string& out, double x, int n, char decimal) {
  if (n < 2) {
    out.append(static_cast<size_t>(n > 0 ? n : 0), ' ');
    return;
  }
  const int w = n - 1;
  double a = std::fabs(x);
  if (a < 1.0e-12) {
    x = 0.0;  // also drops the sign of -0 and of tiny negative values
    a = 0.0;
  }
  if (std::isnan(x)) {  // the one value every band comparison fails
    out.append(Fmt_A("  Not-a-Number", n));
    return;
  }
  const Cell_Bands b = Bands_Of(n);
  out.push_back(' ');
  if (x == 0.0) {
    Append_F(out, 0.0, w, n - 8, decimal);
  } else if (a > b.top) {
    Append_ES(out, x, w, n - 8, decimal);
  } else if (a > 1000.0 && a <= b.top) {
    Fixed_Field(out, x, w, 0, decimal);
  } else if (a > b.f4_low && a <= 1000.0) {
    Fixed_Field(out, x, w, n - 6, decimal);
  } else if (a >= b.f5_low && a <= b.f4_low) {
    Fixed_Field(out, x, w, n - 5, decimal);
  } else {  // a < 10^(7-n)
    Append_ES(out, x, w, n - 8, decimal);
  }
}

std::string Number_Cell(double x, int n, char decimal) {
  std::string s;
  Append_Number_Cell(s, x, n, decimal);
  return s;
}

void Write_Number(double x, int n) {
  Out_File& report = Report_File();
  Append_Number_Cell(report.Line_Text(), x, n, report.Decimal());
}

void Write_Integer(int value, int& n) {
  if (n < 1 || n > 16) n = 10;
  Append_I(Report_File().Line_Text(), value, n);
}

void Write_Blanks(int n) {
  if (n > 0) Report_File().Line_Text().append(static_cast<size_t>(n), ' ');
}

void Write_Text10(std::string_view text10) { Report_File().Append(Text10(text10)); }

void Write_Centered_Text(std::string_view text10, int w) {
  if (w < 10 || w > 20) return;
  const int spare = w - 10;
  const int before = (spare + 1) / 2;
  Report_File().Append(std::string(before, ' ') + Text10(text10) + std::string(spare - before, ' '));
}

void Write_Soil_Model_Heading_1(int model) { Report_File().Append(Soil_Model_Heading(kSoilModelHeading1, model)); }

void Write_Soil_Model_Heading_2(int model) { Report_File().Append(Soil_Model_Heading(kSoilModelHeading2, model)); }

void End_Report_Line() { Report_File().Close_Line(); }

void Write_Line(std::string_view text) { Report_File().Write_Line(text); }

void Write_Trimmed_Line(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  const std::string_view trimmed = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
  Report_File().Write_Line(" " + std::string(trimmed));
}

// The text starts at column 41 - L/2 on the 80-column page; a heading longer
// than the page starts at column 1.
void Write_Centered_Heading(std::string_view text) {
  const std::string rule(80, '-');
  const int length = static_cast<int>(text.size());
  const int column = 41 - length / 2;
  Out_File& report = Report_File();
  report.Close_Line();
  report.Write_Line(rule);
  report.Write_Line(std::string(column > 1 ? column - 1 : 0, ' ') + std::string(text));
  report.Write_Line(rule);
  report.Close_Line();
}

}  // namespace nelvo
