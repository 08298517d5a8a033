// Reader of the SECTIONS section of the input data file (pile sections with
// their concrete, reinforcement and strands).
#pragma once

namespace nelvo {
void Read_Sections();
// The shape lines of an elastic section with a moment capacity (type 12), for
// section Run_State.i_Section.
void Read_Elastic_Plastic_Section();
}
