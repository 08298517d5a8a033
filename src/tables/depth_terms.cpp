// Definition of the depth-term table.
#include "tables/depth_terms.h"

namespace nelvo {
Depth_Terms_Table Depth_Terms;
}  // namespace nelvo
