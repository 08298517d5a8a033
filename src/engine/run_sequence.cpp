// The run after the input has been read: unit labels, the report rewind, plot
// Line 1, the layer tops, the echo of the input, the conversion to computation
// units, and then either the bending properties of every section alone or the
// full analysis (node grid, section analysis, load-case loop and the steps
// after it).
#include <algorithm>
#include <chrono>

#include "analysis/head_stiffness.h"
#include "analysis/pile_buckling.h"
#include "analysis/pushover.h"
#include "report_io/errors.h"
#include "engine/lgo.h"
#include "engine/load_case_loop.h"
#include "input/convert_units.h"
#include "report/echo_input.h"
#include "report/head_stiffness_report.h"
#include "report/pile_head_summary.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "section/section_at_depth.h"
#include "section/section_driver.h"
#include "soil/layering_correction.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/lrfd_results.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

double Wall_Clock_Seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Write_Section_Heading() {
  Write_Centered_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  Out_File& r = Report_File();
  // Names the source of the list actually used: with the interaction switch on,
  // only a bending-properties-only run without LRFD takes its thrusts as input.
  if (Run_Options.b_UseLRFD != 0)
    r.Write_Line("Axial thrust force values were determined from LRFD load combinations");
  else if (Run_Options.b_ComputeInteraction != 0 && Run_Options.i_Analysis_Type == i_EI_Only_Analysis)
    r.Write_Line("Axial thrust force values were determined from input values");
  else
    r.Write_Line("Axial thrust force values were determined from pile-head loading conditions");
  r.Blank_Lines(1);
  Line(r).A("Number of Pile Sections Analyzed = ").I(Pile_Sections.i_Num_Sections, 0).end();
  r.Blank_Lines(1);
}

void Write_Section_Title(int s) {
  Line(Report_File()).A("Pile Section No. ").I(s, 0).A(":").end();
  Report_File().Write_Line("-------------------");
}

// Bending properties of every section, and nothing else.
void Run_Bending_Properties_Only() {
  Plot_Record().Int(Pile_Sections.i_Num_Sections).Label("Line 2 : Total number of sections");
  for (int s = 1; s <= Pile_Sections.i_Num_Sections; ++s) {
    Run_State.i_Section = s;
    Line(Message_File()).A("Start computing nonlinear bending stiffness of EI only section ").I(s, 0).end();
    if (s == 1) Write_Section_Heading();
    Write_Section_Title(s);
    Compute_Nonlinear_Bending_Stiffness();
    if (Error_Set()) return;
    Line(Message_File()).A("Completed computing nonlinear bending stiffness of EI only section ").I(s, 0).end();
    Message_File().Blank_Lines(1);
  }
  Run_State.SectionAnalysisEndTime = Wall_Clock_Seconds();
}

void Build_Node_Grid() {
  auto& sol = Pile_Solution;
  const int n = Run_Options.NumberPileIncrements + 1;
  sol.i_Number_of_Nodes = n;
  sol.PileIncrement = Pile_Sections.PileLength / Run_Options.NumberPileIncrements;
  for (int i = 1; i <= n; ++i) Pile_Nodes.XNode[i] = (i - 1) * sol.PileIncrement;
  if (Pile_Nodes.XNode[n] != Pile_Sections.PileLength) Pile_Nodes.XNode[n] = Pile_Sections.PileLength;
}

// False when the run must end.
bool Run_Section_Analysis() {
  if (Pile_Sections.i_Num_Sections <= 0) return true;
  Write_Section_Heading();
  for (int s = 1; s <= Pile_Sections.i_Num_Sections; ++s) {
    Run_State.i_Section = s;
    Write_Section_Title(s);
    Line(Message_File()).A("Starting computation of nonlinear bending stiffness for section ").I(s, 0).end();
    Message_File().Blank_Lines(1);
    Compute_Nonlinear_Bending_Stiffness();
    if (Error_Set()) return false;
    Line(Message_File()).A("Completed computation of nonlinear bending stiffness for section ").I(s, 0).end();
    Message_File().Blank_Lines(1);
  }
  return true;
}

// The stiffness steps start from load case 1's condition values and axial
// load, which are given back afterwards.
void Compute_Pile_Head_Stiffness_Matrix() {
  auto& lc = Load_Cases;
  const int type1 = lc.i_LC_Type[1];
  const double value1 = lc.LC_Value1[1];
  const double value2 = lc.LC_Value2[1];
  const double axial1 = lc.LC_Axial[1];
  KM_Base_Loads = {value1, value2, axial1};
  Message_File().Blank_Lines(1);
  Message_File().Write_Line("Computing pile-head stiffness matrix components");
  Message_File().Blank_Lines(1);
  KMatrix_Mode.b_KMatrix_Mode = -1;
  Run_Pile_Head_Stiffness_Analysis();
  Write_Pile_Head_Stiffness();
  KMatrix_Mode.b_KMatrix_Mode = 0;
  lc.i_LC_Type[1] = type1;
  lc.LC_Value1[1] = value1;
  lc.LC_Value2[1] = value2;
  lc.LC_Axial[1] = axial1;
  KM_Base_Loads = {value1, value2, axial1};
}

void Run_Full_Analysis() {
  Plot_Record().Int(Pile_Sections.i_Num_Sections).Label("Line 2 : Total number of sections");
  Build_Node_Grid();
  if (Run_Options.i_Analysis_Type == i_Full_Analysis) {
    Assign_Nodes_To_Sections(Pile_Solution.i_Number_of_Nodes);
    if (!Run_Section_Analysis()) return;
    Run_State.SectionAnalysisEndTime = Wall_Clock_Seconds();
  }
  Pile_Solution.Full_PileLength = Pile_Sections.PileLength;
  Pile_Solution.Saved_b_PrintPYCurves = Run_Options.b_PrintPYCurves;
  Run_Options.b_PrintPYCurves = 0;
  // Every LRFD combination is a load case from here on; the count stays. Its
  // slot holds the head condition it is solved with (shear and moment with the
  // factored loads), which its results report.
  if (Run_Options.b_UseLRFD != 0) {
    const int combos = std::clamp(LRFD_Data.i_Num_LRFD_Combos, 0, kMaxLRFDCombos);
    Load_Cases.i_Num_Load_Cases = combos;
    for (int k = 1; k <= combos; ++k) {
      Load_Cases.i_LC_Type[k] = 1;
      Load_Cases.LC_Value1[k] = LRFD_Factored.LRFD_Factored_Shear[k];
      Load_Cases.LC_Value2[k] = LRFD_Factored.LRFD_Factored_Moment[k];
      Load_Cases.LC_Axial[k] = LRFD_Factored.LRFD_Factored_Axial[k];
      Load_Cases.b_LC_Length_Study[k] = 0;
    }
  }
  // Once per run, before the first load case. An error it records is found by
  // the first test inside the load-case loop.
  Compute_Layering_Correction();

  Run_Load_Case_Loop();
  if (Error_Set()) return;

  Write_Pile_Head_Summary();
  Message_File().Write_Line("Completed Analysis of All Pile Loading Cases");
  // The further analyses each run when asked for, whatever an earlier one
  // recorded; the common end reports the error number as it then stands.
  if (Run_Options.b_ComputeKmatrix != 0) Compute_Pile_Head_Stiffness_Matrix();
  if (Run_Options.b_ComputePushover != 0)
    Run_Pushover_Analysis();
  else
    Plot_Record().Int(0).Int(0).Int(0).Label("Line 16: Number pushover steps computed, pushover BC type");
  if (Run_Options.b_ComputePileBuckling != 0)
    Run_Pile_Buckling_Analysis();
  else
    Plot_Record().Int(0).Real(0.0).Real(0.0).Label("Line 18: Number of buckling points computed, Vtop, Mtop");
}

}  // namespace

void Run_Analysis_After_Reading() {
  Message_File().Write_Line("Reading of input data completed");
  Message_File().Blank_Lines(1);
  if (Run_Options.IUNITS == i_Units_USCS) Run_Options.b_Units_Converted = 0;
  if (Run_Options.IUNITS == i_Units_SI) Run_Options.b_Units_Converted = -1;
  Set_Unit_Labels(Run_Options.IUNITS);
  Report_File().Rewind();
  Plot_Record()
      .Int(Run_Options.i_Analysis_Type)
      .Int(Run_Options.IUNITS)
      .Int(Run_Options.b_ComputeKmatrix ? 1 : 0)
      .Label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  // Every layer starts where the one above ends; the first at the ground surface.
  auto& soil = Soil_Layers;
  for (int L = 1; L <= soil.i_Number_of_Layers && L < kSoilLayerSlots; ++L) soil.XLayerTop[L + 1] = soil.XLayerBottom[L];
  soil.XLayerTop[1] = soil.GroundSurfaceDepth;
  // The echo reads the input in its own units and completes some of it, so it
  // comes before the conversion and before any analysis.
  Echo_Input_Data();
  if (Error_Set()) return;
  if (Run_Options.IUNITS == i_Units_USCS)
    Convert_Input_Units_US();
  else
    Convert_Input_Units_SI();
  if (Error_Set()) return;

  if (Run_Options.i_Analysis_Type == i_EI_Only_Analysis)
    Run_Bending_Properties_Only();
  else
    Run_Full_Analysis();
}

}  // namespace nelvo
