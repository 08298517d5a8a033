// Load_Cases (LOADING, AXIAL THRUST LOADS) and Thrust_List, the ascending list of
// distinct axial thrusts for which the bending-stiffness tables are built.
// Arrays are indexed from 1 and written in the order the names take their
// indices: DL_Depth[i][c] is point i of distributed-load profile c.
#pragma once

#include <array>

namespace nelvo {

inline constexpr int kMaxLoadCases = 100;     // cases or thrusts the input may give
inline constexpr int kLoadCaseSlots = 204;    // the analysis drivers write their steps here too
inline constexpr int kMaxDistLoadProfiles = 100;  // profiles 0 (one for all cases) .. 100
inline constexpr int kMaxDistLoadPoints = 50;
// The distributed-load set of a run whose options ask for no distributed load.
inline constexpr int kNoDistLoadSet = -1;
inline constexpr int kMaxThrusts = 100;

struct Load_Cases_Table {
  int i_Num_Load_Cases = 0;
  // Pile-head condition: 1 shear and moment, 2 shear and slope, 3 shear and
  // rotational stiffness, 4 deflection and moment, 5 deflection and slope.
  std::array<int, kLoadCaseSlots + 1> i_LC_Type{};
  std::array<double, kLoadCaseSlots + 1> LC_Value1{};  // shear or deflection
  std::array<double, kLoadCaseSlots + 1> LC_Value2{};  // moment, slope or rotational stiffness
  std::array<double, kLoadCaseSlots + 1> LC_Axial{};   // lb / kN
  std::array<int, kLoadCaseSlots + 1> b_LC_Length_Study{};

  // Distributed lateral loads: profile 0 for "UseDistributedLoading ONE",
  // profile c for case c under "ALL". Depths are in inches in US runs (the
  // reader converts them from feet), metres in SI runs.
  std::array<int, kMaxDistLoadProfiles + 1> i_DL_NPts{};
  std::array<std::array<double, kMaxDistLoadProfiles + 1>, kMaxDistLoadPoints + 1> DL_Depth{};
  std::array<std::array<double, kMaxDistLoadProfiles + 1>, kMaxDistLoadPoints + 1> DL_Load{};
};
extern Load_Cases_Table Load_Cases;

// Thrust_List[k] (k = 1..i_Num_Thrusts): kips in US runs, kN in SI runs.
struct Thrust_List_Table {
  int i_Num_Thrusts = 0;
  std::array<double, kMaxThrusts + 1> Thrust_List{};
  double& operator[](int k) { return Thrust_List[k]; }
  double operator[](int k) const { return Thrust_List[k]; }
};
extern Thrust_List_Table Thrust_List;

}  // namespace nelvo
