// Prestressing strand catalogue and strand report, and the axial compression
// and tensile capacities of concrete, cased and steel pipe sections.
#pragma once

namespace nelvo {

// Sets fpu and modulus of the strand type in the record of Run_State.i_Section,
// and the diameter and area of strand i from the catalogue (SI runs: metres).
// A type outside 0..5 sets nothing; a size outside the type's list sets the
// type's fpu and modulus only (deformed bars: neither fpu nor size values).
void Set_Strand_Properties(int i, int strand_type, int size);

// Copies the strand data of the section into Section_Work, selects the steel
// law of the strand type and writes the strand details and geometry blocks.
void Write_Strand_Details();

// Nominal axial compression capacity Pn_Axial (and AsTotal) of Section_Work,
// with its report lines.
void Compute_Axial_Structural_Capacities();
// Concrete constants, cracking load and nominal tensile capacity of Section_Work,
// with their report lines.
void Compute_Tensile_Capacities();

}  // namespace nelvo
