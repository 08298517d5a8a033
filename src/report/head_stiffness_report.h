// Report block "Computed Pile-head Stiffness Matrix Values" and plot records
// Line 14 and Line 15: K[2,2] = |V/y|, K[3,2] = |M/y| from the deflection (or
// shear) steps, K[2,3] = |V/rotation|, K[3,3] = |M/rotation| from the rotation
// (or moment) steps.
#pragma once

namespace nelvo {

// Reports the steps the stiffness analysis solved (all of them after a
// successful analysis).
void Write_Pile_Head_Stiffness();

}  // namespace nelvo
