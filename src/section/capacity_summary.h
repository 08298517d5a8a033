// The closing block of a section's report: nominal moment capacities per axial
// thrust and, for concrete sections, factored capacities with the bending
// stiffness at the factored moment.
#pragma once

#include "tables/section_work.h"

namespace nelvo {

// Summary of section Run_State.i_Section from the curves in MC_Work; written
// in summary-only reports too.
void Write_Moment_Capacity_Summary();

// y at abscissa x on curve k of two work tables (points 1..n): linear between
// the two points that bracket x, along the first segment below X(1), and the
// last point's value on the last segment and beyond. Two equal abscissae give
// the left value; a curve of one point gives its point, of none 0.
double Interpolate_Curve_Table(int k, double x, const MC_Table<double>& X, const MC_Table<double>& Y, int n);

}  // namespace nelvo
