// Definitions of the run-control tables and the start-up tables rebuilt per call.
#include "tables/run_state.h"

namespace nelvo {

Run_State_Table Run_State;
std::array<std::string, kNumSoilModelCodes + 1> Soil_Model_Codes;
double J_SoftClay = 0.5;
Section_Code_Constants_Table Section_Code_Constants;

// Fills entries 1..20 of Soil_Model_Codes from kCodes and sets each code run to run[i] = i
// (run1[3] = 3). Entry 0 of every array is left untouched. The result never depends on earlier
// calls, so rebuilding at each call is harmless.
void Build_Startup_Tables() {
  static constexpr const char* kCodes[kNumSoilModelCodes] = {
      "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
      "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
      "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  for (int k = 1; k <= kNumSoilModelCodes; ++k) {
    std::string code = kCodes[k - 1];
    // Pads with blanks to the 10-character width the codes are compared at, so "Sand" gains six
    // blanks.
    code.resize(10, ' ');
    Soil_Model_Codes[k] = code;
  }
  for (int i = 1; i <= 7; ++i) Section_Code_Constants.run1[i] = i;
  for (int i = 1; i <= 9; ++i) Section_Code_Constants.run2[i] = i;
  for (int i = 1; i <= 11; ++i) Section_Code_Constants.run3[i] = i;
}

}  // namespace nelvo

#include "tables/run_options.h"
namespace nelvo {
Run_Options_Table Run_Options;
}  // namespace nelvo
