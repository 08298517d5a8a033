// Moment, shear, slope and stress at a node by central differences.
#include "analysis/node_forces.h"

#include <cmath>

#include "analysis/node_section.h"
#include "section/section_at_depth.h"
#include "tables/pile_nodes.h"

namespace nelvo {

// Zero is the starting point for the magnitude comparisons; of the three maxima, only Max_Stress
// is raised in this file.
void Clear_Node_Force_Maxima() {
  Node_Forces_Now.Max_Moment = 0.0;
  Node_Forces_Now.Max_Stress = 0.0;
  Node_Forces_Now.Max_Shear = 0.0;
}

void Compute_Node_Moment_And_Shear(int i) {
  auto& nodes = Pile_Nodes;
  auto& sol = Pile_Solution;
  auto& now = Node_Forces_Now;
  const auto& y = nodes.YNode;
  auto& R = nodes.EINode;
  const double h = sol.PileIncrement;
  const double h2 = h * h;
  const double q = sol.AxialLoad;
  const int n = sol.i_Number_of_Nodes;

  // Starts as the tip shear from the solution; only the tip branch keeps it, storing it as the
  // shear of node n.
  now.Current_Shear = sol.TipShear;
  // For node 1 or 2 of a section that is neither elastic nor elastic-plastic, node 2 takes the
  // stiffness of node 1, so the head stencils below, which read R[1] to R[3], use one value for
  // the first two nodes.
  if (i <= 2 && !Node_Is_Elastic_Type(i)) R[2] = R[1];

  if (i == 1) {
    // Central difference across the head; it reads the deflection at index 0, beyond node 1.
    now.Head_Slope = (y[2] - y[0]) / (2.0 * h);
    const double m1 = R[1] * (y[2] - 2.0 * y[1] + y[0]) / h2;
    nodes.MomentNode[1] = m1;
    // EI times the five-point central third difference of y, which reaches indices -1 to 3, plus
    // the axial load times the slope.
    double v1 = R[1] * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (2.0 * h2 * h) + q * now.Head_Slope;
    if (sol.i_Type_BC == 5) {
      // The slope is imposed: a one-sided difference of the moments gives the shear.
      now.Head_Slope = sol.BC_Slope;
      const double m2 = R[2] * (y[1] - 2.0 * y[2] + y[3]) / h2;
      const double m3 = R[3] * (y[2] - 2.0 * y[3] + y[4]) / h2;
      // Second-order forward difference of the moment, dM/dx at the head being about (-3 m1 + 4 m2
      // - m3) / 2h: with m1 = 0, m2 = 10, m3 = 16 and h = 1 it gives 12.
      v1 = q * sol.BC_Slope + (4.0 * m2 - 3.0 * m1 - m3) / (2.0 * h);
    }
    if (sol.i_Type_BC == 4 || sol.i_Type_BC == 5) sol.BC_Shear = v1;
    if (sol.i_Type_BC == 2 || sol.i_Type_BC == 3 || sol.i_Type_BC == 5) sol.BC_Moment = m1;
    now.Current_Moment = m1;
    now.Current_Shear = v1;
    now.Current_Slope = now.Head_Slope;
    nodes.ShearNode[1] = v1;
    nodes.SlopeNode[1] = now.Current_Slope;
  } else if (i == n) {
    now.Current_Moment = 0.0;
    nodes.MomentNode[n] = 0.0;
    nodes.ShearNode[n] = now.Current_Shear;
    // No node lies beyond the tip, so the slope is a one-sided backward difference.
    now.Current_Slope = (y[n] - y[n - 1]) / h;
    nodes.SlopeNode[n] = now.Current_Slope;
  } else {
    const double s = (y[i + 1] - y[i - 1]) / (2.0 * h);
    const double m = R[i] * (y[i - 1] - 2.0 * y[i] + y[i + 1]) / h2;
    now.Current_Moment = m;
    nodes.MomentNode[i] = m;
    now.Current_Slope = s;
    nodes.SlopeNode[i] = s;
    const double m_below = R[i + 1] * (y[i] - 2.0 * y[i + 1] + y[i + 2]) / h2;
    // Central difference of the moment: the moment below is computed here and not stored, while
    // the one above is read from MomentNode[i - 1], which the call for node i - 1 must already
    // have written.
    const double v = q * s + (m_below - nodes.MomentNode[i - 1]) / (2.0 * h);
    now.Current_Shear = v;
    nodes.ShearNode[i] = v;
  }
}

void Compute_Node_Forces(int i) {
  Compute_Node_Moment_And_Shear(i);
  auto& nodes = Pile_Nodes;
  auto& now = Node_Forces_Now;
  const double q = Pile_Solution.AxialLoad;
  Set_Section_Properties_At_Depth(nodes.XNode[i]);
  const auto& at = Section_At_Depth;
  // A zero area or inertia gives zero stress instead of a division by zero.
  if (at.InertiaAtDepth != 0.0 && at.AreaAtDepth != 0.0) {
    const Pile_Section& sec = Pile_Sections.Section[Section_Of_Node(i)];
    const bool pole = Node_Is_Elastic_Type(i) && sec.i_Elastic_Shape == i_Shape_Embedded_Pole;
    const double c = (pole ? at.SecondDimAtDepth : at.DiameterAtDepth) / 2.0;
    // Magnitudes of the axial and bending parts are added: with q = 100, A = 10, M = 500, c = 2
    // and I = 100 the stress is 10 + 10 = 20.
    now.Current_Stress = std::fabs(q) / at.AreaAtDepth + std::fabs(now.Current_Moment) * c / at.InertiaAtDepth;
  } else {
    now.Current_Stress = 0.0;
  }
  if (std::fabs(now.Current_Stress) > std::fabs(now.Max_Stress)) now.Max_Stress = now.Current_Stress;
}

Signed_Force_Maxima Compute_Signed_Force_Maxima() {
  Signed_Force_Maxima big;
  for (int i = 1; i <= Pile_Solution.i_Number_of_Nodes; ++i) {
    Compute_Node_Forces(i);
    const double m = Node_Forces_Now.Current_Moment;
    const double v = Node_Forces_Now.Current_Shear;
    if (std::fabs(m) > std::fabs(big.moment)) big.moment = m;
    if (std::fabs(v) > std::fabs(big.shear)) big.shear = v;
  }
  return big;
}

}  // namespace nelvo
