// Definitions of the soil-response tables.
#include "tables/soil_results.h"

namespace nelvo {
Layering_Results_Table Layering_Results;
PY_Dispatch_State_Table PY_Dispatch_State;
}  // namespace nelvo
