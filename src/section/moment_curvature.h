// The moment-curvature computation of a pile section analysed by slices.
#pragma once

namespace nelvo {

// For every thrust of MC_Work (set by the section driver) builds the curve of
// section Run_State.i_Section by stepping the curvature up until a failure
// criterion or 150 points, marks the points, takes the nominal moment capacity
// at a compression-edge strain of 0.003, and hands the curves on: MEI_Tables,
// Thrust_List, the moment-curvature files, plot Lines 3a/3c/3d, 4acd and 5acd,
// the report tables and the capacity summary. mode is always 1. Errors:
// runtime errors 24 to 27 (thrust beyond the axial capacities), 60 (a
// moment-curvature file cannot be opened) and those of the slice model and the
// neutral-axis search; warnings 305 and 355.
void Compute_Moment_Curvature(int mode);

}  // namespace nelvo
