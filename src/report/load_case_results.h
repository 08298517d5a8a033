// The results of one converged load case: the report's node table and output
// summary, the plot records of every node, and the case's entries of the result
// tables (tables/case_results.h).
#pragma once

namespace nelvo {

// k: the load case (1-based); iterations: the iterations the case needed.
// Call once per converged case, after the last finite-difference pass and with
// the case's moment entries of Section_Maxima cleared.
void Write_Load_Case_Results(int k, int iterations);

}  // namespace nelvo
