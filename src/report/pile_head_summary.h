// The summary of pile-head responses after the last load case: one row per
// load case (or LRFD combination) with the pile-head loading, deflection and
// rotation and the maximum moment and shear, plot Line 13 per case, the
// largest pile-head deflection and rotation, and in LRFD runs the LRFD
// performance evaluation.
#pragma once

namespace nelvo {

void Write_Pile_Head_Summary();

}  // namespace nelvo
