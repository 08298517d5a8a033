// Report blocks of a pile section's dimensions, materials and derived areas,
// written before its capacities and moment-curvature results.
#pragma once

namespace nelvo {

// The dimension and property block of section Run_State.i_Section (types 0 to
// 10), from Section_Work after the driver's set-up and the section's record.
// bar_spacing is the edge-to-edge spacing of a circular bar arrangement.
void Write_Section_Dimension_Block(double bar_spacing);

// The "Reinforcing Bar Details" table of a rectangular section whose bars are
// given one by one, as stored in the section record.
void Write_Rebar_Details_Table();

}  // namespace nelvo
