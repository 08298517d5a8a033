// The report, plot and runtime message files of a run, with their open-line
// buffers and the fallback files used before the run's files are open.
#include "report_io/files.h"

#include <unistd.h>

namespace nelvo {

bool Out_File::Open(const std::string& path, char decimal) {
  Close();
  decimal_ = decimal;
  // Opening must not empty an existing file: a file the run never writes to
  // keeps its contents (the host reads the status, not the file).
  fp_ = std::fopen(path.c_str(), "r+");
  if (fp_ == nullptr) fp_ = std::fopen(path.c_str(), "w+");
  written_ = false;
  write_failed_ = false;
  pending_.clear();
  line_open_ = false;
  return fp_ != nullptr;
}

void Out_File::Close() {
  if (line_open_) Close_Line();
  if (fp_ != nullptr) {
    if (written_) {
      std::fflush(fp_);
      long end = std::ftell(fp_);
      if (end >= 0 && ftruncate(fileno(fp_), end) != 0) write_failed_ = true;
    }
    std::fclose(fp_);
    fp_ = nullptr;
  }
  if (fallback_fp_ != nullptr) {
    std::fclose(fallback_fp_);
    fallback_fp_ = nullptr;
  }
  written_ = false;
}

void Out_File::Rewind() {
  pending_.clear();
  line_open_ = false;
  if (fp_ != nullptr) std::fseek(fp_, 0, SEEK_SET);
}

FILE* Out_File::target() {
  if (fp_ != nullptr) return fp_;
  if (fallback_name_ == nullptr) return nullptr;
  if (fallback_fp_ == nullptr) fallback_fp_ = std::fopen(fallback_name_, "w");
  return fallback_fp_;
}

void Out_File::Append(std::string_view text) {
  pending_.append(text);
  line_open_ = true;
}

void Out_File::Close_Line() {
  FILE* f = target();
  if (f != nullptr) {
    if (!pending_.empty() && std::fwrite(pending_.data(), 1, pending_.size(), f) != pending_.size())
      write_failed_ = true;
    if (std::fputc('\n', f) == EOF) write_failed_ = true;
    if (f == fp_) written_ = true;
  }
  pending_.clear();
  line_open_ = false;
}

// The run's three output files; opened by LGO, closed at its common end.
Out_File Report_Output(kFallbackReportFile);
Out_File Plot_Output(nullptr);
Out_File Message_Output(kFallbackMessageFile);
Out_File MEI_Curve_Output(nullptr);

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

void Write_Report_And_Messages(std::initializer_list<std::string_view> lines) {
  for (auto l : lines) Report_File().Write_Line(l);
  for (auto l : lines) Message_File().Write_Line(l);
}

}  // namespace nelvo
