// The slice model, slice state and moment-curvature work tables of the section
// analysis, one instance each, alive for the life of the library.
#include "tables/section_work.h"

namespace nelvo {

Slice_Model_Table Slice_Model;
Slice_State_Table Slice_State;
MC_Work_Table MC_Work;

}  // namespace nelvo
