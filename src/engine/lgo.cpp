// LGO's run: start-up and per-call resets, the NAMES.DAT handoff, opening the
// files, the moment-curvature name list, the checks on the input data file, the
// reader, and the common end through which every run leaves.
#include "engine/lgo.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "report_io/errors.h"
#include "input/input_file.h"
#include "input/read_input.h"
#include "report/warning_summary.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/reset.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

constexpr const char* kReleaseTag = "NELVO 0.1  ";

double Wall_Clock_Seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string Blank_Padded(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  text.resize(width, ' ');
  return text;
}

bool Is_Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A NAMES.DAT line that holds control characters (a binary file, a NUL) cannot
// be a file name: that is the read error of its line.
bool Is_Corrupted(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 && c != '\t') return true;
  return false;
}

void Message_Block(std::initializer_list<std::string_view> lines) {
  for (auto l : lines) Message_File().Write_Line(l);
}

bool Is_Directory(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_directory(name, ec);
}

// Runtime error 60 for a file of the run that cannot be used: to the console,
// and as a block to the report and the runtime message file (their fallback
// files while they are not open).
void File_Open_Error(const std::string& what, const std::string& name) {
  const std::string problem = "The " + what + " " + name +
                              (Is_Directory(name) ? " is a directory, not a file." : " could not be opened.");
  std::cerr << "**** Runtime Error No. 60 ****\n\n" << problem << '\n';
  Report_Runtime_Error(60, problem,
                       "Check that the file exists, that its folder exists and that it may be "
                       "read or written, then run the analysis again.");
}

// Step 2: the file-name handoff. False when the run must go to the common end.
bool Read_Names_File() {
  // A directory opens for reading on some systems and reads as empty, which
  // would leave the names of an earlier call in place.
  if (Is_Directory("NAMES.DAT")) {
    File_Open_Error("file-name handoff file", "NAMES.DAT");
    return false;
  }
  FILE* fp = std::fopen("NAMES.DAT", "rb");
  if (fp == nullptr) {
    Message_Block({"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted."});
    Record_Error_Code(Runtime_Error_Code(2), 202);
    return false;
  }
  struct Name_Line {
    std::string* name;
    int error;
    const char* text;
  };
  const Name_Line lines[4] = {
      {&Run_State.InputFileName, 3, "The name of the input data file is corrupted."},
      {&Run_State.ReportFileName, 4, "The name of the output report file is corrupted."},
      {&Run_State.PlotFileName, 5, "The name of the plot output file is corrupted."},
      {&Run_State.RunMessageFileName, 6, "Name of runtime message file is corrupted"},
  };
  bool at_end = false;
  for (const Name_Line& nl : lines) {
    if (at_end) break;  // a missing line keeps the name's earlier content
    std::string text;
    int c = std::fgetc(fp);
    if (c == EOF) break;
    while (c != EOF && c != '\n') {
      if (text.size() <= static_cast<size_t>(kFileNameLength)) text.push_back(static_cast<char>(c));
      c = std::fgetc(fp);
    }
    if (c == EOF) at_end = true;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.size() > static_cast<size_t>(kFileNameLength)) text.resize(kFileNameLength);
    if (Is_Corrupted(text)) {
      std::fclose(fp);
      std::string heading = "**** Runtime Error No. " + Fmt_I(nl.error, 0) + " ****";
      Message_Block({"", "", heading, "", nl.text});
      Record_Error_Code(Runtime_Error_Code(nl.error), 200 + nl.error);
      return false;
    }
    *nl.name = Blank_Padded(text, kFileNameLength);
  }
  std::fclose(fp);

  const std::pair<const std::string*, const char*> checks[4] = {
      {&Run_State.InputFileName, "Input data filename information corrupted. No analysis was performed."},
      {&Run_State.ReportFileName, "Output filename information is corrupted. No analysis was performed."},
      {&Run_State.PlotFileName, "Plot output filename information is corrupted. No analysis was performed."},
      {&Run_State.RunMessageFileName, "Run message filename information is corrupted. No analysis performed."},
  };
  for (const auto& [name, text] : checks) {
    if (Is_Blank(*name)) {
      std::cerr << "**** Runtime Error No. 17 ****\n\n" << text << '\n';
      Record_Error_Code(Runtime_Error_Code(17), 217);
      return false;
    }
  }
  return true;
}

// Step 3: the four files. False when one cannot be opened.
bool Open_Run_Files() {
  const char decimal = Run_State.DecimalSeparator == "COMMA" ? ',' : '.';
  const std::string input = Trimmed(Run_State.InputFileName);
  if (!Open_Input_File(input)) {
    File_Open_Error("input data file", input);
    return false;
  }
  const std::pair<Out_File*, std::pair<const std::string*, const char*>> outputs[3] = {
      {&Report_File(), {&Run_State.ReportFileName, "report file"}},
      {&Plot_File(), {&Run_State.PlotFileName, "plot file"}},
      {&Message_File(), {&Run_State.RunMessageFileName, "runtime message file"}},
  };
  for (const auto& [file, info] : outputs) {
    const std::string name = Trimmed(*info.first);
    if (!file->Open(name, file == &Plot_File() ? '.' : decimal)) {
      File_Open_Error(info.second, name);
      return false;
    }
  }
  return true;
}

// Step 4: the list of moment-curvature file names; a missing list is empty, and
// names beyond the table's room are not kept.
void Read_MEI_File_Names() {
  Run_State.i_Num_MEI_File_Names = 0;
  FILE* fp = std::fopen("M_vs_EI_report_names.txt", "rb");
  if (fp == nullptr) return;
  std::string text;
  int c = std::fgetc(fp);
  bool dropped = false;
  while (c != EOF) {
    text.clear();
    while (c != EOF && c != '\n') {
      if (text.size() <= static_cast<size_t>(kFileNameLength)) text.push_back(static_cast<char>(c));
      c = std::fgetc(fp);
    }
    if (c == '\n') c = std::fgetc(fp);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (Run_State.i_Num_MEI_File_Names < kMaxMEIFileNames) {
      ++Run_State.i_Num_MEI_File_Names;
      Run_State.MEI_File_Names[Run_State.i_Num_MEI_File_Names] = Blank_Padded(text, kFileNameLength);
    } else {
      dropped = true;
    }
  }
  std::fclose(fp);
  if (dropped)
    Message_File().Write_Line("More than 100 names in M_vs_EI_report_names.txt: only the first 100 are used.");
}

// Step 5: the input data file before reading. False when the run must end.
bool Check_Input_File() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(Trimmed(Run_State.InputFileName), ec);
  if (!ec && size == 0) {
    Message_Block({"", "", "**** Input Data Error No. 25 ****", "",
                   "Size of the input data file is 0 bytes. No analysis could be performed.", ""});
    Record_Error_Code(Input_Error_Code(25), 125);
    return false;
  }
  std::string line;
  std::string tag;
  if (Input_Read_Line(line)) {
    size_t b = line.find_first_not_of(" ,\t");
    if (b != std::string::npos) {
      size_t e = line.find_first_of(" ,\t", b);
      tag = line.substr(b, e == std::string::npos ? std::string::npos : e - b);
    }
  } else {
    tag = "3";
  }
  Run_State.Input_Tag = Blank_Padded(tag, 7);
  if (Run_State.Input_Tag != "NELVOP9") {
    // An unknown tag would otherwise run the analysis on empty tables.
    Report_Input_Error(33,
                       "The first line of the input data file does not begin with the tag NELVOP9; "
                       "it begins with \"" + Trimmed(Run_State.Input_Tag) + "\".",
                       "Use an input data file written for this version of the program, whose "
                       "first line is NELVOP9.");
    return false;
  }
  return true;
}

std::string Elapsed_Text(double seconds) {
  std::string s = Fmt_F(seconds, 15, 3, '.');
  size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? s : s.substr(b);
}

// An end line between empty lines, to the runtime message file and then the report.
void Write_End_Line(const std::string& text) {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Blank_Lines(1);
    f->Write_Line(text);
    f->Blank_Lines(1);
  }
}

// The end line of an error number (none for an internal error).
void Error_End_Lines(int e) {
  if (e >= 100 && e <= 199) Write_End_Line("The analysis ended due to input error No. " + Fmt_I(e - 100, 0) + ".");
  if (e >= 200 && e <= 299) Write_End_Line("The analysis ended due to runtime error No. " + Fmt_I(e - 200, 0) + ".");
}

// Step 9: the common end of every run. An output file that could not be
// written makes the run end on runtime error 60, never normally.
void Common_End() {
  Flush_Output_Files();
  Report_Write_Failures();
  const int e = Run_State.i_Error_Number;
  Error_End_Lines(e);
  if (Run_State.i_Warning_Last_Count > 0) {
    Message_File().Blank_Lines(2);
    Message_File().Write_Line(
        "The analysis ended with one or more warning messages. See the output report file for more details.");
    Message_File().Blank_Lines(2);
    Write_Warning_Summary();
  }
  if (e == 0) Write_End_Line("The analysis ended normally. ");
  const double now = Wall_Clock_Seconds();
  const double t1 = Run_State.SectionAnalysisEndTime > 0.0 ? Run_State.SectionAnalysisEndTime - Run_State.StartTime : 0.0;
  Message_File().Write_Line("Runtime in moment-curvature computations = " + Elapsed_Text(t1) + " seconds");
  Message_File().Write_Line("Total runtime for analysis               = " + Elapsed_Text(now - Run_State.StartTime) +
                            " seconds");
  Close_Input_File();
  Close_Output_Files();
  // A failure that showed only when the files were closed: its block and end
  // line go to the fallback files.
  if (Report_Write_Failures()) {
    Error_End_Lines(Run_State.i_Error_Number);
    Close_Output_Files();
  }
}

int32_t Result_Status(bool summary_ran) {
  const int e = Run_State.i_Error_Number;
  if (e > 0) return e;
  if (summary_ran && Run_State.i_Warning_Last_Count == 1) {
    int last = 0;
    for (int m = 1; m <= kMaxWarningPrinted; ++m)
      if (Run_State.i_Warning_List[m] != 0) last = Run_State.i_Warning_List[m];
    return last;
  }
  if (summary_ran && Run_State.i_Warning_Last_Count >= 2) return -300;
  return 0;
}

void Run_Steps() {
  if (!Read_Names_File()) return;
  if (!Open_Run_Files()) return;
  Read_MEI_File_Names();
  if (!Check_Input_File()) return;
  Read_Input_Data();
  if (Error_Set()) return;
  Run_Analysis_After_Reading();
}

}  // namespace

int32_t Run_LGO(int32_t /*a: no effect on the run*/, int32_t b) {
  const double start = Wall_Clock_Seconds();
  Reset_For_Call();
  Run_State.StartTime = start;
  Run_State.DecimalSeparator = b == 2 ? "COMMA" : "POINT";
  Run_State.Release_Tag = kReleaseTag;
  Start_Output_Files();

  Run_Steps();
  return End_Run();
}

int32_t End_Run() {
  const bool summary_ran = Run_State.i_Warning_Last_Count > 0;
  Common_End();
  return Result_Status(summary_ran);
}

}  // namespace nelvo
