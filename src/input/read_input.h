// The input data file reader: sections from the line after the tag to "END".
#pragma once

namespace nelvo {
void Read_Input_Data();
}
