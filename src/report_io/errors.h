// Recording of the run's error number and warning tally. A routine that finds an
// error writes its own block, then calls Record_Error_Code and returns; every
// caller tests Run_State.i_Error_Number after a call that can record one.
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

void Record_Error_Code(std::string_view code, int n);
void Record_Warning(int code);

// Code texts: "INP000" / "RUN000" followed by N in two digits.
std::string Input_Error_Code(int n);
std::string Runtime_Error_Code(int n);

inline bool Error_Set();  // true when Run_State.i_Error_Number > 0

// The engine's own input errors (24, 26, 32, 33, 34, 35, 36): writes the block
// "**** Input Data Error No. N ****" with Problem/Solution paragraphs to the
// report and the runtime message file, then records 100 + N.
void Report_Input_Error(int n, std::string_view problem, std::string_view solution);
// Runtime error 60 and the like: same shape with "**** Runtime Error No. N ****".
void Report_Runtime_Error(int n, std::string_view problem, std::string_view solution);

}  // namespace nelvo

#include "tables/run_state.h"
inline bool nelvo::Error_Set() { return nelvo::Run_State.i_Error_Number > 0; }
