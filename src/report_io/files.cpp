// The report, plot and runtime message files of a run, with their open-line
// buffers, the fallback files used before the run's files are open or after
// one could not be written, and the check of every write, flush and close.
#include "report_io/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "report_io/errors.h"
#include "tables/run_state.h"

namespace nelvo {

bool Out_File::Open(const std::string& path, char decimal) {
  Close();
  decimal_ = decimal;
  path_ = path;
  // Opening must not empty an existing file: a file the run never writes to
  // keeps its contents (the host reads the status, not the file).
  fp_ = std::fopen(path.c_str(), "r+");
  if (fp_ == nullptr) fp_ = std::fopen(path.c_str(), "w+");
  // Large files are written in large blocks; the buffer outlives every stream
  // that uses it (it is kept for the next open).
  if (fp_ != nullptr) {
    if (!buffer_) buffer_.reset(new char[kBufferSize]);  // not cleared: stdio fills it
    std::setvbuf(fp_, buffer_.get(), _IOFBF, kBufferSize);
  }
  written_ = false;
  write_failed_ = false;
  pending_.clear();
  line_open_ = false;
  return fp_ != nullptr;
}

Out_File::~Out_File() {
  if (fp_ != nullptr) std::fclose(fp_);
  if (fallback_fp_ != nullptr) std::fclose(fallback_fp_);
}

void Out_File::Fail() {
  write_failed_ = true;
  if (failed_name_.empty()) failed_name_ = path_.empty() ? std::string("(unnamed)") : path_;
}

void Out_File::Flush() {
  if (fp_ != nullptr && !write_failed_ && std::fflush(fp_) != 0) Fail();
}

void Out_File::Close() {
  if (line_open_) Close_Line();
  if (fp_ != nullptr) {
    Flush();
    // Only a regular file is cut after its last record; a device or pipe has
    // no length to cut.
    struct stat st {};
    if (written_ && !write_failed_ && fstat(fileno(fp_), &st) == 0 && S_ISREG(st.st_mode)) {
      const long end = std::ftell(fp_);
      if (end < 0 || ftruncate(fileno(fp_), end) != 0) Fail();
    }
    if (std::fclose(fp_) != 0 && !write_failed_) Fail();
    fp_ = nullptr;
  }
  if (fallback_fp_ != nullptr) {
    std::fclose(fallback_fp_);
    fallback_fp_ = nullptr;
  }
  written_ = false;
}

void Out_File::Start_Run() {
  failed_name_.clear();
  failure_reported_ = false;
  fallback_used_ = false;
}

void Out_File::Rewind() {
  pending_.clear();
  line_open_ = false;
  if (fp_ != nullptr && !write_failed_ && std::fseek(fp_, 0, SEEK_SET) != 0) Fail();
}

FILE* Out_File::target() {
  if (fp_ != nullptr && !write_failed_) return fp_;
  if (fallback_name_ == nullptr) return nullptr;
  if (fallback_fp_ == nullptr) {
    // The first use in a run starts the fallback file afresh; later uses in the
    // same run (before the files open, after a failure, after the close) add to it.
    fallback_fp_ = std::fopen(fallback_name_, fallback_used_ ? "a" : "w");
    fallback_used_ = true;
  }
  return fallback_fp_;
}

void Out_File::Append(std::string_view text) {
  pending_.append(text);
  line_open_ = true;
}

void Out_File::Close_Line() {
  FILE* f = target();
  if (f != nullptr) {
    pending_.push_back('\n');
    const bool ok = std::fwrite(pending_.data(), 1, pending_.size(), f) == pending_.size();
    if (f == fp_) {
      written_ = true;
      if (!ok) Fail();
    }
  }
  pending_.clear();
  line_open_ = false;
}

// The run's three output files; opened by LGO, closed at its common end.
Out_File Report_Output(kFallbackReportFile, "report file");
Out_File Plot_Output(nullptr, "plot file");
Out_File Message_Output(kFallbackMessageFile, "runtime message file");
Out_File MEI_Curve_Output(nullptr, "moment-curvature file");

Out_File& Report_File() { return Report_Output; }
Out_File& Plot_File() { return Plot_Output; }
Out_File& Message_File() { return Message_Output; }
Out_File& MEI_Curve_File() { return MEI_Curve_Output; }

void Close_Output_Files() {
  Report_File().Close();
  Plot_File().Close();
  Message_File().Close();
  MEI_Curve_File().Close();
}

void Start_Output_Files() {
  for (Out_File* f : {&Report_File(), &Plot_File(), &Message_File(), &MEI_Curve_File()}) f->Start_Run();
}

void Flush_Output_Files() {
  for (Out_File* f : {&Report_File(), &Plot_File(), &Message_File()}) f->Flush();
}

bool Report_Write_Failures() {
  bool wrote = false;
  for (Out_File* f : {&Report_File(), &Plot_File(), &Message_File(), &MEI_Curve_File()}) {
    if (f->Failed_Name().empty() || f->Failure_Reported()) continue;
    f->Set_Failure_Reported();
    std::string problem = "The " + std::string(f->Kind()) + " " + f->Failed_Name() +
                          " could not be written completely: a write, flush or close of it failed (the disk "
                          "may be full).";
    if (f->Fallback_Name() != nullptr)
      problem += std::string(" This error block and the end lines of the run are in ") + f->Fallback_Name() +
                 " in the current directory.";
    // The host may show neither file when one of them failed: the console gets the block too.
    std::fprintf(stderr, "**** Runtime Error No. 60 ****\n\n%s\n", problem.c_str());
    const int earlier = Run_State.i_Error_Number;
    Report_Runtime_Error(60, problem,
                         "Make room on the disk that holds the file, or name a file on a disk with room, "
                         "then run the analysis again.");
    // The error that ended the run stays its result; the block still tells of the file.
    if (earlier > 0) Run_State.i_Error_Number = earlier;
    wrote = true;
  }
  return wrote;
}

void Write_Report_And_Messages(std::initializer_list<std::string_view> lines) {
  for (auto l : lines) Report_File().Write_Line(l);
  for (auto l : lines) Message_File().Write_Line(l);
}

}  // namespace nelvo
