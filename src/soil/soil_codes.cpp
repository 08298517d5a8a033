// Soil-model code look-up by layer, and the NaN-passing minimum and maximum.
#include "soil/soil_codes.h"

#include <cmath>
#include <string>

#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

std::string_view Layer_Model_Code(int L) {
  // Out-of-range layers and model indexes both give an empty view, which Layer_Code_Is treats as
  // no match.
  if (L < 1 || L > kSoilLayerSlots) return {};
  int index = Soil_Layers.i_SoilLayer_py_Type[L];
  if (index < 1 || index > kNumSoilModelCodes) return {};
  return Soil_Model_Codes[index];
}

bool Layer_Code_Is(int L, std::string_view code8) {
  std::string_view code = Layer_Model_Code(L);
  // The code must start with code8 and have only blanks after it, so "API Sand  " matches "API
  // Sand".
  if (code.empty() || code.size() < code8.size()) return false;
  if (code.substr(0, code8.size()) != code8) return false;
  return code.substr(code8.size()).find_first_not_of(' ') == std::string_view::npos;
}

double Min_Or_NaN(double a, double b) {
  // This check is needed because a < b is false when a is NaN, so the plain comparison would
  // return b and drop the NaN.
  if (std::isnan(a) || std::isnan(b)) return std::nan("");
  return a < b ? a : b;
}

double Max_Or_NaN(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::nan("");
  return a > b ? a : b;
}

}  // namespace nelvo
