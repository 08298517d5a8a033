// Automatic placement of reinforcing bars and prestressing strands in a pile
// cross-section, and the report of the bar positions a section analysis uses.
// Coordinates: origin at the section centre, x across and y along the loading
// direction, in the run's length unit. Position arrays are indexed 1..300.
#pragma once

#include "tables/pile_sections.h"

namespace nelvo {

// Bars (single, or bundles of 2 or 3) or strands evenly on a circle of radius
// (D - db)/2 - cover; bundle 1 on the +x axis. On a geometry error writes a
// runtime-error block (39 to 44) to the report, stores 200 + N as the run's
// error number and returns with ok false and no positions. A bar diameter of
// magnitude above 100 is taken as 0, also in the caller's variable.
void Autoposition_Bars_In_Circle(Bar_Array& x, Bar_Array& y, double D, double cover, double& db,
                                 int nb, int nl, bool& ok);

// n strands round the perimeter of a square of side W; the strands that do not
// divide evenly over the four faces go to the two rows parallel to x.
void Autoposition_Strands_Square_Rows(Bar_Array& x, Bar_Array& y, double W, double cover,
                                      double db, int n, bool& ok);
// As above, with the extra strands on the two side faces.
void Autoposition_Strands_Square_Sides(Bar_Array& x, Bar_Array& y, double W, double cover,
                                       double db, int n, bool& ok);

// The table "Reinforcing Bar Dimensions and Positions Used in Computations" of
// the section in Section_Work, with the minimum clear spacing between bars.
void Write_Rebar_Positions();
// Smallest clear spacing above 1e-4 between two bars of Section_Work, and the bars.
void Find_Min_Bar_Clear_Spacing(double& s, int& i, int& j);

}  // namespace nelvo
