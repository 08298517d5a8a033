// "Pile Structural Properties and Geometry": pile length, ground surface, the
// pile widths used for the p-y curves and one block per pile section, then the
// check that every width is positive (input error 27). The block of a section
// given by input bending curves also completes them: curvature from moment and
// EI, or EI from moment and curvature.
#pragma once

namespace nelvo {

void Echo_Pile_Properties();

// Blocks of the sections whose bending is given rather than computed; each
// writes section Run_State.i_Section.
void Echo_Elastic_Section();          // type 11
void Echo_Elastic_Plastic_Section();  // type 12
void Echo_User_Bending_Section();     // type 13

}  // namespace nelvo
