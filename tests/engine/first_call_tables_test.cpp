// The first call of a process takes the tables as the library loaded them
// instead of rebuilding them. That is only sound while the loaded tables are
// exactly what the per-call reset makes of tables an earlier run filled: this
// program (a process of its own, in which LGO has not run) takes every table
// after the first-call path, lets three full runs fill them, resets, and
// compares table by table.
//
// Every table of the engine is named here (tables_reset_lists_every_table
// checks that, as it does for the reset).
#include <gtest/gtest.h>

#include <concepts>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "report_io/unit_labels.h"
#include "section/section_at_depth.h"
#include "tables/case_results.h"
#include "tables/depth_terms.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/length_study.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/lrfd_results.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/reset.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// A copy of one table, and whether the table still equals it: field by field
// where the table compares so (tables holding strings), byte by byte otherwise.
struct Kept_Table {
  std::string name;
  std::function<bool()> unchanged;
};

template <typename Table>
Kept_Table Keep(const char* name, const Table& table) {
  auto copy = std::make_shared<Table>(table);
  if constexpr (std::equality_comparable<Table>) {
    return {name, [copy, &table] { return *copy == table; }};
  } else {
    static_assert(std::is_trivially_copyable_v<Table>, "a table with strings needs a field-wise ==");
    return {name, [copy, &table] { return std::memcmp(copy.get(), &table, sizeof(Table)) == 0; }};
  }
}

// The options that start every call afresh; the others carry over by design.
struct Per_Call_Options {
  int b_PrintSummaryOnly, b_PrintMPhiDetails, b_PrintNarrowReport, b_CyclicLoading, b_Units_Converted;
  double NumCycles;
  bool operator==(const Per_Call_Options&) const = default;
};
Per_Call_Options Per_Call(const Run_Options_Table& o) {
  return {o.b_PrintSummaryOnly, o.b_PrintMPhiDetails, o.b_PrintNarrowReport,
          o.b_CyclicLoading,    o.b_Units_Converted,  o.NumCycles};
}

std::vector<Kept_Table> Keep_Every_Table() {
  return {
      Keep("Run_State", Run_State),
      Keep("Soil_Model_Codes", Soil_Model_Codes),
      Keep("J_SoftClay", J_SoftClay),
      Keep("Section_Code_Constants", Section_Code_Constants),
      Keep("Unit_Labels", Unit_Labels),
      Keep("Title_Lines", Title_Lines),
      Keep("Pile_Sections", Pile_Sections),
      Keep("Section_Profile", Section_Profile),
      Keep("Soil_Layers", Soil_Layers),
      Keep("Ground_Geometry", Ground_Geometry),
      Keep("Load_Cases", Load_Cases),
      Keep("Thrust_List", Thrust_List),
      Keep("LRFD_Data", LRFD_Data),
      Keep("Tip_Shear_Curve", Tip_Shear_Curve),
      Keep("PY_Modifiers", PY_Modifiers),
      Keep("PY_Output_Depths", PY_Output_Depths),
      Keep("Soil_Movements", Soil_Movements),
      Keep("Kmatrix_Control", Kmatrix_Control),
      Keep("KM_Base_Loads", KM_Base_Loads),
      Keep("Pushover_Control", Pushover_Control),
      Keep("Buckling_Control", Buckling_Control),
      Keep("Section_Work", Section_Work),
      Keep("Slice_Model", Slice_Model),
      Keep("Slice_State", Slice_State),
      Keep("MC_Work", MC_Work),
      Keep("MEI_Tables", MEI_Tables),
      Keep("Section_At_Depth", Section_At_Depth),
      Keep("Pile_Nodes", Pile_Nodes),
      Keep("Pile_Solution", Pile_Solution),
      Keep("Node_Forces_Now", Node_Forces_Now),
      Keep("KMatrix_Mode", KMatrix_Mode),
      Keep("PY_Dispatch_State", PY_Dispatch_State),
      Keep("Depth_Terms", Depth_Terms),
      Keep("Layering_Results", Layering_Results),
      Keep("Case_Summary", Case_Summary),
      Keep("Case_Node_Results", Case_Node_Results),
      Keep("Section_Maxima", Section_Maxima),
      Keep("LRFD_Factored", LRFD_Factored),
      Keep("LRFD_Node_Loads", LRFD_Node_Loads),
      Keep("LRFD_Evaluation", LRFD_Evaluation),
      Keep("Length_Study_Results", Length_Study_Results),
      Keep("Head_Stiffness_Steps", Head_Stiffness_Steps),
      Keep("Pushover_Results", Pushover_Results),
      Keep("Buckling_Results", Buckling_Results),
  };
}

using First_Call_Tables = Run_Dir;

TEST_F(First_Call_Tables, AreTheTablesThePerCallResetMakes) {
  Reset_For_Call();  // the first-call path: LGO has not run in this process
  const std::vector<Kept_Table> kept = Keep_Every_Table();
  const Per_Call_Options options = Per_Call(Run_Options);

  // Runs that fill the tables: sections of every kind, drivers, LRFD, SI
  // units, cyclic loading and the report variants.
  for (const char* input : {"repeated_calls/all_profiles_prestressed_us.nelvo", "repeated_calls/lrfd_si.nelvo",
                            "repeated_calls/one_profile_drivers_us.nelvo", "repeated_calls/cyclic_clays_us.nelvo"}) {
    const int status = Run(Fixture_Text(input));
    ASSERT_TRUE(status <= 0) << input << " ended with " << status;
  }
  ASSERT_FALSE(kept.front().unchanged()) << "the runs left Run_State as it was";

  Reset_Per_Call_State();
  for (const Kept_Table& t : kept) EXPECT_TRUE(t.unchanged()) << t.name;
  EXPECT_TRUE(Per_Call(Run_Options) == options);
}

}  // namespace
}  // namespace nelvo::test
