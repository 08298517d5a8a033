// The layering correction by equivalent depths (the method of equal integrals
// of ultimate resistance): a layer below other layers takes its p-y curves at
// the depth where a profile made entirely of its own soil would hold, above it,
// the same total ultimate resistance as the real layers above it. Computed once
// per full analysis into Layering_Results, with its report block.
#pragma once

namespace nelvo {

// Equivalent top depth of every layer, F0 and F1 of every layer, the flags of
// the report, one line on the runtime message file and the report block. Does
// not test the error number: an error recorded by a property function stays
// recorded for the load-case loop to find.
void Compute_Layering_Correction();

// F1(L): the integral over layer L (down to the pile tip at most) of the
// ultimate resistance per unit length of the layer's own model, taken at the
// layer's equivalent depths from the current XLayerTopEquiv(L). Simpson's rule
// over 100 panels.
void Compute_F1(int L);

// Equivalent-depth searches, one per model family: each sets XLayerTopEquiv(L)
// from F0(L), walking down from the ground surface in 1-cm steps until the
// integral of the layer's own resistance reaches F0(L). The layer keeps its
// actual depth when F0(L) is zero, when its deep (flow-around) resistance
// already governs at its actual depth, or when the walk reaches the pile length.
void Compute_Eq_Depth_Soft_Clay(int L);                         // "SoftClay", "SoftClyJ"
void Compute_Eq_Depth_Stiff_Clay_With_Free_Water(int L);        // "StfClyBW"
void Compute_Eq_Depth_Stiff_Clay_Without_Free_Water(int L);     // "StfClyAW", "StfClyAK"
void Compute_Eq_Depth_Sand(int L);                              // "Sand    "
void Compute_Eq_Depth_API_Sand(int L);                          // "API Sand"
void Compute_Eq_Depth_Cemented_Silt(int L);                     // "Cem Silt"

// Smooth fits of the sand coefficients A and B against depth / diameter, used
// in place of the ten-point tables by the layering integrals. `loading` 0 is
// static, an odd value (the logical true -1) cyclic; any other value leaves A
// and B unchanged.
void Compute_Sand_Coefficients_A_B(double depth, double diameter, int loading, double& A, double& B);

// Earth-pressure terms of a friction angle given in degrees: the wedge
// coefficients C1 and C2 and the flow-around coefficient C3 of the API sand
// criteria, with Ka, Kp and the angle in radians for the Reese sand forms.
struct Friction_Terms {
  double phi = 0.0;  // radians
  double ka = 0.0;
  double kp = 0.0;
  double c1 = 0.0;
  double c2 = 0.0;
  double c3 = 0.0;
};
Friction_Terms Friction_Terms_Of(double phi_degrees);

// Reese sand resistances of the layering integrals on level ground: the wedge
// at an outer depth zo (the overburden) and an inner depth zi (the wedge
// geometry), and flow around the pile at zo.
double Layering_Sand_Wedge(const Friction_Terms& t, double gamma, double zo, double zi, double b);
double Layering_Sand_Flow(const Friction_Terms& t, double gamma, double zo, double b);

}  // namespace nelvo
