// The section readers of the input data file (all but SECTIONS, whose reader is
// in read_sections.h) and the two builders of the axial-thrust list. Each reader
// is called by Read_Input_Data right after its keyword line, reads its own lines
// and records an input error when the data cannot be taken.
#pragma once

namespace nelvo {

void Read_Title();
void Read_Options();

void Read_Loading();
void Read_Axial_Thrust_Loads();
void Read_LRFD_Loads();
void Read_LRFD_Factors();

void Read_Tip_Shear();
void Read_Batter_And_Slope();
void Read_Group_Effect_Factors();
void Read_Soil_Movements();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Data();
void Read_Buckling_Data();

void Read_Soil_Layers();

// Input error 36 for data that is wrong only together with another section:
// UsePYModifiers YES in a full analysis without a p-y modifier table of 2 or
// more points; stiffness method 1 on a load case 1 whose pile-head deflection
// or rotation is 0. Called after END; false when the error is recorded.
bool Check_PY_Modifiers_After_End();
bool Check_Stiffness_Method_After_End();

// Thrust_List from the axial loads of the load cases, or of the LRFD loads:
// kips in US runs, ascending, distinct by exact equality.
void Build_Axial_Thrust_List();
void Build_LRFD_Thrust_List();

}  // namespace nelvo
