// The per-call reset: every call of LGO starts, before it reads NAMES.DAT, from
// the tables of a freshly loaded engine, except the OPTIONS values an input may
// inherit from the call before (see reset.cpp).
#pragma once

namespace nelvo {
void Reset_Per_Call_State();
}
