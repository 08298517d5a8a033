// Per-call reset. Every call of LGO starts from the tables of a freshly loaded
// engine: nothing an earlier input filled (loads, sections, soil layers, driver
// data, nodes, results) may reach the next run. The one exception is the set of
// OPTIONS values, which an input may omit and inherit from the call before;
// the few that do not carry over are listed in Reset_Per_Call_Options.
//
// Every shared table of the engine is listed in Reset_Per_Call_State. A table
// added later must be added here too (the tables_reset_lists_every_table test
// fails until it is).
#include "tables/reset.h"

#include <memory>
#include <utility>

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
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// Gives the table the value it has when the library is loaded, rebuilt in
// place: several tables are megabytes large, too large for a temporary on the
// stack, and a fresh copy kept beside each would double the memory a call
// touches.
template <typename Table>
void Make_Fresh(Table& table) {
  std::destroy_at(&table);
  std::construct_at(&table);
}

// The OPTIONS values carry over from the call before: an input that omits an
// option line runs with the earlier call's value (a rejected value was never
// stored). Only these fields start every call afresh: the report variants, the
// loading type with its number of cycles, and the unit-conversion flag, which
// the call sets again after reading.
void Reset_Per_Call_Options() {
  static const Run_Options_Table fresh{};
  Run_Options_Table& o = Run_Options;
  o.b_PrintSummaryOnly = fresh.b_PrintSummaryOnly;
  o.b_PrintMPhiDetails = fresh.b_PrintMPhiDetails;
  o.b_PrintNarrowReport = fresh.b_PrintNarrowReport;
  o.b_CyclicLoading = fresh.b_CyclicLoading;
  o.NumCycles = fresh.NumCycles;
  o.b_Units_Converted = fresh.b_Units_Converted;
}

// True until the first call of LGO in this process: the tables are still as
// the library was loaded, and rebuilding them would only touch (and make
// resident) the megabytes of tables the run never uses.
bool Tables_As_Loaded = true;

}  // namespace

void Reset_For_Call() {
  if (std::exchange(Tables_As_Loaded, false)) {
    Reset_Per_Call_Options();
    Build_Startup_Tables();
    return;
  }
  Reset_Per_Call_State();
}

void Reset_Per_Call_State() {
  Tables_As_Loaded = false;
  Reset_Per_Call_Options();

  // Run control: error number, warnings, file names, times; the start-up
  // tables are rebuilt.
  Make_Fresh(Run_State);
  J_SoftClay = 0.5;
  Make_Fresh(Soil_Model_Codes);
  Make_Fresh(Section_Code_Constants);
  Build_Startup_Tables();
  Make_Fresh(Unit_Labels);

  // Input tables.
  Make_Fresh(Title_Lines);
  Make_Fresh(Pile_Sections);
  Make_Fresh(Section_Profile);
  Make_Fresh(Soil_Layers);
  Make_Fresh(Ground_Geometry);
  Make_Fresh(Load_Cases);
  Make_Fresh(Thrust_List);
  Make_Fresh(LRFD_Data);
  Make_Fresh(Tip_Shear_Curve);
  Make_Fresh(PY_Modifiers);
  Make_Fresh(PY_Output_Depths);
  Make_Fresh(Soil_Movements);
  Make_Fresh(Kmatrix_Control);
  Make_Fresh(KM_Base_Loads);
  Make_Fresh(Pushover_Control);
  Make_Fresh(Buckling_Control);

  // Section analysis.
  Make_Fresh(Section_Work);
  Make_Fresh(Slice_Model);
  Make_Fresh(Slice_State);
  Make_Fresh(MC_Work);
  Make_Fresh(MEI_Tables);
  Make_Fresh(Section_At_Depth);

  // Lateral solution and soil response.
  Make_Fresh(Pile_Nodes);
  Make_Fresh(Pile_Solution);
  Make_Fresh(Node_Forces_Now);
  Make_Fresh(KMatrix_Mode);
  Make_Fresh(PY_Dispatch_State);
  Make_Fresh(Depth_Terms);
  Make_Fresh(Layering_Results);

  // Results kept for the summaries and the driver reports.
  Make_Fresh(Case_Summary);
  Make_Fresh(Case_Node_Results);
  Make_Fresh(Section_Maxima);
  Make_Fresh(LRFD_Factored);
  Make_Fresh(LRFD_Node_Loads);
  Make_Fresh(LRFD_Evaluation);
  Make_Fresh(Length_Study_Results);
  Make_Fresh(Head_Stiffness_Steps);
  Make_Fresh(Pushover_Results);
  Make_Fresh(Buckling_Results);
}

}  // namespace nelvo
