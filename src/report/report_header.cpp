// The top of the report: title frame, the file block (wide and narrow forms,
// with its copy in the runtime message file) and the date and time line.
#include "report/report_header.h"

#include <array>
#include <cctype>
#include <ctime>

#include "report/echo_lines.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Base name and extension without their trailing blanks.
std::string Name_And_Extension(const Path_Parts& p) { return Trimmed(p.base) + Trimmed(p.extension); }

void Write_Title_Frame() {
  Out_File& r = Report_File();
  const std::string rule(80, '=');
  r.Write_Line(rule);
  r.Blank_Lines(1);
  // The version line is centred on column 41.
  const std::string tag = Trimmed(Run_State.Release_Tag);
  const int column = 41 - (static_cast<int>(tag.size()) + 27) / 2;
  Line(r).T(column).A("Nelvo for Windows, Version ").A(tag).end();
  r.Blank_Lines(1);
  Line(r).T(18).A("Analysis of Individual Piles and Drilled Shafts").end();
  Line(r).T(17).A("Subjected to Lateral Loading Using the p-y Method").end();
  r.Write_Line(rule);
  r.Blank_Lines(1);
}

// The run's four files in the order of the file blocks.
std::array<const std::string*, 4> Run_Files() {
  const Run_State_Table& st = Run_State;
  return {&st.InputFileName, &st.ReportFileName, &st.PlotFileName, &st.RunMessageFileName};
}

// One file of the block: an empty line, the label, the text.
void Labelled_Name(Out_File& f, std::string_view label, const std::string& text) {
  f.Blank_Lines(1);
  f.Write_Line(label);
  f.Write_Line(text);
}

// The message-file copy of the block: drive and directory, then the names. The
// labels differ from the report's in their trailing blanks.
void Write_Message_File_Block(std::string_view path_label, const std::array<std::string_view, 4>& labels) {
  Out_File& m = Message_File();
  const Path_Parts input = Split_File_Name(Run_State.InputFileName);
  Labelled_Name(m, path_label, Trimmed(input.drive) + Trimmed(input.directory));
  const auto files = Run_Files();
  for (size_t f = 0; f < files.size(); ++f) Labelled_Name(m, labels[f], Name_And_Extension(Split_File_Name(*files[f])));
  m.Blank_Lines(2);
}

void Write_Wide_File_Block() {
  Out_File& r = Report_File();
  Write_Centered_Heading("Files Used for Analysis");
  r.Write_Line("Path to file locations:");
  // The report shows the directory alone, never the drive.
  r.Write_Line(Trimmed(Split_File_Name(Run_State.InputFileName).directory));
  constexpr std::array<std::string_view, 4> kLabels = {"Name of input data file:      ",
                                                        "Name of output report file:   ",
                                                        "Name of plot output file:     ",
                                                        "Name of runtime message file: "};
  const auto files = Run_Files();
  for (size_t f = 0; f < files.size(); ++f) Labelled_Name(r, kLabels[f], Name_And_Extension(Split_File_Name(*files[f])));
  r.Blank_Lines(2);

  Message_File().Write_Line("File Path and Names Used for Analysis:");
  Write_Message_File_Block("Path to file locations:       ",
                           {"Name of input data file:      ", "Name of output report file:  ",
                            "Name of plot output file:     ", "Name of runtime message file: "});
}

void Write_Narrow_File_Block() {
  Out_File& r = Report_File();
  Write_Centered_Heading("Files Used for Analysis");
  Message_File().Write_Line("File Path and Names Used for Analysis:");
  r.Write_Line("Path to file locations on this computer:");
  Write_Path_Text(Split_File_Name(Run_State.InputFileName).directory);
  constexpr std::array<std::string_view, 4> kLabels = {
      "Name of the input data file:      ", "Name of the output report file:   ",
      "Name of the plot output file:     ", "Name of the runtime message file: "};
  const auto files = Run_Files();
  for (size_t f = 0; f < files.size(); ++f) {
    // Each name follows an empty line; the last one is not followed by one.
    End_Report_Line();
    r.Write_Line(kLabels[f]);
    const Path_Parts p = Split_File_Name(*files[f]);
    Write_Path_Text(Trimmed(p.base) + p.extension);
  }

  Write_Message_File_Block("Path to file locations on this computer:       ",
                           {"Name of the input data file:      ", "Name of the output report file:  ",
                            "Name of the plot output file:     ", "Name of the runtime message file: "});
}

bool Is_Separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

Path_Parts Split_File_Name(std::string_view name) {
  std::string rest = Trimmed(name.substr(0, kFileNameLength));
  Path_Parts p;
  if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
    p.drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  size_t last_sep = std::string::npos;
  for (size_t i = 0; i < rest.size(); ++i)
    if (Is_Separator(rest[i])) last_sep = i;
  if (last_sep != std::string::npos) {
    p.directory = rest.substr(0, last_sep + 1);
    rest.erase(0, last_sep + 1);
  }
  const size_t dot = rest.rfind('.');
  if (dot != std::string::npos) {
    p.base = rest.substr(0, dot);
    // The whole extension is kept: a longer one cut to 5 characters would name
    // a file that does not exist (".nelvo" printed as ".nelv").
    p.extension = rest.substr(dot);
  } else {
    p.base = rest;
  }
  p.drive = Padded(p.drive, 3);
  p.directory = Padded(p.directory, kFileNameLength);
  p.base = Padded(p.base, kFileNameLength);
  if (p.extension.size() < 5) p.extension = Padded(p.extension, 5);
  return p;
}

// The first line is written in full even when blank; each further piece only
// when it holds something, and the last piece without its trailing blanks.
void Write_Path_Text(std::string_view text) {
  const std::string buffer = Padded(Trimmed(text.substr(0, kFileNameLength)), kFileNameLength);
  Out_File& r = Report_File();
  r.Write_Line(buffer.substr(0, 80));
  for (size_t start : {size_t{80}, size_t{160}}) {
    const std::string piece = buffer.substr(start, 80);
    if (!Trimmed(piece).empty()) r.Write_Line(piece);
  }
  const std::string last = Trimmed(buffer.substr(240));
  if (!last.empty()) r.Write_Line(last);
}

void Write_Report_Header() {
  Write_Title_Frame();
  if (Is_Set(Run_Options.b_PrintNarrowReport))
    Write_Narrow_File_Block();
  else if (Run_Options.b_PrintNarrowReport == 0)
    Write_Wide_File_Block();
}

void Write_Date_Time_Line(int year, int month, int day, int hour, int minute, int second) {
  static constexpr std::array<std::string_view, 13> kMonths = {
      "", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"};
  if (month < 1 || month > 12) return;
  Out_File& r = Report_File();
  Line(r).X(15).A("Date:  ").A(kMonths[month]).A(" ").I(day, 0).A(", ").I(year, 4)
      .T(51).A("Time:  ").I(hour, 2).A(":").I(minute, 2, 2).A(":").I(second, 2, 2).end();
  r.Blank_Lines(2);
}

// The report's one line that differs from run to run.
void Echo_Date_Time() {
  Write_Centered_Heading("Date and Time of Analysis");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return;
  Write_Date_Time_Line(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec);
}

}  // namespace nelvo
