// Definitions of the node grid, solution state and section tables of the lateral
// solution.
#include "tables/pile_nodes.h"

#include "section/section_at_depth.h"
#include "tables/mei_tables.h"

namespace nelvo {

Pile_Nodes_Table Pile_Nodes;
Pile_Solution_Table Pile_Solution;
Node_Forces_Now_Table Node_Forces_Now;
KMatrix_Mode_Table KMatrix_Mode;
MEI_Tables_Table MEI_Tables;
Section_At_Depth_Table Section_At_Depth;

}  // namespace nelvo
