// Prestress losses of a prestressed pile section: effective prestress, initial
// strains of concrete and steel, axial capacities and cracking load, and the
// "Computation of Loss of Prestress" report block.
#pragma once

namespace nelvo {

// Reads the slice areas of Slice_Model and the prestress data of Section_Work;
// sets AsPrestress, Conc_Init_Strain, Steel_Init_Strain, Pn_Axial, Nt_Tension,
// P_Cracking; writes the report block once per section (b_Prestress_Reported).
// Records runtime error 14 (no concrete area) or 15 (no steel area).
void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace nelvo
