// The entry point through the real LGO in a temporary directory: the file
// handoff, the checks before reading, the common end and the status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "report_io/errors.h"
#include "engine/lgo.h"
#include "report_io/files.h"
#include "tables/run_state.h"
#include "section/mcurve_input.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Lgo = Run_Dir;

// Returns true when `block` appears as consecutive, exactly equal lines anywhere in `lines`. For
// example, {"b","c"} is found in {"a","b","c"} at i = 1. An empty block is always found, even in
// an empty file, and a block longer than the file never is.
bool Contains_Lines(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  // The bound is written as a sum so that it cannot wrap around when the block is longer than the
  // file; `lines.size() - block.size()` would.
  for (size_t i = 0; i + block.size() <= lines.size(); ++i) {
    bool all = true;
    for (size_t j = 0; j < block.size() && all; ++j) all = lines[i + j] == block[j];
    if (all) return true;
  }
  return false;
}

// The fixture provides no NAMES.DAT, so the run stops on runtime error 2 with status 200 + 2. The
// old report must survive, which shows that the report file is not opened or truncated before the
// names are read.
TEST_F(Lgo, MissingNamesFileGives202AndLeavesReportAlone) {
  Write_File("out.lp9o", "old report\n");
  EXPECT_EQ(Run_LGO(0, 1), 202);
  EXPECT_EQ(Report(), "old report\n");
  // The runtime message file is not open yet: the block goes to the fallback file.
  EXPECT_TRUE(Contains_Lines(Read_Lines(kFallbackMessageFile),
                             {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted."}));
}

TEST_F(Lgo, BlankNameGoesToTheConsoleAs217) {
  const struct {
    const char* names;
    const char* console;
  } cases[] = {
      {"in.dat\nout.lp9o\nout.lp9p\n   \n",
       "**** Runtime Error No. 17 ****\n\nRun message filename information is corrupted. No analysis performed.\n"},
      // At the first call a missing line leaves its name blank.
      {"in.dat\n\n",
       "**** Runtime Error No. 17 ****\n\nOutput filename information is corrupted. No analysis was performed.\n"},
  };
  Write_File("in.dat", "NELVOP9\n");
  for (const auto& c : cases) {
    // Each case is reset to a first call, because the second case depends on how a first call
    // treats a missing line.
    Run_State = Run_State_Table{};
    Write_File("NAMES.DAT", c.names);
    ::testing::internal::CaptureStderr();
    // Both cases give status 200 + 17. The console text alone tells which name was blank: the
    // fourth (message file) name in the first case, the output name in the second.
    EXPECT_EQ(Run_LGO(0, 1), 217);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.console);
  }
}

std::string With_Nul_On_Line(int line) {
  std::string s;
  for (int i = 1; i <= 4; ++i) {
    s += "name" + std::to_string(i);
    if (i == line) s += std::string(1, '\0');
    s += "\n";
  }
  return s;
}

// The NUL on line N gives runtime error N + 2 and status 202 + N. Each block is looked for in the
// fallback message file, since the message file is named last.
TEST_F(Lgo, ReadErrorOnLineNGivesItsBlock) {
  const struct {
    int line, status;
    const char* heading;
    const char* text;
  } cases[] = {
      {1, 203, "**** Runtime Error No. 3 ****", "The name of the input data file is corrupted."},
      {2, 204, "**** Runtime Error No. 4 ****", "The name of the output report file is corrupted."},
      {3, 205, "**** Runtime Error No. 5 ****", "The name of the plot output file is corrupted."},
      {4, 206, "**** Runtime Error No. 6 ****", "Name of runtime message file is corrupted"},
  };
  for (const auto& c : cases) {
    Write_File("NAMES.DAT", With_Nul_On_Line(c.line));
    EXPECT_EQ(Run_LGO(0, 1), c.status) << "line " << c.line;
    EXPECT_TRUE(Contains_Lines(Read_Lines(kFallbackMessageFile), {"", "", c.heading, "", c.text})) << c.line;
  }
}

TEST_F(Lgo, EmptyInputGives125WithBlocksAndLeavesPlotAlone) {
  Write_File("out.lp9p", "old plot\n");
  // Status 125 is 100 + input error 25. The message file and the report word the size problem
  // differently, and only the report carries the INP00025 line.
  EXPECT_EQ(Run("", 1), 125);
  const auto msg = Message_Lines();
  EXPECT_TRUE(Contains_Lines(msg, {"", "", "**** Input Data Error No. 25 ****", "",
                                   "Size of the input data file is 0 bytes. No analysis could be performed.", "",
                                   "", "The analysis ended due to input error No. 25.", ""}));
  EXPECT_TRUE(Contains_Lines(Report_Lines(),
                             {"", "", "Nelvo ended prematurely due to input error number INP00025", "",
                              "**** Input Data Error No. 25 ****", "",
                              "Length of input file is 0 bytes. No analysis can be performed.", "",
                              "The analysis ended due to input error No. 25.", ""}));
  // The plot file keeps its old content, so this early input error ends the run before the plot
  // file is truncated.
  EXPECT_EQ(Plot(), "old plot\n");
  // The run must have at least two message lines; without this guard, `msg.size() - 2` below would
  // wrap around on a short file.
  ASSERT_GE(msg.size(), 2u);
  // Only the prefixes of the last two lines are checked, because the total runtime varies.
  // `rfind(prefix, 0) == 0` is a starts-with test. The moment-curvature time is expected to print
  // as 0.000, since no section was computed.
  EXPECT_EQ(msg[msg.size() - 2].rfind("Runtime in moment-curvature computations = 0.000 seconds", 0), 0u);
  EXPECT_EQ(msg.back().rfind("Total runtime for analysis               = ", 0), 0u);
}

TEST_F(Lgo, WrongTagIsInputError33) {
  // Any tag other than NELVOP9 is input error 33. The block goes to the report and the end line to
  // the messages.
  EXPECT_EQ(Run("OTHERP9\nTITLE\n", 1), 133);
  EXPECT_NE(Report().find("**** Input Data Error No. 33 ****"), std::string::npos);
  EXPECT_NE(Messages().find("The analysis ended due to input error No. 33."), std::string::npos);
}

TEST_F(Lgo, UnopenableFilesAreRuntimeError60) {
  Write_File("NAMES.DAT", "missing.dat\nout.lp9o\nout.lp9p\nout.lp9r\n");
  ::testing::internal::CaptureStderr();
  // The input file does not exist. The console names it, and the report's error block goes to the
  // fallback report file.
  EXPECT_EQ(Run_LGO(0, 1), 260);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing.dat"), std::string::npos);
  EXPECT_NE(Read_File(kFallbackReportFile).find("**** Runtime Error No. 60 ****"), std::string::npos);

  // The input now exists, so the only file that cannot be opened is the report, inside a directory
  // that does not exist.
  Write_File("in.dat", "NELVOP9\n");
  Write_File("NAMES.DAT", "in.dat\nno_such_dir/out.lp9o\nout.lp9p\nout.lp9r\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run_LGO(0, 1), 260);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no_such_dir/out.lp9o"), std::string::npos);
}

// A path of the run that names a directory: the input data file, NAMES.DAT
// itself, and the output files named in NAMES.DAT.
TEST_F(Lgo, DirectoryPathsAreRuntimeError60) {
  const struct {
    const char* directory;
    const char* names;  // nullptr: NAMES.DAT is the directory
    const char* problem;
  } cases[] = {
      {"in_dir", "in_dir\nout.lp9o\nout.lp9p\nout.lp9r\n", "The input data file in_dir is a directory, not a file."},
      {"NAMES.DAT", nullptr, "The file-name handoff file NAMES.DAT is a directory, not a file."},
      {"report_dir", "in.dat\nreport_dir\nout.lp9p\nout.lp9r\n", "The report file report_dir is a directory, not a file."},
      {"plot_dir", "in.dat\nout.lp9o\nplot_dir\nout.lp9r\n", "The plot file plot_dir is a directory, not a file."},
      {"message_dir", "in.dat\nout.lp9o\nout.lp9p\nmessage_dir\n",
       "The runtime message file message_dir is a directory, not a file."},
  };
  // A valid in.dat is written once, so that in each case the listed directory is the only path
  // that fails.
  Write_File("in.dat", "NELVOP9\n");
  for (const auto& c : cases) {
    // NAMES.DAT may still be the file from the case before. It is removed first, so that the
    // second case can create a directory of that name.
    std::filesystem::remove("NAMES.DAT");
    std::filesystem::create_directory(c.directory);
    if (c.names != nullptr) Write_File("NAMES.DAT", c.names);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run_LGO(0, 1), 260) << c.directory;
    // The whole console output is compared, not searched, so nothing other than the one block may
    // be printed.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("**** Runtime Error No. 60 ****\n\n") + c.problem + "\n");
    // The message file is not open when any of them fails (it opens last): its
    // lines are in the fallback file.
    const std::string messages = Read_File(kFallbackMessageFile);
    EXPECT_NE(messages.find("**** Runtime Error No. 60 ****"), std::string::npos) << c.directory;
    EXPECT_NE(messages.find("The analysis ended due to runtime error No. 60."), std::string::npos) << c.directory;
    // The directory is removed, so that the next case again finds a plain NAMES.DAT or no path of
    // that name at all.
    std::filesystem::remove(c.directory);
  }
}

// An output file on a full disk (a link to /dev/full): the run ends on runtime
// error 60 naming the file, never normally. The block is in the files that
// could be written; a failed report or message file sends its later lines,
// the block and the end line among them, to its fallback file.
TEST_F(Lgo, OutputFileOnAFullDiskIsRuntimeError60) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  // A bending-properties input with one rectangular section and a single zero thrust. Each case
  // runs this input.
  MC_Input in;
  in.ei_only = false;
  in.sections = kRectangleUS;
  in.thrusts = {0.0};
  const struct {
    const char* full;  // the file linked to /dev/full; nullptr: none
    int status;
    const char* problem_start;
    std::vector<std::string> files_with_block;
  } cases[] = {
      {nullptr, 0, "", {}},
      {"out.lp9o", 260, "Problem:  The report file out.lp9o could not be written completely",
       {"out.lp9r", kFallbackReportFile}},
      {"out.lp9p", 260, "Problem:  The plot file out.lp9p could not be written completely",
       {"out.lp9o", "out.lp9r"}},
      {"out.lp9r", 260, "Problem:  The runtime message file out.lp9r could not be written completely",
       {"out.lp9o", kFallbackMessageFile}},
      {"mei_1.txt", 260, "Problem:  The moment-curvature file mei_1.txt could not be written completely",
       {"out.lp9o", "out.lp9r"}},
  };
  for (const auto& c : cases) {
    // The outputs and fallbacks of the case before are cleared, so `files_with_block` reflects
    // only this case. Clearing them also lets `create_symlink` succeed, because it fails when the
    // name already exists.
    for (const char* f : {"out.lp9o", "out.lp9p", "out.lp9r", "mei_1.txt", kFallbackReportFile, kFallbackMessageFile})
      std::filesystem::remove(f);
    // The names file asks for one moment-curvature file, mei_1.txt, which the last case links to
    // the full disk.
    Write_File("M_vs_EI_report_names.txt", "mei_1.txt\n");
    if (c.full != nullptr) std::filesystem::create_symlink("/dev/full", c.full);
    ::testing::internal::CaptureStderr();
    const int status = Run(in.Text());
    const std::string console = ::testing::internal::GetCapturedStderr();
    const std::string name = c.full == nullptr ? "none" : c.full;
    EXPECT_EQ(status, c.status) << name;
    if (c.full == nullptr) {
      EXPECT_NE(Messages().find("The analysis ended normally. "), std::string::npos);
      continue;
    }
    // Skipping 10 characters drops the "Problem:  " label. On the console the problem text is
    // searched for without it, while in the files the lines must begin with it.
    EXPECT_NE(console.find(c.problem_start + 10), std::string::npos) << name;
    // The console mentions a fallback file exactly when this case expects the block in that
    // fallback file.
    for (const char* fallback : {kFallbackReportFile, kFallbackMessageFile}) {
      const bool used = std::find(c.files_with_block.begin(), c.files_with_block.end(), fallback) !=
                        c.files_with_block.end();
      const std::string says = std::string(" This error block and the end lines of the run are in ") + fallback +
                               " in the current directory.";
      EXPECT_EQ(console.find(says) != std::string::npos, used) << name << ": " << fallback;
    }
    for (const std::string& f : c.files_with_block) {
      const auto lines = Read_Lines(f);
      EXPECT_TRUE(Contains_Lines(lines, {"", "", "**** Runtime Error No. 60 ****", ""})) << name << " in " << f;
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const std::string& l) { return l.rfind(c.problem_start, 0) == 0; }))
          << name << " in " << f;
      EXPECT_TRUE(Contains_Lines(lines, {"", "The analysis ended due to runtime error No. 60.", ""}))
          << name << " in " << f;
      // No file holding the block may also claim a normal end.
      EXPECT_FALSE(Contains_Lines(lines, {"The analysis ended normally. "})) << name << " in " << f;
    }
  }
}

TEST_F(Lgo, MomentCurvatureNamesKeepAtMost100) {
  std::string names;
  // 103 names are written. Only the first 100 are kept, and the rest are dropped.
  for (int i = 1; i <= 103; ++i) names += "mei_" + std::to_string(i) + ".txt\n";
  Write_File("M_vs_EI_report_names.txt", names);
  // The input is empty and ends on error 25, yet the names file is still read into `Run_State`.
  Run("", 1);
  EXPECT_EQ(Run_State.i_Num_MEI_File_Names, 100);
  // The list is indexed from 1, so entry 100 is the hundredth name. Each name is padded with
  // blanks to 256 characters.
  EXPECT_EQ(Run_State.MEI_File_Names[100].substr(0, 12), "mei_100.txt ");
  EXPECT_EQ(Run_State.MEI_File_Names[1].size(), 256u);

  std::remove("M_vs_EI_report_names.txt");
  // Without the names file, a later call counts 0 names rather than keeping the earlier 100.
  Run("", 1);
  EXPECT_EQ(Run_State.i_Num_MEI_File_Names, 0);
}

// The common end and the status with warnings, driven directly on open files.
class Common_End : public Run_Dir {
 protected:
  // Each test starts from a cleared table with the report, message and plot files open, so that
  // `End_Run` can be driven without going through LGO.
  void SetUp() override {
    Run_Dir::SetUp();
    Run_State = Run_State_Table{};
    Start_Output_Files();
    ASSERT_TRUE(Report_File().Open("out.lp9o", '.'));
    ASSERT_TRUE(Message_File().Open("out.lp9r", '.'));
    ASSERT_TRUE(Plot_File().Open("out.lp9p", '.'));
  }
};

// The status is 0 with no warnings, and the warning's own number when a single number repeats.
// Several distinct numbers give -300. Any error number overrides the warnings.
TEST_F(Common_End, StatusFromWarningsAndErrors) {
  const struct {
    std::vector<int> warnings;
    int error;
    int status;
  } cases[] = {
      {{}, 0, 0},
      {{-302, -302, -302}, 0, -302},
      {{-302, -305}, 0, -300},
      {{-302, -302, -3041}, 211, 211},
  };
  for (const auto& c : cases) {
    // Each case clears the table and reopens the report and message files, so no warning or error
    // of the case before reaches this `End_Run`.
    Run_State = Run_State_Table{};
    ASSERT_TRUE(Report_File().Open("out.lp9o", '.'));
    ASSERT_TRUE(Message_File().Open("out.lp9r", '.'));
    for (int w : c.warnings) Record_Warning(w);
    Run_State.i_Error_Number = c.error;
    EXPECT_EQ(End_Run(), c.status);
  }
}

TEST_F(Common_End, NormalEndWithWarningsWritesSummaryThenEndLine) {
  Record_Warning(-302);
  Record_Warning(-302);
  Record_Warning(-3041);
  // Two distinct warning numbers (302 and 3041) give -300, yet the run still ends normally.
  EXPECT_EQ(End_Run(), -300);
  // The report ends with the last summary entry, for 3041 reported once, followed by the normal
  // end line. The entry for 302, reported twice, comes earlier.
  const std::vector<std::string> expected_tail = {
      "The following warning was reported 1 times",
      "",
      "",
      "**** Warning ****",
      "",
      "An unreasonable input value for shear strength has been specified for a soil",
      "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
      "Please check your input data for correctness.",
      "",
      "",
      "The analysis ended normally. ",
      "",
  };
  const auto report = Report_Lines();
  ASSERT_GE(report.size(), expected_tail.size());
  EXPECT_EQ(std::vector<std::string>(report.end() - expected_tail.size(), report.end()), expected_tail);
  EXPECT_TRUE(Contains_Lines(report, {"", std::string(80, '-'), std::string(27, ' ') + "Summary of Warning Messages",
                                      std::string(80, '-'), "", "The following warning was reported 2 times", ""}));
  EXPECT_TRUE(Contains_Lines(Message_Lines(),
                             {"", "", "The analysis ended with one or more warning messages. See the output report file for more details.",
                              "", "", "", "The analysis ended normally. ", ""}));
}

// A report that fails only when it is closed (nothing was buffered when the
// common end flushed it): the status is still 260, and the block and end line
// are in the fallback report file.
TEST_F(Common_End, ReportFailingAtItsCloseStillEndsOnRuntimeError60) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  // The report is reopened on a link to /dev/full, replacing the out.lp9o opened in SetUp.
  std::filesystem::create_symlink("/dev/full", "full.lp9o");
  ASSERT_TRUE(Report_File().Open("full.lp9o", '.'));
  // A single warning would on its own give -302. The write failure must override it with 260.
  Record_Warning(-302);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(End_Run(), 260);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("The report file full.lp9o could not be written"),
            std::string::npos);
  const auto fallback = Read_Lines(kFallbackReportFile);
  EXPECT_TRUE(Contains_Lines(fallback, {"", "", "**** Runtime Error No. 60 ****", ""}));
  EXPECT_TRUE(Contains_Lines(fallback, {"", "The analysis ended due to runtime error No. 60.", ""}));
}

TEST_F(Common_End, WarningRecordingKeepsCountsAndList) {
  // Counts are indexed by the warning number without its sign. `i_Warning_Last_Count` counts only
  // the repeats of the most recent warning. The list holds every recording, newest first.
  for (int i = 0; i < 3; ++i) Record_Warning(-302);
  Record_Warning(-305);
  EXPECT_EQ(Run_State.i_Warning_Count[302], 3);
  EXPECT_EQ(Run_State.i_Warning_Count[305], 1);
  EXPECT_EQ(Run_State.i_Warning_Last_Count, 1);
  EXPECT_EQ(Run_State.i_Warning_List[1], -305);
  EXPECT_EQ(Run_State.i_Warning_List[2], -302);
  EXPECT_EQ(Run_State.i_Warning_List[3], -302);
  End_Run();
}

TEST_F(Common_End, RecordErrorCodeLines) {
  // With two codes recorded, the status is 211, that of the second code. The report lists both
  // codes in the order they were recorded, and the end line names runtime error 11, which is 211 -
  // 200.
  Record_Error_Code("INP00055", 155);
  Record_Error_Code("RUN00011", 211);
  EXPECT_EQ(End_Run(), 211);
  EXPECT_TRUE(Contains_Lines(Report_Lines(), {"", "", "Nelvo ended prematurely due to input error number INP00055", "", "",
                                              "Nelvo ended prematurely due to runtime error number RUN00011", "",
                                              "The analysis ended due to runtime error No. 11.", ""}));
}

// Replaces only the first occurrence. When `from` is absent, it records a non-fatal failure and
// returns the text unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Interaction diagrams are not computed: the switch leaves the run as it is
// with the switch off, its thrusts included (without them every concrete
// section would have no stiffness). Only a bending-only run names its input
// thrusts as the source.
TEST_F(Lgo, InteractionSwitchKeepsTheThrustListOfTheRun) {
  const std::string shaft = Read_File(std::filesystem::path(NELVO_EXAMPLES) / "drilled_shaft_us.nelvo");
  // Reports are compared after `Masked_Run_Lines`, which makes the two runs comparable despite the
  // date.
  const auto without_date = [this] { return Masked_Run_Lines(Report_Lines()); };
  ASSERT_EQ(Run(shaft), 0);
  const std::vector<std::string> report_off = without_date();
  const std::string plot_off = Plot();
  // Turns the switch on and adds a design-code line. Both report and plot must match the run with
  // the switch off.
  ASSERT_EQ(Run(Replaced(shaft, "ComputeInteraction NO", "ComputeInteraction YES\nACI318")), 0);
  EXPECT_EQ(without_date(), report_off);
  EXPECT_EQ(Plot(), plot_off);
  EXPECT_NE(Report().find("Axial thrust force values were determined from pile-head loading conditions"),
            std::string::npos);

  const std::string ei_only = Fixture_Text("repeated_calls/ei_only_us.nelvo");
  // For a bending-only run, the switch keeps the three thrusts read from the input, and the report
  // names the input as their source.
  ASSERT_EQ(Run(Replaced(ei_only, "ComputeInteraction NO", "ComputeInteraction YES\nAASHTO")), 0);
  EXPECT_NE(Report().find("Axial thrust force values were determined from input values"), std::string::npos);
  EXPECT_NE(Report().find("Number of Axial Thrust Force Values Determined from Input Data = 3"),
            std::string::npos);
}

TEST_F(Lgo, SecondCallStartsWithAClearWarningState) {
  // The first call fails on the missing NAMES.DAT, giving status 202.
  EXPECT_EQ(Run_LGO(0, 1), 202);
  // Warnings left behind by the call before.
  for (int i = 0; i < 5; ++i) Record_Warning(-302);
  // Five recorded warnings would otherwise change the status. The call must clear the tally before
  // it fails on the names file, so both the count and the last-count are back to 0.
  EXPECT_EQ(Run_LGO(0, 1), 202);  // no NAMES.DAT: nothing of the earlier tally may leak into the status
  EXPECT_EQ(Run_State.i_Warning_Count[302], 0);
  EXPECT_EQ(Run_State.i_Warning_Last_Count, 0);
}

}  // namespace
}  // namespace nelvo::test
