// The input data file: opened by LGO, read line by line by the section readers.
// Lines are cut after column 256; a trailing carriage return is dropped.
#pragma once

#include <string>

namespace nelvo {

inline constexpr size_t kInputLineLength = 256;

bool Open_Input_File(const std::string& path);
void Close_Input_File();
// Reads the next line into `line` (cut to 256 columns, not padded); false at end of file.
bool Input_Read_Line(std::string& line);
// Number of the line last read (1 = the tag line).
int Input_Line_Number();
// The line last read (cut to 256 columns, not padded), for error blocks that
// quote a data line after its values were taken.
const std::string& Input_Last_Line();

}  // namespace nelvo
