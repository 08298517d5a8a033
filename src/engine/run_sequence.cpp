// The run after the input has been read: unit labels, the report rewind, plot
// Line 1, and the analysis branches as far as they are built.
#include "engine/errors.h"
#include "engine/lgo.h"
#include "input/convert_units.h"
#include "report_io/files.h"
#include "report_io/plot_records.h"
#include "report_io/unit_labels.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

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
  // The layer tops and the echo of the input (which reads input units) come
  // here, before the conversion.
  if (Run_Options.IUNITS == i_Units_USCS)
    Convert_Input_Units_US();
  else
    Convert_Input_Units_SI();
  if (Error_Set()) return;
  // The analyses join here as they are built.
  Message_File().Write_Line("The analysis stages after reading the input are not available in this build.");
  Record_Error_Code("RUN00999", 999);
}

}  // namespace nelvo
