// The value sweep: every number of the SECTIONS and SOIL LAYERS blocks of the
// shipped examples, set in turn to 0, -5 and 1e-320 (one number at a time, the
// rest of the input as shipped). Each run must stop on an input error (status
// 100-199) or a runtime error (200-299), or end normally (0 or a warning) with
// no not-a-number, no infinity and no number cell of asterisks in the report,
// plot or runtime message file.
//
// NELVO_SWEEP_VALUES (a comma-separated list) replaces the three values, so a
// slow build (the sanitizers) can run a part of the sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.h"
#include "input/read_input.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// The block runs from its keyword line to the next keyword line.
struct Swept_Block {
  std::string keyword;
};

void PrintTo(const Swept_Block& b, std::ostream* os) { *os << b.keyword; }

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// A keyword line of the reader, or END: each ends the block before it.
bool Is_Keyword(const std::string& line) { return Is_Section_Keyword(line) || Trim(line) == "END"; }

// One number of an input: its line (from 0) and its place in the line.
struct Token {
  size_t line;
  size_t start;
  size_t length;
};

// The numbers of the block that starts at `keyword`: tokens between blanks and
// commas that read as a number.
std::vector<Token> Block_Numbers(const std::vector<std::string>& lines, const std::string& keyword) {
  static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
  std::vector<Token> tokens;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Is_Keyword(lines[i])) {
      inside = Trim(lines[i]) == keyword;
      continue;
    }
    if (!inside) continue;
    const std::string& l = lines[i];
    size_t p = 0;
    while (p < l.size()) {
      const size_t a = l.find_first_not_of(" ,\t\r", p);
      if (a == std::string::npos) break;
      size_t b = l.find_first_of(" ,\t\r", a);
      if (b == std::string::npos) b = l.size();
      if (std::regex_match(l.substr(a, b - a), number)) tokens.push_back({i, a, b - a});
      p = b;
    }
  }
  return tokens;
}

std::vector<std::string> Swept_Values() {
  const char* env = std::getenv("NELVO_SWEEP_VALUES");
  if (env == nullptr || *env == '\0') return {"0", "-5", "1e-320"};
  std::vector<std::string> values;
  std::stringstream s(env);
  std::string v;
  while (std::getline(s, v, ','))
    if (!Trim(v).empty()) values.push_back(Trim(v));
  return values;
}

// A number cell the formatter filled with asterisks: a run of two or more
// asterisks on a line that is not a frame (asterisks only) or a banner
// ("**** Input Data Error No. 36 ****": text between runs of asterisks).
bool Has_Asterisk_Cell(const std::string& line) {
  if (line.find("**") == std::string::npos) return false;
  const std::string t = Trim(line);
  if (t.find_first_not_of("* ") == std::string::npos) return false;
  const bool letters = std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::isalpha(c); });
  if (letters && t.rfind("**", 0) == 0 && t.size() >= 4 && t.compare(t.size() - 2, 2, "**") == 0) {
    // Only the two framing runs: no run of asterisks inside the banner's text.
    const std::string inner = Trim(t.substr(t.find_first_not_of('*'), t.find_last_not_of('*') - t.find_first_not_of('*') + 1));
    return inner.find("**") != std::string::npos;
  }
  return true;
}

// What is wrong with the files of a run that ended normally: "" when nothing.
std::string Bad_Output(const std::filesystem::path& dir) {
  for (const char* name : {"out.lp9o", "out.lp9p", "out.lp9r"}) {
    const std::vector<std::string> lines = Read_Lines(dir / name);
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      const bool non_finite = l.find("NaN") != std::string::npos || l.find("Infinity") != std::string::npos ||
                              l.find("Not-a-Numb") != std::string::npos;
      if (non_finite || Has_Asterisk_Cell(l))
        return std::string(name) + " line " + std::to_string(i + 1) + ": \"" + l + "\"";
    }
  }
  return "";
}

class Value_Sweep : public Run_Dir, public ::testing::WithParamInterface<Swept_Block> {};

TEST_P(Value_Sweep, EveryNumberSetToZeroNegativeAndTiny) {
  const Swept_Block& block = GetParam();
  std::vector<std::filesystem::path> examples;
  for (const auto& e : std::filesystem::directory_iterator(NELVO_EXAMPLES))
    if (e.path().extension() == ".nelvo") examples.push_back(e.path());
  std::sort(examples.begin(), examples.end());
  ASSERT_FALSE(examples.empty());
  const std::vector<std::string> values = Swept_Values();
  int runs = 0;
  std::vector<std::string> findings;
  for (const auto& example : examples) {
    const std::vector<std::string> lines = Read_Lines(example);
    const std::vector<Token> tokens = Block_Numbers(lines, block.keyword);
    EXPECT_FALSE(tokens.empty()) << example.filename() << " has no numbers in block " << block.keyword;
    for (const Token& t : tokens) {
      for (const std::string& v : values) {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
          std::string l = lines[i];
          if (i == t.line) l.replace(t.start, t.length, v);
          text += l + "\n";
        }
        for (const char* name : {"out.lp9o", "out.lp9p", "out.lp9r"}) std::filesystem::remove(dir_ / name);
        const int status = Run(text);
        ++runs;
        std::string found;
        if (status <= 0)
          found = Bad_Output(dir_);
        else if (status >= 300)
          found = "status " + std::to_string(status);
        if (found.empty()) continue;
        findings.push_back(example.filename().string() + " line " + std::to_string(t.line + 1) + ", \"" +
                           lines[t.line].substr(t.start, t.length) + "\" set to " + v + " (status " +
                           std::to_string(status) + "): " + found);
      }
    }
  }
  EXPECT_GT(runs, 0);
  std::string all;
  for (const std::string& f : findings) all += "  " + f + "\n";
  EXPECT_TRUE(findings.empty()) << findings.size() << " of " << runs << " runs of block " << block.keyword << ":\n"
                                << all;
}

INSTANTIATE_TEST_SUITE_P(Blocks, Value_Sweep,
                         ::testing::Values(Swept_Block{"SOIL LAYERS"}, Swept_Block{"SECTIONS"}),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param.keyword)
                             if (std::isalpha(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace nelvo::test
