// The echo of the input data: the first part of the report, written once per
// run after the input is read and before it is converted to computation units,
// so every value appears in the units of the input. The echo also checks the
// input across tables and, through its blocks, completes several input tables
// (tolerance default, derived column of user bending tables, p-y output depths,
// layer tops and rock constants, LRFD factored loads).
#pragma once

namespace nelvo {

// The whole echo, in its fixed order. An input error found by a block is
// recorded and the echo goes on; only the final checks return at once. The
// caller ends the run when the error number is set afterwards.
void Echo_Input_Data();

// Blocks of the echo written by this module (each reads the input tables).
void Echo_Title();
void Echo_Kmatrix_Data();
void Echo_Pushover_Data();
void Echo_Buckling_Data();
void Echo_Slope_And_Batter();
void Echo_PY_Modifiers();
void Echo_Soil_Movements();
void Echo_Cyclic_Loading();  // records input error 28 for cycles outside 2 to 5000
void Echo_Static_Loading();
void Echo_Distributed_Loads();

}  // namespace nelvo
