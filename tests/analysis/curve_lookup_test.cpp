// The look-ups of the stiffness update against plain linear scans: the segment
// of a bending curve that holds a curvature, and the section whose tables a node
// uses. Curves and profiles are drawn at random (fixed seed) with repeated
// abscissae, infinite ends, out-of-order points and not-a-numbers; every point,
// its neighbours in the last bit, the midpoints and values beyond both ends are
// looked up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "analysis/nodal_ei.h"
#include "tables/pile_sections.h"

namespace nelvo::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 0 at or below the first point, np when not below the last, otherwise the
// first segment holding c (np - 1 when none does).
int Scanned_Segment(const std::vector<double>& phi, int np, double c) {
  if (c <= phi[1]) return 0;
  if (!(c < phi[np])) return np;
  for (int k = 1; k < np; ++k)
    if (phi[k] < c && c <= phi[k + 1]) return k;
  return np - 1;
}

class Draw {
 public:
  explicit Draw(uint32_t seed) : g_(seed) {}
  int Below(int n) { return static_cast<int>(g_() % static_cast<uint32_t>(n)); }
  // Multiples of 1e-6 so that equal values come up often.
  double Step() { return Below(4) == 0 ? 0.0 : (1 + Below(50)) * 1e-6; }

 private:
  std::mt19937 g_;
};

// Curvatures 1..np that never decrease, with ties and sometimes infinite ends.
std::vector<double> Ascending_Curve(Draw& d, int np) {
  std::vector<double> phi(kMaxCurvePoints + 2, 0.0);
  phi[1] = d.Below(3) == 0 ? 0.0 : (d.Below(200) - 100) * 1e-6;
  for (int k = 2; k <= np; ++k) phi[k] = phi[k - 1] + d.Step();
  if (np > 1 && d.Below(8) == 0) phi[1] = -kInf;
  if (np > 1 && d.Below(8) == 0) phi[np] = kInf;
  return phi;
}

std::vector<double> Probes(const std::vector<double>& phi, int np) {
  std::vector<double> c = {kInf, -kInf, kNaN, 0.0, -0.0, phi[1] - 1.0, phi[np] + 1.0, 2.0 * phi[np]};
  for (int k = 1; k <= np; ++k) {
    c.push_back(phi[k]);
    c.push_back(std::nextafter(phi[k], kInf));
    c.push_back(std::nextafter(phi[k], -kInf));
    if (k < np) c.push_back(phi[k] + (phi[k + 1] - phi[k]) / 2.0);
  }
  return c;
}

int Compare_All(const std::vector<double>& phi, int np) {
  const bool ascends = Curve_Ascends(phi.data(), np);
  int inside = 0;
  int hint = 0;
  for (double c : Probes(phi, np)) {
    const int expected = Scanned_Segment(phi, np, c);
    // From every start: the last answer, each end and beyond them.
    for (int from : {hint, -1, 1, np - 1, np + 5}) {
      const int found = Curve_Segment(phi.data(), np, c, ascends, from);
      EXPECT_EQ(found, expected) << "np " << np << " c " << c << " from " << from;
    }
    hint = expected;
    if (expected > 0 && expected < np) ++inside;
  }
  return inside;
}

TEST(Curve_Lookup, WalkedSegmentIsTheScannedOneOnAscendingCurves) {
  Draw d(12345);
  int inside = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int np = trial < kMaxCurvePoints ? trial + 1 : 1 + d.Below(kMaxCurvePoints);
    const auto phi = Ascending_Curve(d, np);
    ASSERT_TRUE(Curve_Ascends(phi.data(), np));
    inside += Compare_All(phi, np);
  }
  EXPECT_GT(inside, 50000);  // the walks were taken, not only the ends
}

TEST(Curve_Lookup, CurvesOutOfOrderOrWithNotANumberAreScanned) {
  Draw d(777);
  int out_of_order = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int np = 2 + d.Below(kMaxCurvePoints - 1);
    auto phi = Ascending_Curve(d, np);
    const int k = 1 + d.Below(np);
    switch (trial % 4) {
      case 0: phi[k] = kNaN; break;
      case 1: phi[k] = phi[np] + 1e-3; break;   // a point beyond the last one
      case 2: phi[k] = phi[1] - 1e-3; break;    // one below the first
      default: std::reverse(phi.begin() + 1, phi.begin() + np + 1); break;
    }
    if (!Curve_Ascends(phi.data(), np)) ++out_of_order;
    Compare_All(phi, np);
  }
  EXPECT_GT(out_of_order, 500);
  const std::vector<double> dip = {0.0, 1.0, 3.0, 2.0, 4.0};
  EXPECT_FALSE(Curve_Ascends(dip.data(), 4));
  EXPECT_EQ(Curve_Segment(dip.data(), 4, 2.5, false, 3), 1);  // the first segment holding it
  const std::vector<double> flat = {0.0, 1.0, 1.0, 1.0, 2.0};
  EXPECT_TRUE(Curve_Ascends(flat.data(), 4));
  EXPECT_EQ(Curve_Segment(flat.data(), 4, 1.5, true, 1), 3);
  EXPECT_EQ(Curve_Segment(flat.data(), 4, 1.0, true, 3), 0);
}

// The first section whose bottom is not above x, else the previous one.
int Scanned_Section(double x, int previous) {
  const int sections = std::min(Pile_Sections.i_Num_Sections, kMaxSections);
  for (int s = 1; s <= sections; ++s)
    if (Section_Profile.Depth[2 * s] >= x) return s;
  return previous;
}

TEST(Curve_Lookup, SectionOfEveryNodeIsTheScannedOne) {
  Draw d(99);
  const auto saved_sections = Pile_Sections.i_Num_Sections;
  const auto saved_depths = Section_Profile.Depth;
  for (int trial = 0; trial < 400; ++trial) {
    Pile_Sections.i_Num_Sections = trial % 23;  // 0 .. 22, beyond the room too
    double bottom = 0.0;
    for (int s = 1; s <= kMaxSections; ++s) {
      bottom += d.Below(3) * 10.0;  // equal bottoms now and then
      Section_Profile.Depth[2 * s] = bottom;
    }
    if (trial % 5 == 1) Section_Profile.Depth[2 * (1 + d.Below(kMaxSections))] = kNaN;
    if (trial % 5 == 2) Section_Profile.Depth[2 * (1 + d.Below(kMaxSections))] = d.Below(300);  // out of order
    // Node depths down the pile with repeats, a few steps back up, a
    // not-a-number and depths beyond the last bottom.
    std::vector<double> xs;
    double depth = 0.0;
    for (int i = 0; i < 80; ++i) {
      const int r = d.Below(20);
      if (r == 1) {
        xs.push_back(kNaN);
        continue;
      }
      if (r == 0) depth -= d.Below(50);
      if (r > 2) depth += d.Below(12);
      xs.push_back(depth);
    }
    Table_Section_Finder finder;
    int s_scan = 1;
    int s_found = 1;
    for (double x : xs) {
      s_scan = Scanned_Section(x, s_scan);
      s_found = finder.At(x, s_found);
      ASSERT_EQ(s_found, s_scan) << "trial " << trial << " x " << x;
    }
  }
  Pile_Sections.i_Num_Sections = saved_sections;
  Section_Profile.Depth = saved_depths;
}

}  // namespace
}  // namespace nelvo::test
