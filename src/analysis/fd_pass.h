// One finite-difference pass of the beam-column on springs,
//   EI y'''' + Q y'' + Es y = w,
// and the small system that joins it to the pile-head boundary condition.
#pragma once

#include <array>

namespace nelvo {

// Solves for YNode[-1 .. n+1] with the current EsNode, EINode, WNode, AxialLoad,
// head condition and tip shear, and sets dYmax, i_Node_dYmax and Delta_dYmax.
// Iteration 1 restarts the convergence measures. A singular head system records
// runtime error 11 and leaves the deflections as they were.
void Solve_FD_Pass(int iteration);

// Head system A x = b of order n (5, or 4 for head condition 4), 1-based.
using Head_Matrix = std::array<std::array<double, 6>, 6>;
using Head_Vector = std::array<double, 6>;

// Gauss elimination without row exchange. Every pivot, the last included, must
// be at least 1e-50 in magnitude; otherwise the failure block is written,
// runtime error 11 is recorded, x is left untouched and false is returned.
bool Solve_Head_System_Gauss(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n);

}  // namespace nelvo
