// The per-load-case result tables.
#include "tables/case_results.h"

namespace nelvo {

Case_Summary_Table Case_Summary;
Case_Node_Results_Table Case_Node_Results;
Section_Maxima_Table Section_Maxima;

}  // namespace nelvo
