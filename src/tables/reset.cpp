// Per-call reset. The options of the OPTIONS section and the input tables are
// deliberately not cleared here: an input that omits an option keeps the
// previous call's value, and readers clear only what they overwrite.
#include "tables/reset.h"

#include "tables/case_results.h"
#include "tables/driver_results.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_results.h"

namespace nelvo {

void Reset_Per_Call_State() {
  Run_State.i_Error_Number = 0;
  Run_State.i_Warning_Count.fill(0);
  Run_State.i_Warning_Last_Count = 0;
  Run_State.i_Warning_List.fill(0);
  Run_State.b_Warning_Printed.fill(0);
  Run_State.SectionAnalysisEndTime = 0.0;
  J_SoftClay = 0.5;
  // Equivalent depths before the layering correction: layer 1 starts at the
  // ground surface, the others hold the marker. The below-rock flags are
  // cleared for every layer so that no call inherits an earlier call's rock.
  Layering_Results.XLayerTopEquiv[1] = 0.0;
  for (int L = 2; L <= kLayerFlagSlots; ++L) Layering_Results.XLayerTopEquiv[L] = kNoEquivalentDepth;
  PY_Dispatch_State.b_BelowRock.fill(0);
  Clear_Case_Results();
  Clear_Driver_Results();
  KMatrix_Mode.b_KMatrix_Mode = 0;
  Pile_Nodes.YNode.fill(0.0);
  // A section the section analysis does not reach this call has no curves.
  MEI_Tables.i_Num_Section_Curves.fill(0);
  // A call whose input has no pile sections has no property points, whatever
  // an earlier call read (the echo reports that count).
  Section_Profile.i_Num_Section_Points = 0;
  // Report variants and static loading hold only for the call whose input asks
  // for them.
  Run_Options.b_PrintSummaryOnly = 0;
  Run_Options.b_PrintMPhiDetails = -1;
  Run_Options.b_PrintNarrowReport = 0;
  Run_Options.b_CyclicLoading = 0;
  // Later subsystems add their per-call resets here (options that are reset per
  // call, node deflections, per-case result tables, layering flags).
}

}  // namespace nelvo
