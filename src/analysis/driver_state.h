// The run state an analysis driver borrows while it solves its own steps: the
// load-case slots (the steps are written there), the distributed-load set, the
// pile length and the summary-only switch. Saved when the guard is made and
// given back when it goes out of scope, however the driver returns, so that
// the load cases and options of the run are the same after the driver.
#pragma once

#include <array>

#include "tables/load_cases.h"

namespace nelvo {

class Borrowed_Run_State {
 public:
  Borrowed_Run_State();
  ~Borrowed_Run_State();
  Borrowed_Run_State(const Borrowed_Run_State&) = delete;
  Borrowed_Run_State& operator=(const Borrowed_Run_State&) = delete;

 private:
  std::array<int, kLoadCaseSlots + 1> type_{};
  std::array<double, kLoadCaseSlots + 1> value1_{};
  std::array<double, kLoadCaseSlots + 1> value2_{};
  std::array<double, kLoadCaseSlots + 1> axial_{};
  std::array<int, kLoadCaseSlots + 1> length_study_{};
  int num_load_cases_ = 0;
  int dist_load_set_ = 0;
  double pile_length_ = 0.0;
  int print_summary_only_ = 0;
};

// Writes step k of a driver into load-case slot k: head-condition type, its two
// values and the axial load.
void Set_Step_Load_Case(int k, int type, double value1, double value2, double axial);

// Step j of n spaced logarithmically from `first` (step 1) to `last` (step n):
// the steps crowd towards the last.
double Log_Spaced_Step(double first, double last, int j, int n);

// The distributed loads of a pushover or stiffness step: the one profile for
// all cases under "ONE" outside LRFD runs, none otherwise (in LRFD runs no
// combination applies). Sets the run's distributed-load set (the guard gives
// the old one back) and clears WNode for LRFD runs.
void Use_Common_Distributed_Loads();

}  // namespace nelvo
