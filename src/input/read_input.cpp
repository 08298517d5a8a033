// Input data file reader (the section readers are not built yet).
#include "input/read_input.h"

#include "engine/errors.h"
#include "report_io/files.h"

namespace nelvo {

void Read_Input_Data() {
  Message_File().Write_Line("The input data reader is not available in this build.");
  Record_Error_Code("RUN00999", 999);
}

}  // namespace nelvo
