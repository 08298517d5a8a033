// Tributary averages of the distributed load and interpolated soil movements.
#include "analysis/nodal_loads.h"

#include <algorithm>
#include <cmath>

#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"

namespace nelvo {

int Distributed_Load_Set(int k) {
  if (Run_Options.b_DistLoadAll != 0) return k;
  return Common_Distributed_Load_Set();
}

int Common_Distributed_Load_Set() { return Run_Options.b_DistLoadOne != 0 ? 0 : kNoDistLoadSet; }

double fn_Dist_Load_at_Node(double x, int c) {
  if (c < 0 || c > kMaxDistLoadProfiles) return 0.0;
  const auto& lc = Load_Cases;
  const int np = std::min(lc.i_DL_NPts[c], kMaxDistLoadPoints);
  if (np <= 0) return 0.0;
  auto D = [&](int j) { return lc.DL_Depth[j][c]; };
  auto q = [&](int j) { return lc.DL_Load[j][c]; };
  const double h = Pile_Solution.PileIncrement;
  const double length = Pile_Sections.PileLength;

  double a = std::max(0.0, x - h / 2.0);
  double b = std::min(length, x + h / 2.0);
  if (D(1) >= b || a > D(np)) return 0.0;

  // Lower end of the tributary interval.
  int l = 0;
  if (x == 0.0) {
    l = 1;
  } else {
    for (int j = 1; j <= np; ++j) {
      if (a <= D(j)) {
        l = j;
        break;
      }
    }
    if (l == 0) return 0.0;
  }
  double qa = a == D(l) ? q(l) : 0.0;
  if (l >= 2 && D(l) != D(l - 1)) qa = q(l - 1) + (a - D(l - 1)) * (q(l) - q(l - 1)) / (D(l) - D(l - 1));
  if (a < D(1) && D(1) < b) {
    a = D(1);
    qa = q(1);
  }
  if (l < np && a == D(l) && a == D(l + 1)) {
    // A step at the lower end: the value below the step.
    l = l + 1;
    qa = q(l);
  }

  // Upper end.
  int v = np;
  for (int j = 1; j <= np; ++j) {
    if (b <= D(j)) {
      v = j;
      break;
    }
  }
  double qb = b == D(v) ? q(v) : 0.0;
  if (v > 1 && D(v - 1) < b && b < D(v)) qb = q(v - 1) + (b - D(v - 1)) * (q(v) - q(v - 1)) / (D(v) - D(v - 1));
  if (b > D(np)) {
    b = D(np);
    qb = q(np);
    v = np;
  }
  if (v < np && b == D(v) && b == D(v + 1)) qb = q(v);  // a step at the upper end: the value above it

  // Trapezoids over [a, b].
  const int k = v - l;
  double integral = 0.0;
  if (k == 0) {
    integral = (b - a) * (qa + qb) / 2.0;
  } else if (k == 1) {
    integral = ((D(l) - a) * (qa + q(l)) + (q(l) + qb) * (b - D(l))) / 2.0;
  } else if (k >= 2) {
    integral = (D(l) - a) * (qa + q(l)) / 2.0;
    for (int j = l; j <= v - 1; ++j) integral += (D(j + 1) - D(j)) * (q(j) + q(j + 1)) / 2.0;
    integral += (b - D(v)) * (qb + q(v)) / 2.0;  // removes the part beyond b
  }
  // The head and tip nodes carry half an increment.
  const double tributary = (x == 0.0 || x == length) ? h / 2.0 : h;
  return integral / tributary;
}

void Set_Soil_Movement_At_Nodes(int n, int a) {
  auto& ys = Pile_Nodes.YSoilNode;
  const int nn = std::min(n, kNodeRoom);
  if (a < 0 || a > kMaxSoilMoveProfiles) return;
  const auto& sm = Soil_Movements;
  const int np = std::min(sm.i_SoilMove_NPts[a], kMaxSoilMovePoints);
  if (np < 2) {
    for (int i = 1; i <= nn; ++i) ys[i] = 0.0;
    return;
  }
  auto D = [&](int j) { return sm.SoilMove_Depth[j][a]; };
  auto Y = [&](int j) { return sm.SoilMove_Y[j][a]; };
  int j = 2;  // kept from node to node: the nodes go down the pile
  for (int i = 1; i <= nn; ++i) {
    const double x = Pile_Nodes.XNode[i];
    if (x < D(1) || x > D(np)) {
      ys[i] = 0.0;
      continue;
    }
    while (j < np && D(j) < x) ++j;
    const double delta = D(j) - D(j - 1);
    ys[i] = std::fabs(delta) >= 1e-5 ? Y(j - 1) + (x - D(j - 1)) * (Y(j) - Y(j - 1)) / delta
                                     : (Y(j - 1) + Y(j)) / 2.0;
  }
}

}  // namespace nelvo
