// The pile-length study of a load case: the case solved again for up to 20
// shorter piles, each 5 % of the initial length shorter than the one before,
// with the pile-head deflection, maximum moment and maximum shear reported
// against the length (report table and plot Lines 11a/12, or 11b).
#pragma once

namespace nelvo {

// k: the load case, just solved and reported by the main loop. Gives back
// PileLength, PileIncrement, i_Num_Load_Cases and b_PrintSummaryOnly as it
// found them; the node arrays stay as the last trial left them. An error
// recorded by a routine it calls ends the study without its report.
void Run_Pile_Length_Study(int k);

}  // namespace nelvo
