// The report-writing helpers every report writer uses: number and integer cells,
// blanks, text cells, the centred heading and the line writers. They append to
// the report's open line; End_Report_Line closes it.
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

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

}  // namespace nelvo
