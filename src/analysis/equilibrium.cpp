// Equilibrium of each segment between two nodes. With f = w - Es y the net lateral
// load per unit length, the shear changes over a segment by the integral of f
// and the moment by the integral of the shear less the axial-thrust term:
//   R_f = V(a) - V(b) + h (f(a) + f(b)) / 2
//   R_m = h (V(a) + h f(a) / 2) + Q (y(a) - y(b)) + M(a) - M(b)
// where V = dM/dx + Q dy/dx. Each call checks one segment and hands its end
// values on as the start of the next.
#include "analysis/equilibrium.h"

#include <algorithm>
#include <cmath>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// Keeps the imbalances of largest magnitude with their node; ties keep the
// earlier node. A not-a-number imbalance is kept too, so that it fails the
// verdict instead of passing unseen.
void Raise_Maxima(double r_m, double r_f, int node) {
  auto& sol = Pile_Solution;
  if (std::isnan(r_m) || std::fabs(r_m) > std::fabs(sol.Eq_Max_Moment_Imbalance)) {
    sol.Eq_Max_Moment_Imbalance = r_m;
    sol.i_Eq_Max_Moment_Node = node;
  }
  if (std::isnan(r_f) || std::fabs(r_f) > std::fabs(sol.Eq_Max_Force_Imbalance)) {
    sol.Eq_Max_Force_Imbalance = r_f;
    sol.i_Eq_Max_Force_Node = node;
  }
}

double Net_Load(int j) {
  const auto& nodes = Pile_Nodes;
  return nodes.WNode[j] - nodes.EsNode[j] * nodes.YNode[j];
}

// Balance of the whole pile: the head shear V0 and moment M0 against the soil
// reaction and distributed load, integrated by trapezoids over the nodes, and
// the tip shear Vt. With f = w - Es y and L the pile length,
//   force:            V0 + integral of f - Vt = 0
//   moment about tip: M0 + L V0 + integral of (L - x) f + Q (y(1) - y(n)) = 0.
// Each residual is measured against the largest of its terms, so that a
// solution the grid could not resolve (a very short, stiff pile cut into many
// increments) is caught however small its local imbalances are.
struct Pile_Balance {
  double force = 0.0, force_scale = 0.0;
  double moment = 0.0, moment_scale = 0.0;
};

Pile_Balance Balance_Of_Pile() {
  const auto& nodes = Pile_Nodes;
  const auto& sol = Pile_Solution;
  const int n = sol.i_Number_of_Nodes;
  const double length = nodes.XNode[n];
  double soil = 0.0, load = 0.0, soil_moment = 0.0, load_moment = 0.0;
  for (int j = 1; j <= n; ++j) {
    const double left = j > 1 ? nodes.XNode[j] - nodes.XNode[j - 1] : 0.0;
    const double right = j < n ? nodes.XNode[j + 1] - nodes.XNode[j] : 0.0;
    const double width = (left + right) / 2.0;
    const double arm = length - nodes.XNode[j];
    const double p = -nodes.EsNode[j] * nodes.YNode[j] * width;
    const double w = nodes.WNode[j] * width;
    soil += p;
    load += w;
    soil_moment += p * arm;
    load_moment += w * arm;
  }
  const double v0 = sol.BC_Shear;
  const double m0 = sol.BC_Moment;
  const double vt = sol.TipShear;
  const double thrust = sol.AxialLoad * (nodes.YNode[1] - nodes.YNode[n]);
  Pile_Balance b;
  b.force = v0 + soil + load - vt;
  b.force_scale = std::max({std::fabs(v0), std::fabs(soil), std::fabs(load), std::fabs(vt)});
  b.moment = m0 + length * v0 + soil_moment + load_moment + thrust;
  b.moment_scale = std::max({std::fabs(m0), std::fabs(length * v0), std::fabs(soil_moment), std::fabs(load_moment),
                             std::fabs(thrust)});
  return b;
}

// Within 1 % of the largest term; a residual that is not a number is not.
bool Balanced(double residual, double scale) { return std::fabs(residual) <= 0.01 * scale; }

void Write_Verdict(bool us, int print) {
  auto& sol = Pile_Solution;
  const double limit = us ? 1.0 : 1.1298e-4;  // 1 in-lb
  const Pile_Balance pile = Balance_Of_Pile();
  const bool balanced = Balanced(pile.force, pile.force_scale) && Balanced(pile.moment, pile.moment_scale);
  if (!balanced) {
    // The block then states the imbalance of the whole pile where it is the
    // larger, at the node of the call past the tip.
    Raise_Maxima(pile.moment, pile.force, sol.i_Number_of_Nodes + 1);
  }
  const bool within = balanced && std::fabs(sol.Eq_Max_Moment_Imbalance) <= limit;
  if (within) {
    if (Run_Options.b_PrintSummaryOnly == 0 && Run_Options.b_ComputeKmatrix == 0) {
      Report_File().Blank_Lines(1);
      Report_File().Write_Line(
          "Output Verification: Computed forces and moments are within specified convergence limits.");
      Report_File().Blank_Lines(1);
    }
    return;
  }
  if (print != 1) return;
  const auto& u = Unit_Labels;
  const std::string moment_unit = u.UnitLblLen + u.UnitLblDash + u.UnitLblForce;
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  if (us) {
    r.Write_Line("**** Warning - POSSIBLE Solution ERROR 5501 ****");
    r.Blank_Lines(1);
    r.Write_Line("Problem: The force and moment imbalances may be too large for a good solution.");
    r.Blank_Lines(1);
    r.Write_Line("The cause of the imbalance may be due to extreme changes in magnitude");
    r.Write_Line("of nonlinear bending stiffness within three nodal points of the top of the pile");
    r.Write_Line("which may affect the finite difference computation of shear force.");
    r.Blank_Lines(1);
    r.Write_Line("Solution: Please examine curves and printed output for deflection, moment, ");
    r.Write_Line("shear force, and number of iterations to determine if computed values are ");
    r.Write_Line("reasonable. If the shear force shows large changes, increase the number of ");
    r.Write_Line("pile increments and repeat the analysis.");
  } else {
    r.Write_Line("**** Warning - Possible Solution Error 5501 ****");
    r.Blank_Lines(1);
    r.Write_Line("The force and moment imbalances may be too large for a good solution.");
    r.Blank_Lines(1);
    r.Write_Line("The cause of the imbalance may be due to extreme changes in magnitude");
    r.Write_Line("of nonlinear bending stiffness within the top three nodal points of the pile");
    r.Write_Line("which may affect the finite difference computation of shear force.");
    r.Blank_Lines(1);
    r.Write_Line("Please examine curves and printed output for deflection, moment, ");
    r.Write_Line("shear force, and number of iterations to determine if computed values are ");
    r.Write_Line("reasonable. If the shear force shows large changes, increase the number of ");
    r.Write_Line("pile increments and repeat the analysis.");
  }
  r.Blank_Lines(1);
  r.Append("Maximum internal moment imbalance for pile        = ");
  Write_Number(sol.Eq_Max_Moment_Imbalance, 12);
  r.Append(" " + moment_unit);
  End_Report_Line();
  r.Append("Maximum internal lateral force imbalance for pile = ");
  Write_Number(sol.Eq_Max_Force_Imbalance, 12);
  r.Append(" " + u.UnitLblForce);
  End_Report_Line();

  Out_File& m = Message_File();
  m.Blank_Lines(2);
  m.Write_Line(us ? "**** Warning - POSSIBLE Solution ERROR 550 ****" : "**** Warning - Possible Solution Error 550 ****");
  m.Blank_Lines(1);
  m.Write_Line("Force and moment imbalances may be too large for a good solution.");
  m.Blank_Lines(1);
  m.Write_Line("The cause of the imbalance may be due to extreme changes in magnitude");
  m.Write_Line("of nonlinear bending stiffness within three nodal points of the top of the pile");
  m.Write_Line("which may affect the finite difference computation of shear force.");
  m.Blank_Lines(1);
  m.Write_Line("Please examine curves and printed output for deflection, moment, shear force,");
  m.Write_Line("and number of iterations to determine if computed values are reasonable.");
  m.Write_Line("If the shear force shows large changes, increase the number of nodal points");
  m.Write_Line("(pile increments) and repeat the analysis.");
  m.Blank_Lines(1);
  Line(m).A("Maximum internal moment imbalance for pile solution         = ")
      .ES(sol.Eq_Max_Moment_Imbalance, 12, 5)
      .X(1)
      .A(moment_unit)
      .A(" at node ")
      .I(sol.i_Eq_Max_Moment_Node, 0)
      .end();
  Line(m).A("Maximum internal lateral force imbalance for pile  solution = ")
      .ES(sol.Eq_Max_Force_Imbalance, 12, 5)
      .X(1)
      .A(u.UnitLblForce)
      .A(" at node ")
      .I(sol.i_Eq_Max_Force_Node, 0)
      .end();
}

}  // namespace

void Clear_Equilibrium_Maxima() {
  auto& sol = Pile_Solution;
  sol.Eq_Max_Moment_Imbalance = 0.0;
  sol.i_Eq_Max_Moment_Node = 0;
  sol.Eq_Max_Force_Imbalance = 0.0;
  sol.i_Eq_Max_Force_Node = 0;
}

void Verify_Node_Equilibrium(int i, int print) {
  auto& sol = Pile_Solution;
  const auto& y = Pile_Nodes.YNode;
  const double h = sol.PileIncrement;
  const double q = sol.AxialLoad;
  const int n = sol.i_Number_of_Nodes;
  if (i < 3) return;

  if (i == 3) {
    // The first segment starts at the head.
    const double r1 = Pile_Nodes.EINode[1];
    sol.Eq_Moment_Ref = sol.BC_Moment;
    sol.Eq_Shear_Ref = r1 * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (2.0 * h * h * h);
    sol.Eq_Slope_Ref = (y[2] - y[0]) / (2.0 * h);
    sol.Eq_Moment_Before = Pile_Nodes.MomentNode[2];
  }

  double d = (Node_Forces_Now.Current_Moment - sol.Eq_Moment_Ref) / (2.0 * h);
  double s = 0.0;
  double m_b = sol.Eq_Moment_Before;
  if (i <= n) {
    s = (y[i] - y[i - 2]) / (2.0 * h);
  } else {
    s = (y[n] - y[n - 1]) / h;
    d = -q * s;
    m_b = 0.0;
  }
  const double v_a = sol.Eq_Shear_Ref + q * sol.Eq_Slope_Ref;
  double r_f = v_a - (q * s + d) + h * (Net_Load(i - 2) + Net_Load(i - 1)) / 2.0;
  if (i == n + 1) r_f -= sol.TipShear;
  const double r_m = h * (v_a + h * Net_Load(i - 2) / 2.0) + q * (y[i - 2] - y[i - 1]) + (sol.Eq_Moment_Ref - m_b);

  Raise_Maxima(r_m, r_f, i);

  // The end of this segment is the start of the next.
  sol.Eq_Moment_Diff = d;
  sol.Eq_Slope = s;
  sol.Eq_Moment = Node_Forces_Now.Current_Moment;
  if (i <= n) {
    sol.Eq_Moment_Ref = m_b;
    sol.Eq_Shear_Ref = d;
    sol.Eq_Slope_Ref = s;
    sol.Eq_Moment_Before = Node_Forces_Now.Current_Moment;
  }

  if (i > n) Write_Verdict(Run_Options.IUNITS == 1, print);
}

}  // namespace nelvo
