// The input echo's closing blocks: the pile-head load cases, the shear
// resistance curve at the pile tip and the depths chosen for p-y curve output.
// All values are echoed in input units, before the conversion.
#pragma once

namespace nelvo {

// The table of pile-head load cases with their fixity conditions (runs
// without LRFD).
void Echo_Pile_Head_Loading();

// The tip shear curve and its check (first displacement 0, then strictly
// increasing); a bad curve records input error 50 and the echo goes on.
void Echo_Tip_Shear_Curve();

// Checks the p-y output depths, keeps those between the ground surface and
// the pile tip at the front of PY_Output_Depths, and sets b_PrintPYCurves to
// 1 when any is kept, else 0. A depth above the ground records input error 29,
// one below the tip input error 30.
void Echo_PY_Output_Depths();

}  // namespace nelvo
