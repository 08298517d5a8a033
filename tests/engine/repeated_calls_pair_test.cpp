// One input, one answer: a host keeps the engine loaded and calls LGO again
// and again. Every input of examples/ and tests/fixtures/ that ends normally
// (status 0 or a warning) is run as the second call after each of a few inputs
// that fill every table (distributed loads ONE and ALL, soil movements ONE and
// ALL, LRFD with distributed loads, a circular cage, rock layers, a prestressed
// section, the pile-length study, the stiffness, pushover and buckling
// analyses, bending properties only) or leave options behind (cyclic loading
// with its number of cycles, from a valid input and from one that fails after
// the Loading line; switches of soil movement, tip shear and distributed loads
// without their data), and must give the status, report, plot file and
// message file of a run in a fresh process, but for the date and the elapsed
// times.
//
// Every run happens in a process of its own: the fresh runs each in a forked
// child of a process that never called LGO; the pairs in children forked from
// a process that has just run the first input, one child per second input.
//
// The OPTIONS values are the one thing a call may inherit: an input that omits
// an option line runs with the earlier call's value. A second call that differs
// from its fresh run is therefore compared once more, with a fresh run whose
// engine holds the options the first call left, but for those that start every
// call afresh; only a difference that remains is a fault.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/lgo.h"
#include "tables/run_options.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = NELVO_FIXTURES;
const fs::path kExamples = NELVO_EXAMPLES;

// Every file under examples/ and tests/fixtures/, in a fixed order; those that
// do not end normally in a fresh run are left out by the test itself.
std::vector<fs::path> Candidate_Inputs() {
  std::vector<fs::path> inputs;
  for (const fs::path& root : {kExamples, kFixtures})
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string Run_Id(const fs::path& input) {
  std::string id = fs::relative(input, kFixtures.parent_path().parent_path()).string();
  std::replace(id.begin(), id.end(), '/', '_');
  return id;
}

// In the current process: runs `input` in `dir` as a host would and leaves the
// status beside the three output files.
void Run_Input_In(const fs::path& dir, const fs::path& input) {
  fs::create_directories(dir);
  fs::current_path(dir);
  fs::copy_file(input, "in.dat", fs::copy_options::overwrite_existing);
  Write_File("NAMES.DAT", "in.dat\nout.lp9o\nout.lp9p\nout.lp9r\n");
  const int status = Run_LGO(0, 1);
  Write_File("status", std::to_string(status));
}

// Runs `work` in a forked child and waits for it. False when the child did not
// end by itself with exit code 0 (a crash of the engine, for instance).
template <class Work>
bool In_Child(Work work) {
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    work();
    std::fflush(nullptr);
    _exit(0);
  }
  int wait_status = 0;
  if (pid < 0 || waitpid(pid, &wait_status, 0) != pid) return false;
  return WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0;
}

struct Run_Files {
  int status = 0;
  std::vector<std::string> report, plot, messages;
};

bool Starts_With(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

Run_Files Read_Run(const fs::path& dir) {
  Run_Files r;
  r.status = std::stoi(Read_File(dir / "status"));
  r.report = Masked_Run_Lines(Read_Lines(dir / "out.lp9o"));
  r.plot = Read_Lines(dir / "out.lp9p");
  r.messages = Masked_Run_Lines(Read_Lines(dir / "out.lp9r"));
  return r;
}

bool Ends_Normally(int status) { return status == 0 || (status < 0 && status >= -3264); }

// The first line where the two files differ, for the failure message.
std::string First_Difference(const std::vector<std::string>& fresh, const std::vector<std::string>& after) {
  const size_t n = std::max(fresh.size(), after.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string a = i < fresh.size() ? fresh[i] : "(no line)";
    const std::string b = i < after.size() ? after[i] : "(no line)";
    if (a != b) return "line " + std::to_string(i + 1) + "\n  fresh:  " + a + "\n  second: " + b;
  }
  return "";
}

bool Same(const Run_Files& a, const Run_Files& b) {
  return a.status == b.status && a.report == b.report && a.plot == b.plot && a.messages == b.messages;
}

// The options as a call leaves them, kept in a file between processes.
static_assert(std::is_trivially_copyable_v<Run_Options_Table>);
void Save_Options(const fs::path& file) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(&Run_Options), sizeof Run_Options);
}
// The options a call leaves that the next call inherits: the loading (static,
// one cycle), the report variants and the conversion flag are the call's own.
void Load_Carried_Options(const fs::path& file) {
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&Run_Options), sizeof Run_Options);
  const Run_Options_Table fresh{};
  Run_Options.b_CyclicLoading = fresh.b_CyclicLoading;
  Run_Options.NumCycles = fresh.NumCycles;
  Run_Options.b_PrintSummaryOnly = fresh.b_PrintSummaryOnly;
  Run_Options.b_PrintMPhiDetails = fresh.b_PrintMPhiDetails;
  Run_Options.b_PrintNarrowReport = fresh.b_PrintNarrowReport;
  Run_Options.b_Units_Converted = fresh.b_Units_Converted;
}

bool Has_Input_Tag(const fs::path& file) {
  const std::string text = Read_File(file);
  return Starts_With(text, "NELVOP9");
}

// The inputs that fill the tables, or leave options, before each second call,
// with the input error each ends with (0: it ends normally).
struct First_Input {
  const char* name;
  int status;
};
const First_Input kFirstInputs[] = {
    {"one_profile_drivers_us.nelvo", 0},      {"all_profiles_prestressed_us.nelvo", 0},
    {"lrfd_si.nelvo", 0},                     {"ei_only_us.nelvo", 0},
    {"no_profiles_drivers_us.nelvo", 0},      {"cyclic_clays_us.nelvo", 0},
    {"cyclic_failed.nelvo", 124},             {"switches_without_data_us.nelvo", 0},
    {"distributed_loads_without_data_us.nelvo", 126},
};

using Repeated_Calls = Run_Dir;

TEST_F(Repeated_Calls, EveryInputGivesItsFreshAnswerAsTheSecondCall) {
  const fs::path root = dir_;

  // Fresh runs, each in a process of its own. A file without the input tag
  // cannot end normally and is not run.
  std::vector<fs::path> seconds;
  for (const fs::path& input : Candidate_Inputs()) {
    if (!Has_Input_Tag(input)) continue;
    const fs::path dir = root / "fresh" / Run_Id(input);
    ASSERT_TRUE(In_Child([&] { Run_Input_In(dir, input); })) << "fresh run of " << input << " did not end";
    if (Ends_Normally(std::stoi(Read_File(dir / "status")))) seconds.push_back(input);
  }
  ASSERT_GE(seconds.size(), 20u);

  for (const auto& [first_name, first_status] : kFirstInputs) {
    const fs::path first = kFixtures / "repeated_calls" / first_name;
    const fs::path pairs = root / "after" / first_name;
    // The first input once, then every second input in a child of that process.
    ASSERT_TRUE(In_Child([&] {
      Run_Input_In(pairs / "first", first);
      Save_Options(pairs / "options");
      for (const fs::path& input : seconds) In_Child([&] { Run_Input_In(pairs / Run_Id(input), input); });
    })) << first_name;
    const int status = std::stoi(Read_File(pairs / "first" / "status"));
    ASSERT_TRUE(first_status == 0 ? Ends_Normally(status) : status == first_status) << first_name << ": " << status;

    for (const fs::path& input : seconds) {
      const std::string id = Run_Id(input);
      SCOPED_TRACE(id + " after " + first_name);
      ASSERT_TRUE(fs::exists(pairs / id / "status")) << "the second call did not end";
      Run_Files fresh = Read_Run(root / "fresh" / id);
      const Run_Files after = Read_Run(pairs / id);
      if (!Same(after, fresh)) {
        // Fresh again, but with the options the first call left.
        const fs::path dir = pairs / ("options_" + id);
        ASSERT_TRUE(In_Child([&] {
          Load_Carried_Options(pairs / "options");
          Run_Input_In(dir, input);
        }));
        fresh = Read_Run(dir);
      }
      EXPECT_EQ(after.status, fresh.status);
      EXPECT_TRUE(after.report == fresh.report) << "report, " << First_Difference(fresh.report, after.report);
      EXPECT_TRUE(after.plot == fresh.plot) << "plot file, " << First_Difference(fresh.plot, after.plot);
      EXPECT_TRUE(after.messages == fresh.messages) << "messages, " << First_Difference(fresh.messages, after.messages);
    }
  }
}

}  // namespace
}  // namespace nelvo::test
