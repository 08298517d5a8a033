// The slice model of a concrete, prestressed, cased or steel pipe section: the
// outline, bars and cores turned to the loading angle, the slice boundaries and
// centres, and the area of every material in every slice (Slice_Model).
#pragma once

#include "tables/pile_sections.h"
#include "tables/section_work.h"

namespace nelvo {

// Builds the slice model of the section in Section_Work, sets the concrete law
// parameters of the cover concrete and the prestress strains (zero without
// prestress). theta is the loading angle in radians. Errors are those of the
// prestress routine (runtime errors 14, 15) and internal error 999 for a
// composition without a slice model; the caller tests i_Error_Number.
void Initialize_EI_Vars(double theta, int cover_concrete_law, int core_concrete_law);
// The part of Initialize_EI_Vars that does not touch the slice model: the
// concrete law parameters and the prestress strains (zero without prestress).
// Restores the section's strains for a new thrust when the model stands.
void Initialize_Section_Strains(int cover_concrete_law);

// Fills the five slice-area arrays by composition.
void Compute_Slice_Areas();
// Bars or strands, each with its listed area; removes them from the concrete.
void Compute_Rebar_Slice_Areas();
// Casing or pipe wall; removes the casing from the concrete (not for the pipe).
void Compute_Casing_Slice_Areas();
// Core j: removes its outside circle from the concrete, fills the core wall and,
// for a filled core, the core concrete; sets CoreTopSlice and CoreBotSlice.
void Compute_Core_Slice_Areas(int j);
// Slice centre depths below the compression face.
void Compute_Slice_Centers();

// Turns points 1..n by RotMatrix into (tx, ty); all 300 destination entries are
// cleared first.
void Transform_Polygon(const Bar_Array& x, const Bar_Array& y, Bar_Array& tx, Bar_Array& ty, int n);
// Smallest and largest y of points 1..n.
void Find_Polygon_Y_Extents(const Bar_Array& x, const Bar_Array& y, int n, double& ymin, double& ymax);
// Area of the polygon (vertices 1..n, counter-clockwise) between two levels of y.
double fn_Polygon_Area_Between_Levels(const Bar_Array& x, const Bar_Array& y, int n, double lower,
                                      double upper);
// Area of the polygon at or below a level of y.
double fn_Polygon_Area_Below_Level(const Bar_Array& x, const Bar_Array& y, int n, double level);

// A polygon being clipped to the half-plane y <= level (points 1..m).
struct Clip_Polygon {
  int m = 0;
  std::array<double, kMaxClipPoints + 1> x{};
  std::array<double, kMaxClipPoints + 1> y{};
};
// One edge (a to b) of the clipping: appends the points the edge contributes.
void Clip_Polygon_Edge(double xa, double ya, double xb, double yb, double level, Clip_Polygon& clip);

// Area of the part of a circle of diameter d within the height h below its top.
double fn_Circular_Segment_Area(double d, double h);
// The slice that contains the level y (a level on an inner boundary belongs to
// the slice below it; the section bottom and levels outside give slice N).
int fn_FindSliceY(double y);

}  // namespace nelvo
