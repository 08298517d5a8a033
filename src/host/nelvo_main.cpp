// nelvo: the command-line stand-in for the host application. It writes
// NAMES.DAT and M_vs_EI_report_names.txt in the current directory for INPUT,
// calls LGO and says how the run ended.
//
// Exit codes: 0 normal end (with or without warnings), 1 input error,
// 2 runtime error, 3 internal error, 64 bad arguments or host failure.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "report_io/files.h"

extern "C" int32_t LGO(int32_t, int32_t);

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitInputError = 1;
constexpr int kExitRuntimeError = 2;
constexpr int kExitInternalError = 3;
constexpr int kExitUsage = 64;
constexpr int kMomentCurvatureNames = 100;

namespace fs = std::filesystem;

// The time a file was last written; the least time when there is no such file.
fs::file_time_type Write_Time(const fs::path& file) {
  std::error_code ec;
  const auto t = fs::last_write_time(file, ec);
  return ec ? fs::file_time_type::min() : t;
}

// Where the run's report lines are: the report, or, when the run could not
// write it (an input file that cannot be opened, a full disk), the engine's
// fallback report file in the current directory, which the engine writes only
// then and which is removed before the run.
std::string Report_Place(const std::string& report, fs::file_time_type report_before) {
  std::error_code ec;
  if (!fs::exists(nelvo::kFallbackReportFile, ec)) return report;
  if (Write_Time(report) == report_before) return nelvo::kFallbackReportFile;
  return report + " (its end is in " + nelvo::kFallbackReportFile + ")";
}

int Usage() {
  std::cerr << "usage: nelvo [--comma] INPUT\n"
               "  Runs the lateral pile analysis of INPUT and writes INPUT's report (.lp9o),\n"
               "  plot (.lp9p) and runtime message (.lp9r) files beside it.\n"
               "  --comma  write decimal commas in the report and the message file\n";
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  bool comma = false;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--comma") {
      comma = true;
    } else if (arg == "-h" || arg == "--help") {
      return Usage();
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "nelvo: unknown option " << arg << '\n';
      return Usage();
    } else if (input.empty()) {
      input = arg;
    } else {
      std::cerr << "nelvo: only one input file may be given\n";
      return Usage();
    }
  }
  if (input.empty()) return Usage();
  if (input.size() > 256 - 5) {
    std::cerr << "nelvo: the input file name is longer than the engine accepts\n";
    return kExitUsage;
  }

  const fs::path in(input);
  const fs::path stem = in.parent_path() / in.stem();
  const std::string report = stem.string() + ".lp9o";
  const std::string plot = stem.string() + ".lp9p";
  const std::string messages = stem.string() + ".lp9r";
  {
    std::ofstream names("NAMES.DAT", std::ios::trunc);
    names << input << '\n' << report << '\n' << plot << '\n' << messages << '\n';
    std::ofstream mei("M_vs_EI_report_names.txt", std::ios::trunc);
    for (int k = 1; k <= kMomentCurvatureNames; ++k) mei << stem.string() << "_MEI_" << k << ".txt\n";
    // Closing writes out the buffer: a full disk shows only here.
    names.close();
    mei.close();
    if (!names || !mei) {
      std::cerr << "nelvo: cannot write NAMES.DAT or M_vs_EI_report_names.txt in the current directory\n";
      return kExitUsage;
    }
  }

  std::error_code ec;
  fs::remove(nelvo::kFallbackReportFile, ec);
  const fs::file_time_type report_before = Write_Time(report);
  const int32_t r = LGO(0, comma ? 2 : 1);

  if (r == 0) {
    std::cout << "The analysis ended normally. Report: " << report << '\n';
    return kExitNormal;
  }
  if (r < 0) {
    std::cout << "The analysis ended normally with warnings (" << (r == -300 ? std::string("several warning numbers")
                                                                           : "warning " + std::to_string(-r))
              << "). Report: " << report << '\n';
    return kExitNormal;
  }
  if (r >= 100 && r <= 199) {
    std::cout << "The analysis ended due to input error No. " << r - 100 << ". Report: " << Report_Place(report, report_before)
              << '\n';
    return kExitInputError;
  }
  if (r >= 200 && r <= 299) {
    std::cout << "The analysis ended due to runtime error No. " << r - 200
              << ". Report: " << Report_Place(report, report_before) << '\n';
    return kExitRuntimeError;
  }
  std::cout << "The analysis ended due to an internal error (" << r << "). Messages: " << messages << '\n';
  return kExitInternalError;
}
