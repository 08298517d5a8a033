// What the LRFD routines compute from LRFD_Data: the factored pile-head loads of
// every combination with the distinct factored thrusts (LRFD_Factored), the
// unfactored distributed loads averaged at the nodes per load type
// (LRFD_Node_Loads), and the performance evaluation of every combination in
// every pile section (LRFD_Evaluation). Indexed from 1, entry 0 unused.
#pragma once

#include <array>

#include "tables/lrfd_data.h"

namespace nelvo {

inline constexpr int kLRFDNodeRoom = 505;
inline constexpr int kLRFDSections = 20;

struct LRFD_Factored_Table {
  // Sums of the unfactored loads of each load type (1..13) and their count.
  std::array<double, kNumLRFDLoadTypes + 1> Type_Total_Horizontal{};
  std::array<double, kNumLRFDLoadTypes + 1> Type_Total_Moment{};
  std::array<double, kNumLRFDLoadTypes + 1> Type_Total_Vertical{};
  std::array<int, kNumLRFDLoadTypes + 1> Type_Count{};

  // Factored pile-head loads per combination, in input units (lb, in-lb / kN,
  // kN-m). With a batter the shear is transverse to the pile and the axial
  // force along it; otherwise they are the horizontal and vertical forces.
  std::array<double, kMaxLRFDCombos + 1> LRFD_Factored_Shear{};
  std::array<double, kMaxLRFDCombos + 1> LRFD_Factored_Moment{};
  std::array<double, kMaxLRFDCombos + 1> LRFD_Factored_Axial{};

  // Distinct factored axial forces, ascending, kips in US runs, kN in SI runs,
  // and the position of each combination's axial force among them.
  std::array<double, kMaxLRFDCombos + 1> LRFD_Thrusts{};
  int i_Num_LRFD_Thrusts = 0;
  std::array<int, kMaxLRFDCombos + 1> i_LRFD_Thrust_Index{};
};
extern LRFD_Factored_Table LRFD_Factored;

// Average unfactored distributed load over each node's tributary length, per
// load type: LRFD_Node_Loads[t][i] (force per unit length, computation units).
struct LRFD_Node_Loads_Table {
  std::array<std::array<double, kLRFDNodeRoom + 1>, kNumLRFDLoadTypes + 1> LRFD_Node_Loads{};
};
extern LRFD_Node_Loads_Table LRFD_Node_Loads;

// Moment and shear checks of combination k in section s: [k][s].
struct LRFD_Evaluation_Table {
  using Real_Block = std::array<std::array<double, kLRFDSections + 1>, kMaxLRFDCombos + 1>;
  using Int_Block = std::array<std::array<int, kLRFDSections + 1>, kMaxLRFDCombos + 1>;
  Real_Block LRFD_Moment_Capacity{};
  Real_Block LRFD_Moment_Developed{};
  Real_Block LRFD_Moment_Fraction{};
  Real_Block LRFD_Shear_Capacity{};
  Real_Block LRFD_Shear_Developed{};
  Real_Block LRFD_Shear_Fraction{};
  // A check without a capacity (elastic section, or no shear capacity given
  // for the section): shown as N/A and never failing.
  Int_Block b_No_Moment_Capacity{};
  Int_Block b_No_Shear_Capacity{};
  // Node of the governing ratio in a tapered elastic section with moment
  // capacity (0 elsewhere for moments; 1 elsewhere for shears).
  Int_Block i_LRFD_Moment_Node{};
  Int_Block i_LRFD_Shear_Node{};
  int i_LRFD_Gov_Moment_Case = 1;
  int i_LRFD_Gov_Moment_Section = 1;
  int i_LRFD_Gov_Shear_Case = 1;
  int i_LRFD_Gov_Shear_Section = 1;
  int i_LRFD_Fail_Count = 0;

  // Columns of the performance table (ids 1..15, 0 ends the list), cell width
  // and gap; chosen by the pile-head summary.
  std::array<int, 16> LRFD_Table_Columns{};
  int Cell_Width = 12;
  int Gap = 1;
};
extern LRFD_Evaluation_Table LRFD_Evaluation;

}  // namespace nelvo
