// Material stress-strain laws of the slice model: slice strains from a
// curvature and a neutral-axis depth, and the stress of every material in every
// slice (Slice_State), with the cracking and yielding marks.
#pragma once

namespace nelvo {

// SliceStrain(i) = (c - SliceCenterDepth(i)) * phi.
void Compute_Slice_Strains(double phi, double c);

// Section concrete by i_Cover_Concrete_Law (2: parabola with tension cut-off;
// any other: zero stress). Records the bottom-face strain of the current point
// (prestress strain included) in MC_Bottom_Strain and sets b_Concrete_Cracked.
void Compute_Concrete_Stresses();
// Concrete inside a core by i_Core_Concrete_Law (2: parabola; any other: the
// stresses are left as they are). May raise b_Concrete_Cracked.
void Compute_Core_Concrete_Stresses();
// Bars (law 2, elastic-perfectly plastic) or prestressing steel (laws 4 to 9,
// with Steel_Init_Strain added) in every slice. Bars may raise b_Steel_Yielded.
void Compute_Rebar_Stresses();
// Steel core wall over CoreTopSlice..CoreBotSlice; may raise b_Steel_Yielded.
void Compute_Core_Stresses();
// Casing or steel pipe wall in every slice; may raise b_Steel_Yielded.
void Compute_Pipe_Stresses();

// EcConcrete, FrConcrete, Eps0Concrete and EpsCrack of Section_Work for a
// concrete law (1: EcConcrete = 0; 2: from SecFc; any other: unchanged).
void Set_Concrete_Law_Params(int law);
// The lowest concrete strength f'c (psi in US runs, kPa in SI runs) whose
// tensile strength the tension branch of the concrete law can reach: below it
// the cracking strain has no value. 56.25 psi.
double Minimum_Concrete_Strength();

// Stress of prestressing steel of law 4 to 9 at the total strain eps (slice
// strain plus initial strain), in ksi (US runs) or kPa (SI runs). fy9 is the
// yield stress in ksi of the deformed bars of law 9. Other laws give 0.
double fn_Prestress_Steel_Stress(int law, double eps, double fy9);
// Yield stress in ksi of the deformed prestressing bars (law 9), by the size of
// strand 1 of the current section.
double Deformed_Bar_Fy();

}  // namespace nelvo
