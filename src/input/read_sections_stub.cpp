// Placeholder for the SECTIONS reader until it is built: a file with SECTIONS
// ends with an internal error instead of being misread.
#include "engine/errors.h"
#include "input/read_sections.h"
#include "report_io/files.h"

namespace nelvo {

void Read_Sections() {
  Write_Report_And_Messages({"", "The SECTIONS reader is not available in this build.", ""});
  Record_Error_Code("RUN00999", 999);
}

}  // namespace nelvo
