// LRFD performance evaluation: the developed moment and shear of every
// combination in every pile section against the section's factored capacities,
// the Pass/FAIL table and the combination and section that govern.
#pragma once

namespace nelvo {

// Evaluates every combination and section afresh, then writes the table with
// the columns, cell width and gap of LRFD_Evaluation (set by the pile-head
// summary) and its closing line. Each FAIL shown records warning 400.
void Write_LRFD_Performance_Table();

// The combination and section with the largest fraction of moment capacity
// and, when pile section 1 has a shear capacity, of shear capacity. Reads the
// evaluation the table has just made.
void Write_LRFD_Governing_Case();

}  // namespace nelvo
