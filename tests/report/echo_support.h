// Support for the tests of the input echo: the small input of
// tests/fixtures/echo with parts replaced, a labelled-line builder in the
// layout of the echo ("= " in columns 56 and 57), and a fixture that runs single
// echo blocks on tables read by the engine's own reader.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "report_io/errors.h"
#include "input/input_file.h"
#include "input/read_input.h"
#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "tables/reset.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "test_support.h"

namespace nelvo::test {

// The small input with `from` replaced by `to` (each must occur).
inline std::string Small_Input(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  std::string text = Fixture_Text("echo/small_pile_us.nelvo");
  for (const auto& [from, to] : changes) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// The one-section SECTIONS block of the small input.
inline std::string Small_Sections() {
  const std::string text = Fixture_Text("echo/small_pile_us.nelvo");
  const size_t from = text.find("SECTIONS\n");
  return text.substr(from, text.find("SOIL LAYERS\n") - from);
}

// A label written from column 1 and padded so that `rest` starts in column 56.
inline std::string At56(std::string label, const std::string& rest) {
  label.resize(55, ' ');
  return label + rest;
}

inline std::string Rule() { return std::string(80, '-'); }

// The five lines of a centred heading.
inline std::vector<std::string> Heading(const std::string& text) {
  return {"", Rule(), std::string(40 - text.size() / 2, ' ') + text, Rule(), ""};
}

// Position of the first line equal to `line` at or after `from` (size() when absent).
inline size_t Find_Line(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
  return static_cast<size_t>(std::find(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(), line) -
                             lines.begin());
}

// True when `block` appears in `lines` as consecutive lines.
inline bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

// Compares line lists and names the first line that differs.
inline void Expect_Lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  const size_t n = std::min(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "line " << i << "\n  actual:   \"" << actual[i] << "\"\n  expected: \"" << expected[i] << "\"";
      return;
    }
  }
  EXPECT_EQ(actual.size(), expected.size());
}

// Runs single echo blocks: the engine's reader fills the tables from an input
// text, the report and the runtime message file are open, and a test may
// change a table before it calls a block.
class Echo_Block : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Build_Startup_Tables();
    Reset_Per_Call_State();
    Run_State.DecimalSeparator = "POINT";
    Run_State.Release_Tag = "NELVO 0.1  ";
    Run_State.InputFileName = "in.dat";
    Run_State.ReportFileName = "out.lp9o";
    Run_State.PlotFileName = "out.lp9p";
    Run_State.RunMessageFileName = "out.lp9r";
    Report_File().Open("out.lp9o", '.');
    Message_File().Open("out.lp9r", '.');
  }
  void TearDown() override {
    Close_Input_File();
    Close_Output_Files();
    Run_Dir::TearDown();
  }
  // Reads `text` as LGO does up to the echo: the tag line, the reader, the unit
  // labels, the report rewind and the layer tops. Returns the error number.
  int Read(const std::string& text) {
    Run_State.i_Error_Number = 0;
    Write_File("in.dat", text);
    EXPECT_TRUE(Open_Input_File("in.dat"));
    std::string tag;
    Input_Read_Line(tag);
    Read_Input_Data();
    Close_Input_File();
    Set_Unit_Labels(Run_Options.IUNITS);
    Report_File().Rewind();
    Message_File().Rewind();
    auto& soil = Soil_Layers;
    for (int L = 1; L <= soil.i_Number_of_Layers; ++L) soil.XLayerTop[L + 1] = soil.XLayerBottom[L];
    soil.XLayerTop[1] = soil.GroundSurfaceDepth;
    return Run_State.i_Error_Number;
  }
  // Closes the files and returns the report's lines.
  std::vector<std::string> Closed_Report() {
    Close_Output_Files();
    return Report_Lines();
  }
};

}  // namespace nelvo::test
