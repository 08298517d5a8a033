// LRFD_Data: the unfactored loads of LRFD LOADS and the load combinations of
// LRFD FACTORS AND CASES. Forces in lb / kN, moments in in-lb / kN-m.
// Arrays are indexed from 1 in the order the names take their indices:
// LRFD_DL_Depth[i][j] is point i of load j, LRFD_Factor[i][t] the factor of
// load type t in combination i.
#pragma once

#include <array>
#include <string>

namespace nelvo {

inline constexpr int kMaxLRFDLoads = 100;
inline constexpr int kMaxLRFDCombos = 100;
inline constexpr int kMaxLRFDDistLoadPoints = 50;
// Load types in order: DL LL EQ IM W HW Ice Hs Lr Rn Sn Tm Sp.
inline constexpr int kNumLRFDLoadTypes = 13;

struct LRFD_Data_Table {
  int i_Num_LRFD_Loads = 0;
  std::array<int, kMaxLRFDLoads + 1> i_LRFD_Load_Type{};
  std::array<double, kMaxLRFDLoads + 1> LRFD_V1{};     // horizontal force
  std::array<double, kMaxLRFDLoads + 1> LRFD_V2{};     // moment
  std::array<double, kMaxLRFDLoads + 1> LRFD_Axial{};  // axial force
  std::array<int, kMaxLRFDLoads + 1> i_LRFD_DL_NPts{};  // 0 or 2..50
  // Depths as read (ft / m); the conversion to computation units scales them.
  std::array<std::array<double, kMaxLRFDLoads + 1>, kMaxLRFDDistLoadPoints + 1> LRFD_DL_Depth{};
  std::array<std::array<double, kMaxLRFDLoads + 1>, kMaxLRFDDistLoadPoints + 1> LRFD_DL_Load{};

  int i_Num_LRFD_Combos = 0;
  std::array<std::array<double, kNumLRFDLoadTypes + 1>, kMaxLRFDCombos + 1> LRFD_Factor{};
  std::array<double, kMaxLRFDCombos + 1> LRFD_Phi_M{};  // > 0; 0.75 replaces a value <= 0
  std::array<double, kMaxLRFDCombos + 1> LRFD_Phi_V{};
  std::array<std::string, kMaxLRFDCombos + 1> LRFD_Combo_Name{};  // 256 characters

  bool operator==(const LRFD_Data_Table&) const = default;
};
extern LRFD_Data_Table LRFD_Data;

}  // namespace nelvo
