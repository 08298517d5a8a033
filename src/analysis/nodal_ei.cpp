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

// The section whose tables a node at depth x uses: the first whose bottom is not
// above x; the previous node's section when there is none.
int Table_Section_At(double x, int previous) {
  const int sections = std::min(Pile_Sections.i_Num_Sections, kMaxSections);
  for (int s = 1; s <= sections; ++s)
    if (Section_Profile.Depth[2 * s] >= x) return s;
  return previous;
}

}  // namespace

int Choose_Thrust_Curve(const double* thrusts, int count, double p) {
  if (count <= 0) return 0;
  if (p <= thrusts[1]) return 1;
  if (p >= thrusts[count]) return count;
  for (int j = 1; j < count; ++j)
    if (thrusts[j] <= p && p < thrusts[j + 1]) return j;
  return 1;
}

double fn_EI_from_Curvature(int i, int s, int t) {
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
  if (c < phi[np]) {
    int j = np - 1;
    for (int k = 1; k <= np - 1; ++k) {
      if (phi[k] < c && c <= phi[k + 1]) {
        j = k;
        break;
      }
    }
    double m_at = mt[j];
    if (mt[j] != mt[j + 1] && phi[j + 1] != phi[j])
      m_at = mt[j] + (mt[j + 1] - mt[j]) * (c - phi[j]) / (phi[j + 1] - phi[j]);
    return m_at / c * scale;
  }
  // Beyond the last point the moment stays at the last point's.
  return mt[np] / c * scale;
}

void Update_Nodal_EI(int /*t*/, double p) {
  auto& nodes = Pile_Nodes;
  const auto& tab = MEI_Tables;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double scale = Table_Scale();
  int s = 1;
  for (int i = 1; i <= n; ++i) {
    if (Section_Type_Of_Node(i) == i_Sec_Elastic) continue;
    s = Table_Section_At(nodes.XNode[i], s);
    Compute_Node_Forces(i);
    const double m = nodes.MomentNode[i] / scale;
    nodes.MomentNode[i] = m;
    const int curves = std::min(tab.i_Num_Section_Curves[s], kMaxThrustCurves);
    if (curves < 1) continue;  // no curves: the elastic stiffness of the set-up stays
    const double* thrusts = tab.Curve_Thrust[s].data();
    const int ts = Choose_Thrust_Curve(thrusts, curves, p);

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
      // Below the capacity (or without curvature) the section is elastic; the
      // node forces left the properties of the node's depth in Section_At_Depth.
      nodes.EINode[i] = Section_At_Depth.EIAtDepth;
      nodes.EINodeElastic[i] = Section_At_Depth.EIAtDepth;
      continue;
    }

    const double e_t = fn_EI_from_Curvature(i, s, ts);
    nodes.EINode[i] = e_t;
    if (ts < curves && p > thrusts[1] && thrusts[ts + 1] != thrusts[ts]) {
      const double e_u = fn_EI_from_Curvature(i, s, ts + 1);
      nodes.EINode[i] = e_u - (e_u - e_t) * (thrusts[ts + 1] - p) / (thrusts[ts + 1] - thrusts[ts]);
    }
  }
}

}  // namespace nelvo
