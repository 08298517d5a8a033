// The report-writing helpers every report writer uses: number and integer cells,
// blanks, text cells, the centred heading and the line writers. They append to
// the report's open line; End_Report_Line closes it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nelvo {

// The heading of one table column: two title lines and the unit line of each
// unit system. Row 0 and 1 are the titles, row 2 the unit line.
struct Heading_Cells {
  std::string_view line1, line2, us_unit, si_unit;
  constexpr std::string_view Row(int row, bool us) const {
    return row == 0 ? line1 : row == 1 ? line2 : us ? us_unit : si_unit;
  }
};

// True when every cell of the columns 1..N-1 (entry 0 unused) is exactly
// `width` characters, as the centred-cell writer needs.
template <std::size_t N>
constexpr bool Cells_Have_Width(const std::array<Heading_Cells, N>& cells, std::size_t width) {
  for (std::size_t c = 1; c < N; ++c) {
    const Heading_Cells& t = cells[c];
    if (t.line1.size() != width || t.line2.size() != width || t.us_unit.size() != width ||
        t.si_unit.size() != width)
      return false;
  }
  return true;
}

void Write_Number(double x, int n);
void Write_Integer(int value, int& n);
void Write_Blanks(int n);
void Write_Text10(std::string_view text10);
void Write_Centered_Text(std::string_view text10, int w);
void Write_Soil_Model_Heading_1(int model);
void Write_Soil_Model_Heading_2(int model);
void End_Report_Line();
void Write_Line(std::string_view text);
void Write_Trimmed_Line(std::string_view text);
void Write_Centered_Heading(std::string_view text);

// The text of one Write_Number cell (used by tests and by writers that build a
// line for another file): exactly n characters with the given decimal character.
std::string Number_Cell(double x, int n, char decimal = '.');
// The same cell appended to `out`.
void Append_Number_Cell(std::string& out, double x, int n, char decimal = '.');

}  // namespace nelvo
