// Bending-stiffness tables of a section given by input bending curves (type 13).
#pragma once

namespace nelvo {

// Section s of type 13: every input curve, refined by linear interpolation to at
// most 150 points, becomes one thrust curve of MEI_Tables; the section's thrusts
// become the run's Thrust_List. Writes plot Lines 3b (section 1), 4b and 5b and
// a note to the report. The reader has checked the curves (at least one point
// off the origin, positive stiffness, ascending thrusts).
void Write_Input_MEI_Tables(int s);

}  // namespace nelvo
