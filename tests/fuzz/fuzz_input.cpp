// Fuzz target: the bytes are written as an input data file after the tag line
// and LGO runs on it, with the options of a freshly loaded engine, in a
// temporary directory of this process (removed at exit), so parallel workers
// never share files. Beyond crashes and sanitizer reports it aborts when
//  - the status is none the engine documents (0, a warning, 100 + an input
//    error number, 200 + a runtime error number), or
//  - a run that ends normally or with warnings wrote a not-a-number or an
//    infinity into its report, plot or runtime message file.
// A violation is printed to standard error before the abort. Run it with an
// absolute -artifact_prefix: a sanitizer report inside LGO happens while the
// current directory is the temporary one.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/lgo.h"
#include "report/warning_summary.h"
#include "tables/run_options.h"

namespace {

// The input and runtime error numbers of the engine's message blocks.
constexpr int kInputErrors[] = {1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 48, 49, 50, 53,
                                55, 56, 60, 61, 62, 63, 65, 66, 67, 68, 70, 71, 72, 75, 81, 82, 83, 84, 85,
                                86, 87, 88, 89, 94, 95, 96, 97, 98, 99};
constexpr int kRuntimeErrors[] = {2,  3,  4,  5,  6,  9,  10, 11, 13, 14, 15, 16, 17, 20, 22, 23, 24,
                                  25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                  42, 43, 44, 45, 46, 47, 48, 60};
constexpr std::string_view kNotANumber = "not-a-num";
// Several distinct warning numbers in one run.
constexpr int kSeveralWarnings = -300;

std::string g_dir;  // the temporary directory, absolute
int g_home = -1;    // the current directory at start-up, to return to after each run

bool Listed(const int* first, const int* last, int n) { return std::find(first, last, n) != last; }

bool Documented_Status(int status) {
  if (status == 0 || status == kSeveralWarnings) return true;
  if (status < 0) return nelvo::Find_Warning_Text(-status) != nullptr;
  if (status > 100 && status < 200) return Listed(std::begin(kInputErrors), std::end(kInputErrors), status - 100);
  if (status > 200 && status < 300)
    return Listed(std::begin(kRuntimeErrors), std::end(kRuntimeErrors), status - 200);
  return false;
}

bool Write_All(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

std::string Read_All(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void Remove_Dir() {
  if (g_dir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
  g_dir.clear();
}

[[noreturn]] void Violation(const std::string& what) {
  if (g_home >= 0 && fchdir(g_home) != 0) std::perror("fchdir");
  std::fprintf(stderr, "\n==== fuzz_input: %s\n", what.c_str());
  Remove_Dir();
  std::abort();
}

bool Is_Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view s) {
  std::string l(s);
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l;
}

// Runs of letters in the text that read as a not-a-number or an infinity
// ("NaN", "-nan", "Inf", "Infinity", any case); words that merely begin with
// them ("Influence", "information") are runs of other letters. Calls f(run, offset).
template <typename F>
void For_Each_Non_Finite(const std::string& text, F f) {
  size_t i = 0;
  while (i < text.size()) {
    if (!Is_Letter(text[i])) {
      ++i;
      continue;
    }
    const size_t begin = i;
    while (i < text.size() && Is_Letter(text[i])) ++i;
    const std::string_view run(text.data() + begin, i - begin);
    const std::string l = Lower(run);
    if (l == "nan" || l == "inf" || l == "infinity") f(run, begin);
  }
}

// A run that the input itself holds (a title or a combination name is copied
// into the report) is text, not a number: the reader takes no real in such a
// form.
std::set<std::string, std::less<>> Runs_In_Input(const std::string& input) {
  std::set<std::string, std::less<>> runs;
  For_Each_Non_Finite(input, [&](std::string_view run, size_t) { runs.emplace(run); });
  if (Lower(input).find(kNotANumber) != std::string::npos) runs.emplace(kNotANumber);
  return runs;
}

// The line of `text` that holds offset `at`, with its number.
std::string Line_At(const std::string& text, size_t at) {
  const size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  const size_t end = std::min(text.find('\n', at), text.size());
  const int number = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
  return "line " + std::to_string(number) + ": " + text.substr(begin, end - begin);
}

void Check_Finite(const std::string& name, const std::set<std::string, std::less<>>& excused, int status) {
  const std::string text = Read_All(g_dir + "/" + name);
  const std::string where = "status " + std::to_string(status) + " with ";
  For_Each_Non_Finite(text, [&](std::string_view run, size_t at) {
    if (excused.count(run) == 0) Violation(where + "\"" + std::string(run) + "\" in " + name + " " + Line_At(text, at));
  });
  // The report's number cells write a not-a-number as "Not-a-Number", cut to the cell.
  const size_t word = Lower(text).find(kNotANumber);
  if (word != std::string::npos && excused.count(kNotANumber) == 0)
    Violation(where + "a not-a-number in " + name + " " + Line_At(text, word));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::string templ = (std::filesystem::temp_directory_path() / "nelvo_fuzz_XXXXXX").string();
  if (g_home < 0 || mkdtemp(templ.data()) == nullptr) std::abort();
  g_dir = templ;
  std::atexit(Remove_Dir);
  const char names[] = "in.dat\nout.lp9o\nout.lp9p\nout.lp9r\n";
  if (!Write_All(g_dir + "/NAMES.DAT", names, sizeof names - 1)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = "NELVOP9\n";
  text.append(reinterpret_cast<const char*>(data), size);
  if (!Write_All(g_dir + "/in.dat", text.data(), text.size())) std::abort();
  for (const char* out : {"out.lp9o", "out.lp9p", "out.lp9r"}) std::remove((g_dir + "/" + out).c_str());

  // Options carry over between calls by design; every input starts from those
  // of a freshly loaded engine, so a finding reproduces from its input alone.
  nelvo::Run_Options = nelvo::Run_Options_Table{};
  if (chdir(g_dir.c_str()) != 0) std::abort();
  const int status = nelvo::Run_LGO(0, 1);
  if (fchdir(g_home) != 0) std::abort();

  if (!Documented_Status(status)) Violation("undocumented status " + std::to_string(status));
  if (status <= 0) {
    const auto excused = Runs_In_Input(text);
    for (const char* out : {"out.lp9o", "out.lp9p", "out.lp9r"}) Check_Finite(out, excused, status);
  }
  return 0;
}
