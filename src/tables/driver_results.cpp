// Definitions of the result tables of the pile-head stiffness, pushover and
// buckling analyses.
#include "tables/driver_results.h"

namespace nelvo {

Head_Stiffness_Steps_Table Head_Stiffness_Steps;
Pushover_Results_Table Pushover_Results;
Buckling_Results_Table Buckling_Results;

}  // namespace nelvo
