// Depth coefficients of the stiff clay with free water criteria (Reese, Cox and
// Koop, 1975), shared by its p-y model and the layering correction.
#pragma once

namespace nelvo {

// Static coefficient As for the relative depth r = depth / pile width: a cubic
// fit of the published chart, 0.6 from r = 3.3 down and never above 0.6.
double fn_As_Stiff_Clay(double r);
// Cyclic coefficient Ac: a cubic fit, 0.3 from r = 1.5 down and never above 0.3.
double fn_Ac_Stiff_Clay(double r);

}  // namespace nelvo
