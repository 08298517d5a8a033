// Read_Input_Data: the input data file from the line after the tag to "END".
// Keyword lines select the section readers; after "END" the axial-thrust list
// of the bending-stiffness computation is built.
#include "input/read_input.h"

#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/read_sections.h"
#include "input/section_readers.h"
#include "report_io/files.h"
#include "tables/input_controls.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// One row per section: keyword line, reader, and the progress line written to
// the runtime message file before the reader runs. Readers whose progress line
// depends on their data (a count, a switch, the section number) write it
// themselves and have none here; the last three sections write none at all.
struct Section_Entry {
  std::string_view keyword;
  void (*reader)();
  std::string_view progress;
};

constexpr Section_Entry kSections[] = {
    {"TITLE", Read_Title, "Reading title data"},
    {"OPTIONS", Read_Options, "Reading analysis options"},
    {"SECTIONS", Read_Sections, ""},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads, ""},
    {"SOIL LAYERS", Read_Soil_Layers, "Reading soil layering data"},
    {"TIP SHEAR", Read_Tip_Shear, ""},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope, "Reading pile batter and ground slope angles"},
    {"GROUPEFF", Read_Group_Effect_Factors, ""},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors, ""},
    {"LRFD LOADS", Read_LRFD_Loads, "Reading LRFD unfactored load data"},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors, "Reading LRFD load and resistance factor data "},
    {"LOADING", Read_Loading, "Reading pile head loading data"},
    {"SOIL MOVEMENTS", Read_Soil_Movements, ""},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths, ""},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness, ""},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data, ""},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data, ""},
};

const Section_Entry* Find_Section(std::string_view line) {
  for (const Section_Entry& s : kSections)
    if (Line_Is(line, s.keyword)) return &s;
  return nullptr;
}

// The thrusts for which the bending stiffness of the sections is computed.
// The interaction switch builds no list of its own (interaction diagrams are
// not computed), so the list is built as when it is off: a full analysis never
// runs its sections without thrusts.
void Build_Thrust_List_After_End() {
  if (Pile_Sections.i_Num_Sections <= 0) return;
  if (Run_Options.b_UseLRFD)
    Build_LRFD_Thrust_List();
  else
    Build_Axial_Thrust_List();
}

}  // namespace

bool Is_Section_Keyword(std::string_view line) { return Find_Section(line) != nullptr; }

void Write_Unrecognized_Line_Block(const std::string& line) {
  Write_Report_And_Messages({"", "", "***** Input Error No. 99 *****", "",
                             "The following line is unrecognized or is out-of-order", "", line, "", ""});
}

void Read_Title() {
  for (int k = 1; k <= kNumTitleLines; ++k) {
    std::string line;
    if (!Read_Text_Line({"TITLE", "title line"}, line)) return;
    Title_Lines[k] = line;
  }
}

void Read_Input_Data() {
  Message_File().Write_Line("Input of data begun");
  Message_File().Blank_Lines(1);
  while (true) {
    std::string line;
    if (!Read_Text_Line({"", "a keyword line or END"}, line)) return;
    if (Line_Is(line, "END")) break;
    const Section_Entry* section = Find_Section(line);
    if (section == nullptr) {
      Write_Unrecognized_Line_Block(line);
      Record_Error_Code("INP00099", 199);
      return;
    }
    if (!section->progress.empty()) Message_File().Write_Line(section->progress);
    section->reader();
    if (Error_Set()) return;
  }
  if (!Check_PY_Modifiers_After_End() || !Check_Stiffness_Method_After_End()) return;
  Build_Thrust_List_After_End();
}

}  // namespace nelvo
