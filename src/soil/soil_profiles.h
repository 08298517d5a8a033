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

// Where two layers meet. Classes of a layer for the interface rule: 1 cohesive,
// 2 cohesionless, 3 rock, 4 user p-y curves, 5 elastic subgrade, 0 none. A
// cemented silt is cohesive where its cohesion at the point is above zero.
int Interface_Class(int L, double c_at_point);
// Strength of layer L at its profile point k, from the column that holds it:
// Rock_Qu for massive rock, Soil_C otherwise (cohesion, or qu of weak rock
// and vuggy limestone).
double Layer_Strength_At_Point(int L, int k);

// The pair of layers whose bottom and top lie within 1e-6 of z. When none
// does, found is false and the pair and distances are the last ones tried.
struct Layer_Interface {
  bool found = false;
  int upper = 0;
  int lower = 0;
  double dist_bottom = 0.0;
  double dist_top = 0.0;
};
Layer_Interface Find_Layer_Interface(double z);

struct Interface_Value {
  double strength = 0.0;
  int upper_class = 0;
  int lower_class = 0;
};
// Strength where the pair meets, profile point k being the upper layer's
// bottom and k + 1 the lower layer's top, each layer's value read from its own
// column. A clay-rock pair takes the clay cohesion plus half the rock's
// strength; at the pile tip the upper layer's value holds. False (classes
// still set) for a pair without a rule.
bool Interface_Strength(const Layer_Interface& pair, int k, bool at_tip, Interface_Value& result);

}  // namespace nelvo
