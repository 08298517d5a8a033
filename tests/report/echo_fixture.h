// Support for the echo tests: tables as on a freshly loaded engine, the report
// and the runtime message file open in a temporary directory, and helpers that
// build the expected lines of a labelled value.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report_io/errors.h"
#include "input/input_file.h"
#include "input/input_test_support.h"
#include "input/read_input.h"
#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "tables/reset.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "test_support.h"

namespace nelvo::test {

class Echo_Test : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Reset_Input_Tables();
    Build_Startup_Tables();
    Reset_Per_Call_State();
    Set_Units(i_Units_USCS);
  }

  static void Set_Units(int units) {
    Run_Options.IUNITS = units;
    Set_Unit_Labels(units);
  }

  // Reads an input text into the tables, as the entry point does before the echo.
  int Read_Input(const std::string& text) {
    Write_File("in.dat", text);
    Report_File().Open("out.lp9o", '.');
    Message_File().Open("out.lp9r", '.');
    Open_Input_File("in.dat");
    std::string tag;
    Input_Read_Line(tag);
    Read_Input_Data();
    Close_Input_File();
    Close_Output_Files();
    Set_Unit_Labels(Run_Options.IUNITS);
    return Run_State.i_Error_Number;
  }

  // Runs one echo block with fresh report and message files; returns the report lines.
  std::vector<std::string> Echo(const std::function<void()>& block) {
    Report_File().Open("out.lp9o", '.');
    Message_File().Open("out.lp9r", '.');
    block();
    Close_Output_Files();
    return Report_Lines();
  }
};

// A labelled value line: the label, "= " in columns 56 and 57, then the
// 12-character cell and the unit text as given.
inline std::string At56(const std::string& label, const std::string& cell, const std::string& unit = "") {
  std::string s = label;
  s.resize(55, ' ');
  return s + "= " + cell + unit;
}

}  // namespace nelvo::test
