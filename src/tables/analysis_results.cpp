// Definitions of the tables of the LRFD routines and the pile-length study.
#include "tables/length_study.h"
#include "tables/lrfd_results.h"

namespace nelvo {

LRFD_Factored_Table LRFD_Factored;
LRFD_Node_Loads_Table LRFD_Node_Loads;
LRFD_Evaluation_Table LRFD_Evaluation;
Length_Study_Results_Table Length_Study_Results;

}  // namespace nelvo
