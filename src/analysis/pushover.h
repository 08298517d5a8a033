// Pushover analysis: the pile head driven through a series of imposed lateral
// deflections (free head, fixed head or both), each solved as a full lateral
// solution, giving the pile's load-deflection curve.
#pragma once

namespace nelvo {

// Does nothing unless ComputePushover is set. Writes its steps into the
// load-case slots while it runs and gives them back afterwards; on success
// writes the pushover report and plot records (Write_Pushover_Results).
void Run_Pushover_Analysis();

}  // namespace nelvo
