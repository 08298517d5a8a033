// Pile-head loads: LOADING (load cases and distributed lateral loads), AXIAL
// THRUST LOADS (thrusts of a bending-properties-only run), LRFD LOADS and LRFD
// FACTORS AND CASES, and the axial-thrust lists built after "END".
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/section_readers.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

constexpr int kTrue = -1;
constexpr int kFalse = 0;
constexpr double kFeetToInches = 12.0;

void Write_Report_Lines(std::initializer_list<std::string_view> lines) {
  for (auto l : lines) Report_File().Write_Line(l);
}

// One distributed-load profile c of LOADING: a count line, then one line per
// point: item, depth (ft / m), intensity (lb/in / kN/m). A count of 0 reads no
// point; the caller says what it clears then.
bool Read_Distributed_Load_Profile(int c) {
  constexpr std::string_view kSection = "LOADING";
  int m = 0;
  if (!Read_Values({kSection, "number of distributed-load points"}, m)) return false;
  if (!Check_Count({kSection, "number of distributed-load points"}, m, kMaxDistLoadPoints,
                   "number of distributed-load points"))
    return false;
  Load_Cases.i_DL_NPts[c] = m;
  for (int i = 1; i <= m; ++i) {
    int item = 0;
    double depth = 0.0, load = 0.0;
    if (!Read_Values({kSection, "distributed-load point line"}, item, depth, load)) return false;
    // Depths are kept in inches in US runs from here on.
    Load_Cases.DL_Depth[i][c] = Run_Options.IUNITS == i_Units_USCS ? depth * kFeetToInches : depth;
    Load_Cases.DL_Load[i][c] = load;
  }
  return true;
}

// The exchange sort of the thrust lists: for i < k, swap when entry i > entry k.
template <class Array>
void Exchange_Sort(Array& a, int n) {
  for (int i = 1; i <= n - 1; ++i)
    for (int k = i + 1; k <= n; ++k)
      if (a[i] > a[k]) std::swap(a[i], a[k]);
}

// Thrust_List from n axial loads (lb / kN): kips in US runs, ascending, each
// value once (exact equality; -0 equals 0, a NaN equals nothing).
template <class Array>
void Build_Thrust_List_From(const Array& axial, int n) {
  // The count comes from a table that later stages rewrite (combination counts,
  // driver steps); it never indexes past the list.
  n = std::clamp(n, 0, kMaxThrusts);
  Thrust_List.Thrust_List.fill(0.0);
  Thrust_List.i_Num_Thrusts = n;
  for (int k = 1; k <= n; ++k)
    Thrust_List[k] = Run_Options.IUNITS == i_Units_USCS ? axial[k] / 1000.0 : axial[k];
  Exchange_Sort(Thrust_List.Thrust_List, n);
  if (n <= 1) return;
  const auto sorted = Thrust_List.Thrust_List;
  Thrust_List.Thrust_List.fill(0.0);
  int kept = 1;
  Thrust_List[1] = sorted[1];
  for (int k = 2; k <= n; ++k) {
    bool seen = false;
    for (int j = 1; j <= kept; ++j)
      if (Thrust_List[j] == sorted[k]) seen = true;
    if (!seen) Thrust_List[++kept] = sorted[k];
  }
  Thrust_List.i_Num_Thrusts = kept;
}

}  // namespace

// LOADING:
//   number of load cases n (<= 100)
//   n lines: item, condition type (1..5), value 1, value 2, axial thrust (lb / kN),
//            study flag (1: no pile-length study, any other value: a study)
//   UseDistributedLoading ONE: one profile for all cases (profile 0)
//   UseDistributedLoading ALL: one profile per case (profiles 1..n)
void Read_Loading() {
  constexpr std::string_view kSection = "LOADING";
  int n = 0;
  if (!Read_Values({kSection, "number of load cases"}, n)) return;
  if (!Check_Count({kSection, "number of load cases"}, n, kMaxLoadCases, "number of load cases")) return;
  Load_Cases.i_Num_Load_Cases = n;
  for (int j = 1; j <= n; ++j) {
    int item = 0, type = 0, flag = 0;
    double v1 = 0.0, v2 = 0.0, axial = 0.0;
    if (!Read_Values({kSection, "load case line"}, item, type, v1, v2, axial, flag)) return;
    // Any other type would leave the case without a pile-head condition.
    if (type < 1 || type > 5) {
      Report_Value_Out_Of_Range({kSection, "load case line"}, "pile-head condition type of load case " + Fmt_I(j, 0),
                                type,
                                "1 (shear and moment), 2 (shear and slope), 3 (shear and rotational stiffness), "
                                "4 (deflection and moment) or 5 (deflection and slope)");
      return;
    }
    Load_Cases.i_LC_Type[j] = type;
    Load_Cases.LC_Value1[j] = v1;
    Load_Cases.LC_Value2[j] = v2;
    Load_Cases.LC_Axial[j] = axial;
    Load_Cases.b_LC_Length_Study[j] = flag == 1 ? kFalse : kTrue;
  }
  // A profile whose count is 0 or less has no points to clear: every call
  // starts with empty profiles.
  if (Run_Options.b_DistLoadOne) {
    if (!Read_Distributed_Load_Profile(0)) return;
  }
  if (Run_Options.b_DistLoadAll) {
    for (int c = 1; c <= n; ++c)
      if (!Read_Distributed_Load_Profile(c)) return;
  }
}

// AXIAL THRUST LOADS (bending-properties-only runs):
//   number of thrusts n (0..100); 0 keeps one thrust, that of case 1
//   n lines: item, axial thrust (lb / kN), stored ascending in LC_Axial
void Read_Axial_Thrust_Loads() {
  constexpr std::string_view kSection = "AXIAL THRUST LOADS";
  Thrust_List.Thrust_List.fill(0.0);
  int n = 0;
  if (!Read_Values({kSection, "number of axial thrusts"}, n)) return;
  if (!Check_Count({kSection, "number of axial thrusts"}, n, kMaxThrusts, "number of axial thrusts")) return;
  if (n < 1) {
    Load_Cases.i_Num_Load_Cases = 1;
    return;
  }
  Load_Cases.i_Num_Load_Cases = n;
  Message_File().Write_Line("Reading axial thrust force data for EI-only computations");
  for (int j = 1; j <= n; ++j) {
    int item = 0;
    double thrust = 0.0;
    if (!Read_Values({kSection, "axial thrust line"}, item, thrust)) return;
    Load_Cases.LC_Axial[j] = thrust;
  }
  Exchange_Sort(Load_Cases.LC_Axial, n);
}

// LRFD LOADS:
//   number of loads n (1..100)
//   n lines: load number (= j), load type (1..13), horizontal force, moment,
//            axial force, number of distributed-load points m (0 or 2..50)
//     m lines: point number (= i), depth (ft / m), intensity
void Read_LRFD_Loads() {
  constexpr std::string_view kSection = "LRFD LOADS";
  int n = 0;
  if (!Read_Values({kSection, "number of LRFD loads"}, n)) return;
  if (n < 1 || n > kMaxLRFDLoads) {
    Write_Report_Lines({"", "", "***** Input Data Error No. 98 *****", "",
                        "Number of LRFD loads specified is " + Fmt_I(n, 0),
                        "This is outside of the valid range to 1 to 100", "", ""});
    Record_Error_Code("INP00098", 198);
    return;
  }
  LRFD_Data.i_Num_LRFD_Loads = n;
  for (int j = 1; j <= n; ++j) {
    int number = 0, type = 0, m = 0;
    double v1 = 0.0, v2 = 0.0, axial = 0.0;
    if (!Read_Values({kSection, "LRFD load line"}, number, type, v1, v2, axial, m)) return;
    if (number != j) {
      Write_Report_Lines({"", "", "***** Input Data Error No. 97 *****", "",
                          "Input appears to be out-of-order for LRFD loading", "",
                          "Input load number is " + Fmt_I(number, 0) + " and the expected load number is " +
                              Fmt_I(j, 0),
                          "", ""});
      Record_Error_Code("INP00097", 197);
      return;
    }
    // The load type selects the factor of every combination: outside 1..13 it
    // would pick no factor at all.
    if (type < 1 || type > kNumLRFDLoadTypes) {
      Write_Report_Lines({"", "", "***** Input Data Error No. 95 *****", "",
                          "Load type for LRFD load number " + Fmt_I(j, 0) +
                              " is outside of the valid range of 1 to 13.",
                          "", "The input load type is " + Fmt_I(type, 0), "", ""});
      Record_Error_Code("INP00095", 195);
      return;
    }
    // The table holds 50 points per load.
    if (m != 0 && (m < 2 || m > kMaxLRFDDistLoadPoints)) {
      Write_Report_Lines({"", "", "***** Input Data Error No. 95 *****", "",
                          "Number of distributed load points for LRFD load number " + Fmt_I(j, 0) +
                              " is outside of the valid range of 0 or 2 to 50.",
                          "", "The input number of distributed load points is " + Fmt_I(m, 0), "", ""});
      Record_Error_Code("INP00095", 195);
      return;
    }
    LRFD_Data.i_LRFD_Load_Type[j] = type;
    LRFD_Data.LRFD_V1[j] = v1;
    LRFD_Data.LRFD_V2[j] = v2;
    LRFD_Data.LRFD_Axial[j] = axial;
    LRFD_Data.i_LRFD_DL_NPts[j] = m;
    for (int i = 1; i <= m; ++i) {
      int point = 0;
      double depth = 0.0, load = 0.0;
      if (!Read_Values({kSection, "LRFD distributed-load point line"}, point, depth, load)) return;
      if (point != i) {
        Write_Report_Lines({"", "", "***** Input Data Error No. 96 *****", "",
                            "Input appears to be out-of-order for LRFD distributed load " + Fmt_I(j, 0), "",
                            "Input distributed load point is " + Fmt_I(point, 0),
                            " and the expected point number is " + Fmt_I(i, 0), "", ""});
        Record_Error_Code("INP00096", 196);
        return;
      }
      LRFD_Data.LRFD_DL_Depth[i][j] = depth;
      LRFD_Data.LRFD_DL_Load[i][j] = load;
    }
  }
}

// LRFD FACTORS AND CASES:
//   number of combinations n (1..100)
//   per combination: item, 13 load factors (DL LL EQ IM W HW Ice Hs Lr Rn Sn Tm Sp),
//                    resistance factor for moment, for shear (<= 0: 0.75)
//                    then the combination's name, a whole line
// A combination whose factors sum to 0 or less is reported and recorded, and
// the remaining combinations are still read and checked.
void Read_LRFD_Factors() {
  constexpr std::string_view kSection = "LRFD FACTORS AND CASES";
  int n = 0;
  if (!Read_Values({kSection, "number of LRFD load combinations"}, n)) return;
  if (n < 1 || n > kMaxLRFDCombos) {
    Write_Report_Lines({"", "", "***** Input Data Error No. 94 *****", "",
                        "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                        "Number of LRFD load combinations input is " + Fmt_I(n, 0), "", ""});
    Record_Error_Code("INP00094", 194);
    return;
  }
  LRFD_Data.i_Num_LRFD_Combos = n;
  for (int i = 1; i <= n; ++i) {
    Free_Format_Read r({kSection, "load combination line"});
    int item = 0;
    std::array<double, kNumLRFDLoadTypes + 1> factor{};
    double phi_m = 0.0, phi_v = 0.0;
    bool ok = r.Next(item);
    for (int t = 1; ok && t <= kNumLRFDLoadTypes; ++t) ok = r.Next(factor[t]);
    ok = ok && r.Next(phi_m) && r.Next(phi_v);
    if (!ok) return;
    std::string name;
    if (!Read_Text_Line({kSection, "load combination name"}, name)) return;
    double sum = 0.0;
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      LRFD_Data.LRFD_Factor[i][t] = factor[t];
      sum += factor[t];
    }
    LRFD_Data.LRFD_Phi_M[i] = phi_m <= 0.0 ? 0.75 : phi_m;
    LRFD_Data.LRFD_Phi_V[i] = phi_v <= 0.0 ? 0.75 : phi_v;
    LRFD_Data.LRFD_Combo_Name[i] = name;
    if (sum <= 0.0) {
      Write_Report_Lines({"", "", "***** Input Data Error No. 72 *****", "",
                          "All input load factors for LRFD analysis are zero.", "",
                          "The number of the LRFD load combination in error is " + Fmt_I(i, 0), "", ""});
      Record_Error_Code("INP00072", 172);
    }
  }
}

void Build_Axial_Thrust_List() { Build_Thrust_List_From(Load_Cases.LC_Axial, Load_Cases.i_Num_Load_Cases); }

void Build_LRFD_Thrust_List() { Build_Thrust_List_From(LRFD_Data.LRFD_Axial, LRFD_Data.i_Num_LRFD_Loads); }

}  // namespace nelvo
