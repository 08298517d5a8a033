// The LRFD combinations the echo calls, not in this build yet: they end the
// run with an internal error rather than analyse unfactored loads.
#include "analysis/lrfd_combinations.h"
#include "engine/errors.h"
#include "report_io/files.h"

namespace nelvo {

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
