// The load-case loop of a full analysis: every pile-head load case solved to
// convergence, with its iteration trace, its failure blocks and the steps after
// convergence (p-y curves at the specified depths, the case's results, the
// pile-length study record).
#pragma once

namespace nelvo {

// Cases 1 .. i_Num_Load_Cases. Returns after the last case, or at the first
// failure with i_Error_Number set (the run then goes to the common end).
void Run_Load_Case_Loop();

// The recommendations written after a case ran out of iterations, from the
// convergence measures of its last pass.
void Write_Convergence_Advice();

}  // namespace nelvo
