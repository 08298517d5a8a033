/*
 * Shared helpers for the run tests: whole-file and line-by-line reads, a truncating write, fixture
 * loading and masking of run-dependent report lines. Run_Dir gives each test its own temporary
 * directory and makes it the working directory. Its Run writes the input and a NAMES.DAT file
 * there and then calls Run_LGO, so all relative file names, inputs and outputs alike, resolve
 * inside that directory. TearDown restores the old directory and then deletes it.
 */
#include "test_support.h"

#include <fstream>
#include <sstream>

#include "engine/lgo.h"

namespace nelvo::test {

std::string Read_File(const std::filesystem::path& p) {
  // Binary mode keeps line endings as written, with no translation.
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Read_Lines(const std::filesystem::path& p) {
  std::vector<std::string> lines;
  std::ifstream f(p, std::ios::binary);
  std::string l;
  while (std::getline(f, l)) lines.push_back(l);
  return lines;
}

void Write_File(const std::filesystem::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << text;
}

std::string Fixture_Text(const std::string& name) {
  return Read_File(std::filesystem::path(NELVO_FIXTURES) / name);
}

// Dates and timings differ on every run; replacing those lines lets whole reports be compared line
// by line.
std::vector<std::string> Masked_Run_Lines(std::vector<std::string> lines) {
  const auto starts = [](const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; };
  for (std::string& l : lines)
    if (starts(l, std::string(15, ' ') + "Date:  ") || starts(l, "Runtime in moment-curvature computations") ||
        starts(l, "Total runtime for analysis"))
      l = "(masked)";
  return lines;
}

void Run_Dir::SetUp() {
  old_cwd_ = std::filesystem::current_path();
  std::string templ = (std::filesystem::temp_directory_path() / "nelvo_test_XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in place, so it needs a writable, null-terminated buffer.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  ASSERT_NE(mkdtemp(buf.data()), nullptr);
  dir_ = buf.data();
  std::filesystem::current_path(dir_);
}

void Run_Dir::TearDown() {
  std::filesystem::current_path(old_cwd_);
  std::error_code ec;
  // The error_code overload keeps a failed cleanup from throwing inside TearDown.
  std::filesystem::remove_all(dir_, ec);
}

// NAMES.DAT lists the input file and then the three output files, one per line.
void Run_Dir::Write_Names() { Write_File("NAMES.DAT", "in.dat\nout.lp9o\nout.lp9p\nout.lp9r\n"); }

int Run_Dir::Run(const std::string& input_text, int b) {
  Write_File("in.dat", input_text);
  Write_Names();
  // The return code of Run_LGO is passed through; tests expect 0 or a negative warning code such
  // as -354.
  return Run_LGO(0, b);
}

}  // namespace nelvo::test
