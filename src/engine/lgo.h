// The engine's entry point and its run sequence.
#pragma once

#include <cstdint>

namespace nelvo {

// Runs one analysis from NAMES.DAT to the returned status (see lgo.cpp).
int32_t Run_LGO(int32_t a, int32_t b);

// The common end of every run (end lines, warning summary, elapsed times,
// closing the files) and the run's status.
int32_t End_Run();

// Steps after the input has been read: unit labels, plot Line 1, the echo, the
// conversion and the analysis branches. Returns when the run should go to the
// common end.
void Run_Analysis_After_Reading();

}  // namespace nelvo
