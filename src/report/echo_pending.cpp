// Blocks of the input echo that this build does not have yet, and the LRFD
// combinations the echo calls. The echo blocks write nothing and leave the
// input as read; the LRFD combinations end the run with an internal error
// rather than analyse unfactored loads. Each routine's own file replaces its
// line here.
#include "analysis/lrfd_combinations.h"
#include "engine/errors.h"
#include "report/echo_loading.h"
#include "report/echo_soil.h"
#include "report_io/files.h"

namespace nelvo {

void Echo_Soil_Layers() {}
void Echo_Pile_Head_Loading() {}
void Echo_Tip_Shear_Curve() {}
void Echo_PY_Output_Depths() {}

void Compute_LRFD_Load_Combinations() {
  const char* text = "Internal error: the analysis of LRFD load combinations is not available in this build.";
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Blank_Lines(2);
    f->Write_Line(text);
    f->Blank_Lines(1);
  }
  Record_Error_Code("RUN00999", 999);
}

}  // namespace nelvo
