// LRFD distributed lateral loads at the nodes: every load type's profiles
// averaged over the tributary length of each node, and the factored sum of a
// combination at a node. Depths along the pile and intensities in computation
// units (in, lb/in / m, kN/m).
#include "analysis/lrfd_loads.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "tables/lrfd_data.h"
#include "tables/lrfd_results.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"

namespace nelvo {

namespace {

// Block titles of the report, 30 characters each.
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kTypeNames = {
    "",
    "Dead Loads                    ", "Live Loads                    ", "Earthquake Loads              ",
    "Impact Loads                  ", "Wind Loads                    ", "Water Loads                   ",
    "Ice Loads                     ", "Horizontal Soil Pressures     ", "Live Roof Loads               ",
    "Rain Loads                    ", "Snow Loads                    ", "Temperature Loads             ",
    "Special Loads                 "};

// Integral of the piecewise-linear profile (depth[1..np], load[1..np]) over
// [a, b]; nothing outside the profile. A step (two points at one depth) is a
// segment of zero length and adds nothing, so the value after the step counts
// below it and the value before above it.
double Profile_Integral(const double* depth, const double* load, int np, double a, double b) {
  if (np < 2 || b <= depth[1] || a > depth[np]) return 0.0;
  double sum = 0.0;
  for (int j = 1; j < np; ++j) {
    const double d0 = depth[j];
    const double d1 = depth[j + 1];
    if (!(d1 > d0)) continue;
    const double lo = std::max(a, d0);
    const double hi = std::min(b, d1);
    if (!(hi > lo)) continue;
    const double slope = (load[j + 1] - load[j]) / (d1 - d0);
    const double p_lo = load[j] + (lo - d0) * slope;
    const double p_hi = load[j] + (hi - d0) * slope;
    sum += (hi - lo) * (p_lo + p_hi) / 2.0;
  }
  return sum;
}

int Node_Count() {
  const int n = Pile_Solution.i_Number_of_Nodes;
  return n < 0 ? 0 : std::min(n, kLRFDNodeRoom);
}

void Write_Type_Block(int t) {
  const int n = Node_Count();
  const auto& values = LRFD_Node_Loads.LRFD_Node_Loads[t];
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  r.Write_Line("Distributed Lateral Loads for LRFD:");
  r.Write_Line("-----------------------------------");
  r.Blank_Lines(2);
  Line(r).A("Sums of Distributed Lateral Load Per Unit Length due to ").A(kTypeNames[t]).end();
  r.Blank_Lines(1);
  r.Write_Line("   Depth     Distributed Load");
  std::string line_load = Unit_Labels.UnitLblLineLoad;
  line_load.erase(line_load.find_last_not_of(' ') + 1);
  Line(r).T(5).A(Unit_Labels.UnitLblLen).T(19).A(line_load).end();
  r.Write_Line("----------   ----------------");
  for (int i = 1; i <= n; ++i)
    if (values[i] != 0.0) Line(r).F(Pile_Nodes.XNode[i], 10, 2).X(3).F(values[i], 10, 2).end();
  r.Blank_Lines(2);
}

}  // namespace

void Compute_LRFD_Distributed_Loads() {
  auto& table = LRFD_Node_Loads.LRFD_Node_Loads;
  for (auto& type : table) type.fill(0.0);
  const auto& d = LRFD_Data;
  const int n = Node_Count();
  const double h = Pile_Solution.PileIncrement;
  const double length = Pile_Sections.PileLength;
  const int loads = std::clamp(d.i_Num_LRFD_Loads, 0, kMaxLRFDLoads);

  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    for (int j = 1; j <= loads; ++j) {
      if (d.i_LRFD_Load_Type[j] != t) continue;
      const int np = std::clamp(d.i_LRFD_DL_NPts[j], 0, kMaxLRFDDistLoadPoints);
      if (np <= 0) continue;
      std::array<double, kMaxLRFDDistLoadPoints + 1> depth{}, load{};
      for (int i = 1; i <= np; ++i) {
        depth[i] = d.LRFD_DL_Depth[i][j];
        load[i] = d.LRFD_DL_Load[i][j];
      }
      for (int i = 1; i <= n; ++i) {
        const double a = std::max(0.0, Pile_Nodes.XNode[i] - h / 2.0);
        const double b = std::min(length, Pile_Nodes.XNode[i] + h / 2.0);
        table[t][i] += Profile_Integral(depth.data(), load.data(), np, a, b);
      }
    }
    // Average over the tributary length: half an increment at the two ends.
    if (n >= 1 && h > 0.0) {
      for (int i = 1; i <= n; ++i) table[t][i] /= (i == 1 || i == n) ? h / 2.0 : h;
    }
  }

  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    bool any = false;
    for (int i = 1; i <= n && !any; ++i) any = table[t][i] != 0.0;
    if (any) Write_Type_Block(t);
  }
}

double fn_LRFD_Load_at_Node(int i, int k) {
  if (i < 1 || i > kLRFDNodeRoom || k < 1 || k > kMaxLRFDCombos) return 0.0;
  double sum = 0.0;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
    sum += LRFD_Data.LRFD_Factor[k][t] * LRFD_Node_Loads.LRFD_Node_Loads[t][i];
  return sum;
}

}  // namespace nelvo
