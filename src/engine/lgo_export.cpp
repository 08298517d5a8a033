// The exported entry point. Nothing may escape to the host: any exception is
// turned into the internal error status.
#include <cstdint>

#include "engine/lgo.h"
#include "report_io/files.h"
#include "tables/run_state.h"

extern "C" __attribute__((visibility("default"))) int32_t LGO(int32_t a, int32_t b) noexcept {
  try {
    return nelvo::Run_LGO(a, b);
  } catch (...) {
    try {
      nelvo::Close_Output_Files();
    } catch (...) {
    }
    nelvo::Run_State.i_Error_Number = 999;
    return 999;
  }
}
