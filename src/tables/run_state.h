// Run_State: the run's error number, warning tally, file names and the small
// start-up tables that every subsystem reads. Arrays are indexed from 1 (entry 0
// unused) so that the routines can use the engine's own numbering directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/load_cases.h"

namespace nelvo {

inline constexpr int kMaxWarningNumber = 10000;
inline constexpr int kMaxWarningPrinted = 4000;
inline constexpr int kMaxMEIFileNames = 100;
inline constexpr int kFileNameLength = 256;

// Named constants fixed for the life of the library.
inline constexpr int i_Units_USCS = 1;
inline constexpr int i_Units_SI = 2;
inline constexpr int i_EI_Only_Analysis = 2;
inline constexpr int i_Full_Analysis = 3;

struct Run_State_Table {
  int i_Error_Number = 0;
  std::array<int, kMaxWarningNumber + 1> i_Warning_Count{};
  int i_Warning_Last_Count = 0;
  std::uint64_t i_Warning_Calls = 0;  // every warning recorded, tallied or not
  std::array<int, kMaxWarningNumber + 1> i_Warning_List{};
  std::array<int, kMaxWarningPrinted + 1> b_Warning_Printed{};

  // Lines 1 to 4 of NAMES.DAT, blank-padded to 256 characters.
  std::string InputFileName = std::string(kFileNameLength, ' ');
  std::string ReportFileName = std::string(kFileNameLength, ' ');
  std::string PlotFileName = std::string(kFileNameLength, ' ');
  std::string RunMessageFileName = std::string(kFileNameLength, ' ');

  std::array<std::string, kMaxMEIFileNames + 1> MEI_File_Names{};
  int i_Num_MEI_File_Names = 0;

  std::string DecimalSeparator = "POINT";  // "COMMA" or "POINT"
  std::string Release_Tag = std::string(11, ' ');
  std::string Input_Tag = std::string(7, ' ');

  // Wall-clock seconds at the start of the call and at the end of the section
  // analysis (0 when no section analysis ran in this call).
  double StartTime = 0.0;
  double SectionAnalysisEndTime = 0.0;

  int i_Section = 0;  // pile section being read, echoed or analysed
  int i_Case = 0;     // load case being solved
  // Distributed-load profile of the case: k under "ALL", 0 under "ONE", none
  // (kNoDistLoadSet) without distributed loads.
  int i_DistLoad_Set = kNoDistLoadSet;

  // The convergence tolerance and deflection limit were given by this call's
  // input (in any OPTIONS section): a unit line does not rescale them.
  bool b_Tolerance_Given = false;
  bool b_Deflection_Limit_Given = false;

  bool operator==(const Run_State_Table&) const = default;
};
extern Run_State_Table Run_State;

// Soil-model codes, 10 characters blank-padded, entries 1..20.
inline constexpr int kNumSoilModelCodes = 20;
extern std::array<std::string, kNumSoilModelCodes + 1> Soil_Model_Codes;

// J factor of the "SoftClay" model, 0.5 at every call.
extern double J_SoftClay;

// Three runs of consecutive shape and composition codes compared by the section
// analysis: 1..7, 1..9 and 1..11.
struct Section_Code_Constants_Table {
  std::array<int, 8> run1{};
  std::array<int, 10> run2{};
  std::array<int, 12> run3{};
};
extern Section_Code_Constants_Table Section_Code_Constants;

// Start-up tables rebuilt at every call (soil-model codes, constants).
void Build_Startup_Tables();

}  // namespace nelvo
