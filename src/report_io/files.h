// The three output files of a run (report, plot, runtime messages) and the
// moment-curvature file being written. Only this module opens and writes them.
// A file opened for writing is not emptied: the run overwrites it from its
// first record and it is cut after the last record written, so a file the run
// never writes to keeps its earlier contents. Before the files are open, and
// after one of them could not be written, report and message lines go to
// fallback files in the current directory.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace nelvo {

inline constexpr const char* kFallbackReportFile = "nelvo_fallback_report.txt";
inline constexpr const char* kFallbackMessageFile = "nelvo_fallback_messages.txt";

class Out_File {
 public:
  explicit Out_File(const char* fallback_name, const char* kind = "file")
      : fallback_name_(fallback_name), kind_(kind) {}
  // A stream still open is closed with its buffer: written out, not cut.
  ~Out_File();
  Out_File(const Out_File&) = delete;
  Out_File& operator=(const Out_File&) = delete;
  // Opens `path` for writing without emptying it; false when it cannot be opened.
  bool Open(const std::string& path, char decimal);
  // Cuts the file after the last record written (when anything was written) and closes it.
  void Close();
  // Writes out what is buffered, so that a failure shows before the run ends.
  void Flush();
  bool Is_Open() const { return fp_ != nullptr; }
  // Starts again from the first line (the report after the input is read).
  void Rewind();
  char Decimal() const { return decimal_; }
  void Set_Decimal(char d) { decimal_ = d; }

  // Appends to the open line; Close_Line ends it (an empty line when none is open).
  void Append(std::string_view text);
  // The open line's text, for a writer that appends to it in place (opens the line).
  std::string& Line_Text() {
    line_open_ = true;
    return pending_;
  }
  void Close_Line();
  bool Line_Is_Open() const { return line_open_; }
  // Length of the open line so far (0 when none is open).
  size_t Open_Length() const { return line_open_ ? pending_.size() : 0; }
  // A whole line: closes any open line first by continuing it.
  void Write_Line(std::string_view text) { Append(text); Close_Line(); }
  void Blank_Lines(int n) { for (int i = 0; i < n; ++i) Close_Line(); }
  // A write, flush or close of the open file failed; its later lines go to the
  // fallback file (or nowhere when it has none).
  bool Write_Failed() const { return write_failed_; }
  // Grows with every text, line or line end written, wherever it goes (the file, its fallback, the open line).
  long Write_Mark() const { FILE* f = fp_ != nullptr && !write_failed_ ? fp_ : fallback_fp_; return 2 * ((f != nullptr ? std::ftell(f) : 0L) + static_cast<long>(pending_.size())) + (line_open_ ? 1L : 0L); }

  // The run's record of failures: the name of the first file of this kind that
  // could not be written since Start_Run, kept across Open and Close (the
  // moment-curvature files are opened and closed around each curve), and
  // whether its error block has been written.
  const std::string& Failed_Name() const { return failed_name_; }
  bool Failure_Reported() const { return failure_reported_; }
  void Set_Failure_Reported() { failure_reported_ = true; }
  void Start_Run();
  const char* Kind() const { return kind_; }
  const char* Fallback_Name() const { return fallback_name_; }

 private:
  FILE* target();
  void Fail();
  static constexpr size_t kBufferSize = size_t{1} << 18;
  std::unique_ptr<char[]> buffer_;
  FILE* fp_ = nullptr;
  FILE* fallback_fp_ = nullptr;
  const char* fallback_name_;
  const char* kind_;
  std::string path_;
  std::string pending_;
  bool line_open_ = false;
  bool written_ = false;
  bool write_failed_ = false;
  std::string failed_name_;
  bool failure_reported_ = false;
  bool fallback_used_ = false;  // in this run: later uses append
  char decimal_ = '.';
};

Out_File& Report_File();
Out_File& Plot_File();
Out_File& Message_File();
// The moment-curvature file being written; opened and closed around each curve.
Out_File& MEI_Curve_File();

// Closes the three files and any fallback file (the common end).
void Close_Output_Files();

// At the start of a call: no file has failed yet.
void Start_Output_Files();
// Flushes the report, plot and runtime message files.
void Flush_Output_Files();
// Runtime error 60 for every output file (report, plot, runtime message,
// moment-curvature) that could not be written and has no block yet; true when
// it wrote one. An error recorded earlier stays the run's result.
bool Report_Write_Failures();

// Writes the lines to the report and then to the runtime message file: the
// usual way an error block is written to both.
void Write_Report_And_Messages(std::initializer_list<std::string_view> lines);

}  // namespace nelvo
