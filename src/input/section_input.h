// Reading helpers shared by the SECTIONS reader and its concrete, rebar and
// strand readers: one free-form value per read, counts checked against their
// rooms, the physical-range checks and the input-error blocks of the section
// data.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "report_io/files.h"

namespace nelvo::section_input {

inline constexpr std::string_view kSectionKeyword = "SECTIONS";

// SI section dimensions are read in millimetres and stored in metres.
inline constexpr double kMm = 1000.0;  // millimetres per metre
inline constexpr double kMm2 = 1.0e6;  // square millimetres per square metre

bool Si_Run();

// The progress line "<text><k>" of section k in the runtime message file.
void Progress(const char* text, int k);

// One read of one value (the read starts on a new line). False after an error.
bool Read_Int(std::string_view what, int& value);
bool Read_Real(std::string_view what, double& value);

// Reads a count: input error 26 when it is negative, 32 when it exceeds `room`.
bool Read_Count(std::string_view what, int& count, int room);

// The next line as text of 256 columns (an option line of the section data).
bool Read_Option_Line(std::string_view what, std::string& line);

// Input error 36 unless value > 0: section k's `what` would be divided by later.
bool Require_Positive(int k, std::string_view what, double value);
// The same for several values, checked in order: the first one not above 0 is
// named.
struct Named_Value {
  std::string_view what;
  double value;
};
bool Require_Positive(int k, std::initializer_list<Named_Value> values);
// Input error 36 unless value >= 0, for a value whose 0 has a meaning of its own
// (`zero_means`, such as "no void"), but that cannot be negative.
bool Require_Not_Negative(int k, std::string_view what, double value, std::string_view zero_means);
// Input error 36 with the given problem text.
void Report_Out_Of_Range(int k, std::string_view problem);

// The block that quotes an offending line: two empty lines, the heading of input
// error 99, the line in its full 256 columns, two empty lines.
void Write_Line_Block(Out_File& f, const std::string& line);

// Input error 95 of the rebar and strand data, written to the report: an empty
// line, the text, and (when `line` is not empty) the line number and text.
void Report_Error_95(std::string_view text, std::string_view line = {});

// Blank-padded to 256 columns.
std::string Padded_Line(std::string_view line);

}  // namespace nelvo::section_input
