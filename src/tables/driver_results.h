// Results of the pile-head stiffness, pushover and buckling analyses, kept for
// their reports: the pile-head values of every stiffness step
// (Head_Stiffness_Steps), the head values and maxima of every pushover step
// (Pushover_Results) and the successful buckling trials with the hyperbolic fit
// (Buckling_Results). Computation units (in, lb, in-lb / m, kN, kN-m; radians).
// Indexed from 1, entry 0 unused.
#pragma once

#include <array>

#include "tables/load_cases.h"

namespace nelvo {

// Steps of the drivers live in the load-case slots: 101 per half or head
// condition, two halves.
inline constexpr int kDriverStepSlots = kLoadCaseSlots;
inline constexpr int kBucklingTrialSlots = 104;

struct Head_Stiffness_Steps_Table {
  std::array<double, kDriverStepSlots + 1> KM_Top_Y{};      // pile-head deflection y(1)
  // Imposed slope of a deflection-and-slope step, else the computed head slope.
  std::array<double, kDriverStepSlots + 1> KM_Top_Slope{};
  std::array<double, kDriverStepSlots + 1> KM_Top_M{};      // pile-head moment
  std::array<double, kDriverStepSlots + 1> KM_Top_V{};      // pile-head shear
  int i_KM_Step = 1;         // the step being solved
  // Steps 1..i_KM_Steps_Solved converged; only those are reported.
  int i_KM_Steps_Solved = 0;
};
extern Head_Stiffness_Steps_Table Head_Stiffness_Steps;

struct Pushover_Results_Table {
  std::array<double, kDriverStepSlots + 1> PO_Top_Y{};   // pile-head deflection
  std::array<double, kDriverStepSlots + 1> PO_Top_V{};   // pile-head shear
  std::array<double, kDriverStepSlots + 1> PO_Top_M{};   // pile-head moment
  std::array<double, kDriverStepSlots + 1> PO_Mmax{};    // largest |moment| along the pile
  std::array<double, kDriverStepSlots + 1> PO_X_Mmax{};  // its depth (deeper node on ties)
  std::array<double, kDriverStepSlots + 1> PO_Vmax{};    // largest |shear| along the pile
  std::array<double, kDriverStepSlots + 1> PO_X_Vmax{};  // its depth (deeper node on ties)
  int i_PO_Free_Done = 0;   // converged free-head steps
  int i_PO_Fixed_Done = 0;  // converged fixed-head steps
};
extern Pushover_Results_Table Pushover_Results;

// Entry c is the c-th successful trial.
struct Buckling_Results_Table {
  std::array<double, kBucklingTrialSlots + 1> BK_Thrust{};  // axial thrust of the trial
  std::array<double, kBucklingTrialSlots + 1> BK_Top_Y{};   // pile-head deflection, signed
  std::array<double, kBucklingTrialSlots + 1> BK_Mmax{};    // moment of largest magnitude, signed
  std::array<double, kBucklingTrialSlots + 1> BK_Vmax{};    // shear of largest magnitude, signed
  int i_BK_Trials_Done = 0;
  double BK_Capacity = 0.0;
  // Fit x/P = b + a x with x = y(1) - y(1) at zero thrust.
  double BK_Fit_a = 0.0;
  double BK_Fit_b = 0.0;
};
extern Buckling_Results_Table Buckling_Results;

}  // namespace nelvo
