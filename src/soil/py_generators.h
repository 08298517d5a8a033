// The seventeen p-y generators, one per soil-model code. Each takes the layer
// number, works over i_FirstNodeOfLayer .. i_LastNodeOfLayer, and either sets
// the secant soil modulus of every node (solver mode) or reports the p-y curve
// of every output point (report mode, b_PrintPYCurves set).
#pragma once

namespace nelvo {

void Compute_PY_Soft_Clay(int L);                          // "SoftClay"
void Compute_PY_Soft_Clay_With_J(int L);                   // "SoftClyJ"
void Compute_PY_Stiff_Clay_With_Free_Water(int L);         // "StfClyBW"
void Compute_PY_Stiff_Clay_Without_Free_Water(int L);      // "StfClyAW"
void Compute_PY_Stiff_Clay_Without_Free_Water_K(int L);    // "StfClyAK"
void Compute_PY_Sand_Reese(int L);                         // "Sand    "
void Compute_PY_API_Sand(int L);                           // "API Sand"
void Compute_PY_Liquefied_Sand(int L);                     // "Liq Sand"
void Compute_PY_Liquefied_Sand_Hybrid(int L);              // "HyLiqSnd"
void Compute_PY_Cemented_Silt(int L);                      // "Cem Silt"
void Compute_PY_User_Input_Curves(int L);                  // "User p-y"
void Compute_PY_Weak_Rock(int L);                          // "WeakRock"
void Compute_PY_Vuggy_Limestone(int L);                    // "Vuggy LS"
void Compute_PY_Massive_Rock(int L);                       // "MassRock"
void Compute_PY_Loess(int L);                              // "KS Loess"
void Compute_PY_Piedmont_Residual_Soil(int L);             // "Piedmont"
void Compute_PY_Elastic_Subgrade(int L);                   // "Elast SG"

}  // namespace nelvo
