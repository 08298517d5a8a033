// Soil-model codes of the layers: the 10-character entry of Soil_Model_Codes
// that a layer's model index selects, compared blank-padded with the
// 8-character codes the models answer to.
#pragma once

#include <string_view>

namespace nelvo {

// The layer's 10-character code; empty when its model index names no entry.
std::string_view Layer_Model_Code(int L);

// True when layer L's code, blank-padded, is code8 ("Sand    ", "SoftClay", ...).
bool Layer_Code_Is(int L, std::string_view code8);

// Minimum and maximum that pass a not-a-number on, so that it reaches the
// checks placed for it instead of being silently dropped.
double Min_Or_NaN(double a, double b);
double Max_Or_NaN(double a, double b);

}  // namespace nelvo
