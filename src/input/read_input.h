// The input data file reader: sections from the line after the tag to "END".
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

void Read_Input_Data();

// True when the line opens a section of the input data file (a keyword line
// such as "SOIL LAYERS"); "END" closes the data and is none.
bool Is_Section_Keyword(std::string_view line);

// The block of an unrecognised or out-of-order line (input error 99), written to
// the report and the runtime message file; the caller records the error.
void Write_Unrecognized_Line_Block(const std::string& line256);

}  // namespace nelvo
