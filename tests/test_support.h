// Shared test support: runs LGO in a fresh temporary directory on an input
// text, and reads back the files of the run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace nelvo::test {

std::string Read_File(const std::filesystem::path& p);
std::vector<std::string> Read_Lines(const std::filesystem::path& p);
void Write_File(const std::filesystem::path& p, const std::string& text);
std::string Fixture_Text(const std::string& name);  // a file of tests/fixtures
// The lines of a run's files with the ones that change from run to run
// whatever the input (the report's date line, the message file's elapsed
// times) replaced by "(masked)".
std::vector<std::string> Masked_Run_Lines(std::vector<std::string> lines);

// A temporary directory that is the current directory for the test's life.
class Run_Dir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes NAMES.DAT naming in.dat, out.lp9o, out.lp9p, out.lp9r.
  void Write_Names();
  // Writes the input and NAMES.DAT, then calls LGO(0, b).
  int Run(const std::string& input_text, int b = 1);
  std::string Report() const { return Read_File(dir_ / "out.lp9o"); }
  std::string Plot() const { return Read_File(dir_ / "out.lp9p"); }
  std::string Messages() const { return Read_File(dir_ / "out.lp9r"); }
  std::vector<std::string> Report_Lines() const { return Read_Lines(dir_ / "out.lp9o"); }
  std::vector<std::string> Message_Lines() const { return Read_Lines(dir_ / "out.lp9r"); }
  std::vector<std::string> Plot_Lines() const { return Read_Lines(dir_ / "out.lp9p"); }
  std::filesystem::path dir_;
  std::filesystem::path old_cwd_;
};

}  // namespace nelvo::test
