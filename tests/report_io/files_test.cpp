// The output file's check of every write, flush and close, on a full disk
// (a link to /dev/full), and where its lines go after a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report_io/files.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Output_File = Run_Dir;

// A few lines stay in the buffer until the close: the failure shows there, and
// is kept as the run's record of the file across a later open of another file.
TEST_F(Output_File, FailureAtCloseIsRecordedAndKeptAcrossOpens) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  std::filesystem::create_symlink("/dev/full", "full.txt");
  Out_File f("fallback.txt", "test file");
  f.Start_Run();
  ASSERT_TRUE(f.Open("full.txt", '.'));
  f.Write_Line("first");
  EXPECT_FALSE(f.Write_Failed());
  f.Close();
  EXPECT_EQ(f.Failed_Name(), "full.txt");

  ASSERT_TRUE(f.Open("good.txt", '.'));
  f.Write_Line("second");
  f.Close();
  EXPECT_FALSE(f.Write_Failed());
  EXPECT_EQ(f.Failed_Name(), "full.txt");
  EXPECT_EQ(Read_Lines("good.txt"), std::vector<std::string>{"second"});
  f.Start_Run();
  EXPECT_EQ(f.Failed_Name(), "");
}

// Once a flush has failed, the file's later lines go to its fallback file.
TEST_F(Output_File, LinesAfterAFailedFlushGoToTheFallbackFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  std::filesystem::create_symlink("/dev/full", "full.txt");
  Out_File f("fallback.txt", "test file");
  f.Start_Run();
  ASSERT_TRUE(f.Open("full.txt", '.'));
  f.Write_Line("lost");
  f.Flush();
  EXPECT_TRUE(f.Write_Failed());
  f.Write_Line("kept");
  f.Close();
  EXPECT_EQ(Read_Lines("fallback.txt"), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace nelvo::test
