// Report block "Results of Push-over Analysis" and plot records Line 16 and
// Line 17 of the pushover analysis.
#pragma once

namespace nelvo {

// From Pushover_Control, Pushover_Results and the step types in the load-case
// slots; nothing when ComputePushover is clear.
void Write_Pushover_Results();

}  // namespace nelvo
