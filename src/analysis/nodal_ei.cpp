// Nodal bending stiffness update: the secant stiffness of the moment-curvature
// curve at the node's curvature, blended linearly between the two thrust curves
// that bracket the axial thrust; elastic-plastic sections are elastic up to the
// node's moment capacity and carry the capacity beyond it.
#include "analysis/nodal_ei.h"

#include <algorithm>
#include <cmath>

#include "analysis/node_forces.h"
#include "analysis/node_section.h"
#include "section/section_at_depth.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// US tables are in kips: moments and stiffnesses are 1000 times larger at the node.
double Table_Scale() { return Run_Options.IUNITS == 1 ? 1000.0 : 1.0; }

// |y(i-1) - 2 y(i) + y(i+1)| / h^2, 0 at the tip and beyond (zero tip moment).
double Node_Curvature(int i) {
  const auto& y = Pile_Nodes.YNode;
  const double h = Pile_Solution.PileIncrement;
  if (i >= Pile_Solution.i_Number_of_Nodes) return 0.0;
  return std::fabs(y[i - 1] - 2.0 * y[i] + y[i + 1]) / (h * h);
}

}  // namespace

int Table_Section_Finder::At(double x, int previous) {
  const int sections = std::min(Pile_Sections.i_Num_Sections, kMaxSections);
  if (!(x >= last_x_)) from_ = 1;
  last_x_ = x;
  for (int s = from_; s <= sections; ++s) {
    if (Section_Profile.Depth[2 * s] >= x) {
      from_ = s;
      return s;
    }
  }
  from_ = std::max(from_, sections + 1);
  return previous;
}

int Choose_Thrust_Curve(const double* thrusts, int count, double p) {
  if (count <= 0) return 0;
  if (p <= thrusts[1]) return 1;
  if (p >= thrusts[count]) return count;
  for (int j = 1; j < count; ++j)
    if (thrusts[j] <= p && p < thrusts[j + 1]) return j;
  return 1;
}

bool Curve_Ascends(const double* phi, int np) {
  for (int k = 1; k < np; ++k)
    if (!(phi[k] <= phi[k + 1])) return false;
  return true;
}

int Curve_Segment(const double* phi, int np, double c, bool ascending, int hint) {
  if (c <= phi[1]) return 0;
  if (!(c < phi[np])) return np;
  if (ascending) {
    // phi[1] < c < phi[np] stop both walks inside the curve; on an ascending
    // curve only one segment holds c, the one the scan below finds first.
    int j = std::clamp(hint, 1, np - 1);
    while (!(phi[j] < c)) --j;
    while (!(c <= phi[j + 1])) ++j;
    return j;
  }
  for (int k = 1; k <= np - 1; ++k)
    if (phi[k] < c && c <= phi[k + 1]) return k;
  return np - 1;
}

int Nodal_EI_Memo::Thrust_Curve(int s, const double* thrusts, int count, double p) {
  if (!thrust_known_ || !(p == thrust_)) {
    curve_.fill(0);
    thrust_ = p;
    thrust_known_ = true;
  }
  if (curve_[s] == 0) curve_[s] = Choose_Thrust_Curve(thrusts, count, p);
  return curve_[s];
}

bool Nodal_EI_Memo::Ascends(int s, int t, const double* phi, int np) {
  signed char& a = ascends_[s][t];
  if (a == 0) a = Curve_Ascends(phi, np) ? 1 : 2;
  return a == 1;
}

double fn_EI_from_Curvature(int i, int s, int t, Nodal_EI_Memo& memo) {
  const auto& tab = MEI_Tables;
  const double scale = Table_Scale();
  const int np = std::min(tab.i_Num_MEI_Points[s][t], kMaxCurvePoints);
  if (np < 1) return Pile_Nodes.EINode[i];
  const auto& phi = tab.Curvature_Table[s][t];
  const auto& ei = tab.EI_Table[s][t];
  const auto& mt = tab.Moment_Table[s][t];
  const double m = Pile_Nodes.MomentNode[i];
  Pile_Nodes.EINodeElastic[i] = ei[1] * scale;
  if (std::fabs(m) <= mt[1]) return ei[1] * scale;
  const double c = Node_Curvature(i);
  if (c <= phi[1]) return ei[1] * scale;
  // Beyond the last point the moment stays at the last point's.
  if (!(c < phi[np])) return mt[np] / c * scale;
  int& hint = memo.Segment_Hint(i, t);
  const int j = Curve_Segment(phi.data(), np, c, memo.Ascends(s, t, phi.data(), np), hint);
  hint = j;
  double m_at = mt[j];
  if (mt[j] != mt[j + 1] && phi[j + 1] != phi[j])
    m_at = mt[j] + (mt[j + 1] - mt[j]) * (c - phi[j]) / (phi[j + 1] - phi[j]);
  return m_at / c * scale;
}

void Update_Nodal_EI(int t, double p) {
  Nodal_EI_Memo memo;
  Update_Nodal_EI(t, p, memo);
}

void Update_Nodal_EI(int /*t*/, double p, Nodal_EI_Memo& memo) {
  auto& nodes = Pile_Nodes;
  const auto& tab = MEI_Tables;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double scale = Table_Scale();
  Table_Section_Finder sections;
  int s = 1;
  for (int i = 1; i <= n; ++i) {
    if (Section_Type_Of_Node(i) == i_Sec_Elastic) continue;
    s = sections.At(nodes.XNode[i], s);
    // The stress and the section record of the node forces are left to those
    // who report them: they compute the nodes again from the head down, and the
    // head node's record does not depend on what an earlier call left.
    Compute_Node_Moment_And_Shear(i);
    const double m = nodes.MomentNode[i] / scale;
    nodes.MomentNode[i] = m;
    const int curves = std::min(tab.i_Num_Section_Curves[s], kMaxThrustCurves);
    if (curves < 1) continue;  // no curves: the elastic stiffness of the set-up stays
    const double* thrusts = tab.Curve_Thrust[s].data();
    const int ts = memo.Thrust_Curve(s, thrusts, curves, p);

    if (Section_Type_Of_Node(i) == i_Sec_Elastic_Plastic) {
      const double m_ref = std::max(std::fabs(m), tab.Moment_Table[s][ts][1]);
      const double m_cap = nodes.MomentCapNode[i] / scale;
      if (m_cap <= m_ref) {
        const double c = Node_Curvature(i);
        if (c != 0.0) {
          nodes.EINode[i] = std::fabs(m_cap / c) * scale;
          continue;
        }
      }
      // Below the capacity (or without curvature) the section is elastic.
      Set_Section_Properties_At_Depth(nodes.XNode[i]);
      nodes.EINode[i] = Section_At_Depth.EIAtDepth;
      nodes.EINodeElastic[i] = Section_At_Depth.EIAtDepth;
      continue;
    }

    const double e_t = fn_EI_from_Curvature(i, s, ts, memo);
    nodes.EINode[i] = e_t;
    if (ts < curves && p > thrusts[1] && thrusts[ts + 1] != thrusts[ts]) {
      const double e_u = fn_EI_from_Curvature(i, s, ts + 1, memo);
      nodes.EINode[i] = e_u - (e_u - e_t) * (thrusts[ts + 1] - p) / (thrusts[ts + 1] - thrusts[ts]);
    }
  }
}

}  // namespace nelvo
