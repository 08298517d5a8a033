// The three output files of a run (report, plot, runtime messages) and the
// moment-curvature file being written. Only this module opens and writes them. A file opened for writing is not emptied: the
// run overwrites it from its first record and it is cut after the last record
// written, so a file the run never writes to keeps its earlier contents.
// Before the files are open, report and message lines go to fallback files in
// the current directory.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace nelvo {

inline constexpr const char* kFallbackReportFile = "nelvo_fallback_report.txt";
inline constexpr const char* kFallbackMessageFile = "nelvo_fallback_messages.txt";

class Out_File {
 public:
  explicit Out_File(const char* fallback_name) : fallback_name_(fallback_name) {}
  // Opens `path` for writing without emptying it; false when it cannot be opened.
  bool Open(const std::string& path, char decimal);
  // Cuts the file after the last record written (when anything was written) and closes it.
  void Close();
  bool Is_Open() const { return fp_ != nullptr; }
  // Starts again from the first line (the report after the input is read).
  void Rewind();
  char Decimal() const { return decimal_; }
  void Set_Decimal(char d) { decimal_ = d; }

  // Appends to the open line; Close_Line ends it (an empty line when none is open).
  void Append(std::string_view text);
  void Close_Line();
  bool Line_Is_Open() const { return line_open_; }
  // Length of the open line so far (0 when none is open).
  size_t Open_Length() const { return line_open_ ? pending_.size() : 0; }
  // A whole line: closes any open line first by continuing it.
  void Write_Line(std::string_view text) { Append(text); Close_Line(); }
  void Blank_Lines(int n) { for (int i = 0; i < n; ++i) Close_Line(); }
  bool Write_Failed() const { return write_failed_; }

 private:
  FILE* target();
  FILE* fp_ = nullptr;
  FILE* fallback_fp_ = nullptr;
  const char* fallback_name_;
  std::string pending_;
  bool line_open_ = false;
  bool written_ = false;
  bool write_failed_ = false;
  char decimal_ = '.';
};

Out_File& Report_File();
Out_File& Plot_File();
Out_File& Message_File();
// The moment-curvature file being written; opened and closed around each curve.
Out_File& MEI_Curve_File();

// Closes the three files and any fallback file (the common end).
void Close_Output_Files();

// Writes the lines to the report and then to the runtime message file: the
// usual way an error block is written to both.
void Write_Report_And_Messages(std::initializer_list<std::string_view> lines);

}  // namespace nelvo
