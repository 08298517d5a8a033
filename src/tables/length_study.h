// Length_Study_Results: the pile-head deflection, maximum moment and maximum
// shear of every successful trial length of the pile-length study, per load
// case (computation units: in, lb, in-lb / m, kN, kN-m). Indexed from 1.
#pragma once

#include <array>

#include "tables/load_cases.h"

namespace nelvo {

inline constexpr int kMaxLengthTrials = 20;

struct Length_Study_Results_Table {
  // Successful trials of each load case (the study of case k fills entries
  // 1..i_Num_Length_Trials[k] below, which the next study overwrites).
  std::array<int, kMaxLoadCases + 1> i_Num_Length_Trials{};
  std::array<double, kMaxLengthTrials + 1> Trial_Length{};  // tip depth XNode(n)
  std::array<double, kMaxLengthTrials + 1> Trial_Head_Deflection{};
  std::array<double, kMaxLengthTrials + 1> Trial_Max_Moment{};  // signed, largest magnitude
  std::array<double, kMaxLengthTrials + 1> Trial_Max_Shear{};
};
extern Length_Study_Results_Table Length_Study_Results;

}  // namespace nelvo
