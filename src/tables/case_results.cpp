// The per-load-case result tables.
#include "tables/case_results.h"

namespace nelvo {

Case_Summary_Table Case_Summary;
Case_Node_Results_Table Case_Node_Results;
Section_Maxima_Table Section_Maxima;

namespace {
// Row by row: a value-initialised temporary of these tables would not fit on
// the stack.
template <typename Block>
void Zero_Block(Block& block) {
  for (auto& row : block) row.fill(0);
}
}  // namespace

void Clear_Case_Results() {
  Case_Summary = Case_Summary_Table{};
  Zero_Block(Case_Node_Results.Deflection);
  Zero_Block(Case_Node_Results.Moment);
  Zero_Block(Case_Node_Results.Shear);
  Zero_Block(Case_Node_Results.SoilReaction);
  Zero_Block(Case_Node_Results.BendingStiffness);
  Zero_Block(Section_Maxima.MaxMomentInSection);
  Zero_Block(Section_Maxima.i_NodeMaxMomentInSection);
  Zero_Block(Section_Maxima.MaxShearInSection);
}

}  // namespace nelvo
