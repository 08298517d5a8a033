/*
 * Gives the input tests a freshly reset set of tables, a way to run the reader alone, and helpers
 * for searching output lines. Read writes the text to in.dat, builds the startup tables, opens the
 * report and message files, consumes the tag line, reads the sections, closes all files and
 * returns the error number left in Run_State.
 */
#include "input/input_test_support.h"

#include "report_io/errors.h"
#include "input/input_file.h"
#include "input/read_input.h"
#include "report_io/files.h"
#include "tables/reset.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo::test {

void Reset_Input_Tables() {
  Run_Options = Run_Options_Table{};
  Reset_Per_Call_State();
}

void Input_Test::SetUp() {
  Run_Dir::SetUp();
  Reset_Input_Tables();
}

int Input_Test::Read(const std::string& input_text) {
  Write_File("in.dat", input_text);
  Build_Startup_Tables();
  Reset_Per_Call_State();
  Report_File().Open("out.lp9o", '.');
  Message_File().Open("out.lp9r", '.');
  Open_Input_File("in.dat");
  std::string tag;
  Input_Read_Line(tag);
  Read_Input_Data();
  Close_Input_File();
  Close_Output_Files();
  return Run_State.i_Error_Number;
}

std::string Pad256(const std::string& text) {
  std::string s = text;
  // resize pads shorter text with blanks and cuts longer text to 256 columns.
  s.resize(256, ' ');
  return s;
}

bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  if (block.empty()) return true;
  // Writing the bound as a sum avoids unsigned underflow when block is longer than lines; then no
  // start fits and false is returned.
  for (size_t i = 0; i + block.size() <= lines.size(); ++i) {
    bool match = true;
    for (size_t k = 0; k < block.size() && match; ++k) match = lines[i + k] == block[k];
    if (match) return true;
  }
  return false;
}

std::string Flattened(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) {
    for (char c : l) {
      // Drops leading blanks and every blank that follows a blank: "a   b" becomes "a b".
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out.push_back(c);
    }
    // One blank separates the lines, so the result ends in a blank unless it is empty.
    if (!out.empty() && out.back() != ' ') out.push_back(' ');
  }
  return out;
}

}  // namespace nelvo::test
