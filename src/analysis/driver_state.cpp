// Saving and restoring the run state an analysis driver borrows.
#include "analysis/driver_state.h"

#include <cmath>

#include "analysis/nodal_loads.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

// Copies every load-case slot array, the case count, the distributed-load set, the pile length and
// the summary-only switch whole, so that the destructor can put them back.
Borrowed_Run_State::Borrowed_Run_State() {
  const auto& lc = Load_Cases;
  type_ = lc.i_LC_Type;
  value1_ = lc.LC_Value1;
  value2_ = lc.LC_Value2;
  axial_ = lc.LC_Axial;
  length_study_ = lc.b_LC_Length_Study;
  num_load_cases_ = lc.i_Num_Load_Cases;
  dist_load_set_ = Run_State.i_DistLoad_Set;
  pile_length_ = Pile_Sections.PileLength;
  print_summary_only_ = Run_Options.b_PrintSummaryOnly;
}

// Writes back every saved value, undoing the steps stored by Set_Step_Load_Case and the set chosen
// by Use_Common_Distributed_Loads.
Borrowed_Run_State::~Borrowed_Run_State() {
  auto& lc = Load_Cases;
  lc.i_LC_Type = type_;
  lc.LC_Value1 = value1_;
  lc.LC_Value2 = value2_;
  lc.LC_Axial = axial_;
  lc.b_LC_Length_Study = length_study_;
  lc.i_Num_Load_Cases = num_load_cases_;
  Run_State.i_DistLoad_Set = dist_load_set_;
  Pile_Sections.PileLength = pile_length_;
  Run_Options.b_PrintSummaryOnly = print_summary_only_;
}

// k indexes the slot arrays directly and is not checked.
void Set_Step_Load_Case(int k, int type, double value1, double value2, double axial) {
  auto& lc = Load_Cases;
  lc.i_LC_Type[k] = type;
  lc.LC_Value1[k] = value1;
  lc.LC_Value2[k] = value2;
  lc.LC_Axial[k] = axial;
}

// Example: first 0, last 100, n 10, j 2 gives 100 log10(2) / log10(10) = 30.1, and j 10 gives 100.
// n must exceed 1 unless j is 1.
double Log_Spaced_Step(double first, double last, int j, int n) {
  if (j == 1) return first;
  return first + (last - first) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(n));
}

void Use_Common_Distributed_Loads() {
  Run_State.i_DistLoad_Set = Common_Distributed_Load_Set();
  if (Run_Options.b_UseLRFD != 0) Pile_Nodes.WNode.fill(0.0);
}

}  // namespace nelvo
