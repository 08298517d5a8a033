// Rock properties at a depth for the weak-rock and massive-rock p-y models,
// from the two-point-per-layer profiles of Soil_Layers. Depths are below the
// pile head in computation units. A function that finds an error writes its
// block, sets the run's error number and returns 0; callers test the error
// number after the call.
#pragma once

namespace nelvo {

// Weak rock.
// RQD in percent. Errors: input 31 (depth below the profile), input 49 (a
// result outside 0 to 100).
double fn_RQD_at_Depth_X(double x);
// Initial rock modulus E_ir of layer L, linear between Soil_K_Top and
// Soil_K_Bot over the layer's depths. Error: runtime 20 (zero thickness).
double fn_Eir_at_Depth_X(int L, double x);
// Strain factor k_rm. At an interface the lower layer's value when it is
// above zero. No error; the generator checks the range.
double fn_Krm_at_Depth_X(double x, int L);

// Massive rock.
// Uniaxial compressive strength from Rock_Qu, with the interface rules where
// two layers meet. Sets PY_Dispatch_State.b_AtNode. Errors: input 5 and 60,
// runtime 30, internal 999.
double fn_HB_qu_at_Depth_X(double x);
// Intact rock modulus, linear over layer L (the caller has checked the depth
// and the thickness). No error.
double fn_Ei_at_Depth_X(int L, double z);
// Poisson's ratio of layer L. Errors 183 to 186, set directly.
double fn_Poisson_Ratio_at_Depth_X(double z, int L);
// Rock mass modulus from the input (0: computed from the intact modulus).
// Errors 187 to 189, set directly.
double fn_Em_at_Depth_X(int L, double z);

}  // namespace nelvo
