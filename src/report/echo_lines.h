// Line shapes shared by the blocks of the input echo: the labelled value line
// with "= " in columns 56 and 57, trimmed unit texts, flag tests.
#pragma once

#include <string>
#include <string_view>

#include "report_io/format.h"

namespace nelvo {

// A logical switch counts as set when its lowest bit is 1 (true is -1).
inline bool Is_Set(int flag) { return (flag & 1) != 0; }

// A real truncated toward zero for an integer field; a value beyond the range
// of int (or not a number) cannot be truncated and is clamped (0 for NaN).
int Truncated(double value);

// label T56 "= " $, the value in a 12-character number cell, then " " and the
// unit (the line ends after the number when the unit is empty).
void Echo_Value_Line(std::string_view label, double value, std::string_view unit);

// label T56 "= " I12.
void Echo_Integer_Line(std::string_view label, int value);

// label T56 and a fixed text ("= free head").
void Echo_Text_Line(std::string_view label, std::string_view text);

}  // namespace nelvo
