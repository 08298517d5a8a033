// The per-call reset: every call of LGO starts, before it reads NAMES.DAT, from
// the tables of a freshly loaded engine, except the OPTIONS values an input may
// inherit from the call before (see reset.cpp).
#pragma once

namespace nelvo {
void Reset_Per_Call_State();
// What LGO calls: the reset above, or only its option part and the start-up
// tables at the first call of a process, whose tables are still as loaded.
void Reset_For_Call();
}
