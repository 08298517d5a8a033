// Pile buckling analysis: a fixed lateral head condition with an axial thrust
// growing in equal steps from zero to a maximum; the buckling capacity is
// estimated from a hyperbola fitted to thrust against the growth of the head
// deflection. Writes its own report block and plot records.
#pragma once

namespace nelvo {

// Called when ComputePileBuckling is set. Borrows the load-case slots and
// gives them back. No successful trial is runtime error 47 (number 247).
void Run_Pile_Buckling_Analysis();

}  // namespace nelvo
