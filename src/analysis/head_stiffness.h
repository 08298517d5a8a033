// Pile-head stiffness analysis: head shears and moments under imposed head
// deflections (slope zero) and imposed head rotations (deflection zero), or
// under head shears and moments from load case 1, from which the report forms
// the terms of the pile-head stiffness matrix.
#pragma once

namespace nelvo {

// Does nothing unless ComputeKmatrix is set. Reads load case 1's condition
// values and axial load from KM_Base_Loads, the pile-head deflection and slope
// of case 1 from Case_Summary. Borrows the load-case slots and gives them back.
// Any failure records an error; the steps solved before it stay reported.
void Run_Pile_Head_Stiffness_Analysis();

}  // namespace nelvo
