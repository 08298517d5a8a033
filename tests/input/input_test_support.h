// Support for the input reader tests: every test starts from the tables of a
// freshly loaded engine, and Read() runs the reader alone on an input text
// (the tag line, then Read_Input_Data), with the report and the runtime message
// file open, so the tables can be checked as the reader left them.
#pragma once

#include <string>
#include <vector>

#include "test_support.h"

namespace nelvo::test {

// Resets the options and every input table to their values at load.
void Reset_Input_Tables();

class Input_Test : public Run_Dir {
 protected:
  void SetUp() override;
  // Writes in.dat, reads it with Read_Input_Data and returns the error number.
  int Read(const std::string& input_text);
};

// The text as the reader quotes a line: blank-padded to 256 columns.
std::string Pad256(const std::string& text);

// True when `block` appears as consecutive lines of `lines`.
bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block);

// The lines joined with single blanks, runs of blanks collapsed: for searching
// texts that a paragraph writer may have broken across lines.
std::string Flattened(const std::vector<std::string>& lines);

}  // namespace nelvo::test
