// The per-call reset: what every call of LGO clears before it reads NAMES.DAT.
// Everything else (the options, the input tables, the unit labels) carries over
// between calls on purpose; see the comment in reset.cpp.
#pragma once

namespace nelvo {
void Reset_Per_Call_State();
}
