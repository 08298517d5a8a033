// Runs the SECTIONS reader alone on a text (the lines after the keyword line),
// with the report and the runtime message file open in a temporary directory.
#pragma once

#include <string>

#include "report_io/errors.h"
#include "input/input_file.h"
#include "input/read_sections.h"
#include "report_io/files.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {

class Section_Reader : public Run_Dir {
 protected:
  // Returns the run's error number after the reader.
  int Read(const std::string& text, int units = i_Units_USCS) {
    Run_Options.IUNITS = units;
    Run_State.i_Error_Number = 0;
    Write_File("in.dat", text);
    EXPECT_TRUE(Open_Input_File("in.dat"));
    Report_File().Open("out.lp9o", '.');
    Message_File().Open("out.lp9r", '.');
    Read_Sections();
    Close_Input_File();
    Close_Output_Files();
    return Run_State.i_Error_Number;
  }
};

}  // namespace nelvo::test
