// Soil properties at any depth from the two-point-per-layer profiles of
// Soil_Layers: linear inside a layer, fixed rules where two layers meet, and
// averages from the ground surface down. Every depth is below the pile head in
// computation units. A function that records an error returns 0; callers test
// the run's error number after the call.
#pragma once

#include <array>

#include "tables/soil_layers.h"

namespace nelvo {

// Undrained cohesion c (or qu of "WeakRock" and "Vuggy LS" layers). Sets
// PY_Dispatch_State.b_AtNode. Errors: input 5 and 60, runtime 30, internal 999.
double fn_Cu_at_Depth_X(double z);
// Friction angle, degrees. Error: input 4.
double fn_Friction_Angle_at_Depth_X(double z);
// Epsilon-50 (0 asks the model for its default). No error.
double fn_Eps50_at_Depth_X(double z);
// J factor; 0 below the profile. No error.
double fn_J_at_Depth_X(double z);
// Mean cohesion from the ground surface to z. Error: input 3.
double fn_Avg_Cu_to_Depth_X(double z);
// Mean effective unit weight from the ground surface to z. Error: input 15.
double fn_Avg_Unit_Weight_to_Depth_X(double z);
// Cone tip resistance of layer L at z. The unit system is not used.
double fn_Layer_Property_at_Depth_X(int L, int unit_system, double z);
// The same for any profile column (field-test values of a layer).
double fn_Layer_Column_at_Depth_X(int L, const std::array<double, kSoilProfilePoints + 1>& column, double z);

}  // namespace nelvo
