// Definitions of the input tables filled by the input data file reader. Every
// call starts with them fresh (Reset_Per_Call_State); the readers fill only what
// the input gives.
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/soil_layers.h"

namespace nelvo {

Soil_Layers_Table Soil_Layers;
Ground_Geometry_Table Ground_Geometry;
Load_Cases_Table Load_Cases;
Thrust_List_Table Thrust_List;
LRFD_Data_Table LRFD_Data;
Title_Lines_Table Title_Lines;
Tip_Shear_Curve_Table Tip_Shear_Curve;
PY_Modifiers_Table PY_Modifiers;
PY_Output_Depths_Table PY_Output_Depths;
Soil_Movements_Table Soil_Movements;
Kmatrix_Control_Table Kmatrix_Control;
KM_Base_Loads_Table KM_Base_Loads;
Pushover_Control_Table Pushover_Control;
Buckling_Control_Table Buckling_Control;

}  // namespace nelvo
