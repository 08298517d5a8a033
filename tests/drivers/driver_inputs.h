// Inputs and closed forms shared by the tests of the pile-head stiffness,
// pushover and buckling analyses.
//
// The pile of every test: elastic, 24 in across, 100 ft long, EI = 4e6 psi x
// 16286.016 in^4, in an elastic subgrade of 100 pci, that is a spring modulus
// k = 100 x 24 = 2400 lb/in^2, 200 increments. With beta = (k / 4EI)^(1/4) =
// 9.797e-3 /in the pile is long (beta L = 11.8), so the Hetenyi solution of a
// semi-infinite beam on an elastic foundation holds at the head:
//   free head:  y = 2 H beta / k + 2 M beta^2 / k,  rotation = 2 H beta^2 / k + 4 M beta^3 / k
//   head stiffness (inverse of that flexibility):
//     K22 = 4 EI beta^3, K23 = K32 = 2 EI beta^2, K33 = 2 EI beta
//   fixed head: H = K22 y, head moment H / (2 beta)
//   free head: largest moment 0.3224 H / beta at depth pi / (4 beta)
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace nelvo::test {

inline constexpr double kEI = 4.0e6 * 16286.016316209486;  // lb-in^2
inline constexpr double kSpring = 100.0 * 24.0;               // lb/in^2
inline const double kBeta = std::pow(kSpring / (4.0 * kEI), 0.25);
inline constexpr double kHeadShear = 20000.0;  // load case 1, lb

// Text with `from` replaced by `to` (which must be there).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The elastic pile with the given option lines switched on (e.g.
// "ComputePushover") and the given sections added before the closing END; the
// same pile in SI units from drivers/elastic_pile_subgrade_si.nelvo.
inline std::string Elastic_Input(const std::vector<std::string>& options, const std::string& sections,
                                 const std::string& fixture = "lateral/elastic_pile_subgrade.nelvo") {
  std::string t = Fixture_Text(fixture);
  for (const auto& o : options) t = Replace(t, o + " NO", o + " YES");
  const size_t end = t.rfind("\nEND\n");
  EXPECT_NE(end, std::string::npos);
  t.insert(end + 1, sections);
  return t;
}

// The same pile in soft clay (c = 500 psf, effective unit weight 50 pcf,
// e50 0.02): nonlinear, so a solution takes more than ten passes.
inline std::string Soft_Clay(std::string t) {
  return Replace(t, "16, 0.0, 120.0\n60.0, 100.0\n60.0, 100.0\n", "1, 0.0, 120.0\n50.0, 500.0, 0.02\n50.0, 500.0, 0.02\n");
}

// Numbers of a plot record's value fields (columns 1 to 104, or to `width`).
inline std::vector<double> Fields(const std::string& record, size_t width = 104) {
  std::istringstream in(record.substr(0, width));
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

// Records whose label starts with `label` (e.g. "Line 17:").
inline std::vector<std::string> Records(const std::vector<std::string>& plot, const std::string& label) {
  std::vector<std::string> out;
  for (const auto& l : plot)
    if (l.find(label) != std::string::npos) out.push_back(l);
  return out;
}

// An I5 count field.
inline std::string Fmt_Count(int n) {
  std::string s = std::to_string(n);
  return std::string(s.size() < 5 ? 5 - s.size() : 0, ' ') + s;
}

inline int Index_Of(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return Index_Of(lines, line) >= 0;
}

}  // namespace nelvo::test
