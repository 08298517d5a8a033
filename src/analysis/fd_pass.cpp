// The finite-difference pass: elimination of the node equations from the tip up
// into a three-term recursion, the pile-head system, back-substitution down the
// pile, and the convergence measures. Linear in the number of nodes.
#include "analysis/fd_pass.h"

#include <cmath>

#include "analysis/node_section.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/input_controls.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// Room of the recursion coefficients (beyond the largest grid).
constexpr int kCoefRoom = 576;

struct Recursion {
  // y(i) = c(i) + a5(i) y(i-1) - a1(i) y(i-2), c = a3 + a4 (load and tip-shear
  // parts). A stiff pile in soft soil has a1 and a5 within rounding of 1 and 2
  // (the pile bends little against the soil), so the rows keep the departures
  // alpha = 1 - a1 and beta = 2 - a5 instead and never form 1 - a1 or 2 - a5 by
  // subtraction. Written as second differences the row is
  //   y(i) - 2y(i-1) + y(i-2) = c(i) - beta(i) y(i-1) + alpha(i) y(i-2).
  std::array<double, kCoefRoom + 1> alpha{}, beta{}, a3{}, a4{};
  double c(int i) const { return a3[i] + a4[i]; }
  double a1(int i) const { return 1.0 - alpha[i]; }
  double a5(int i) const { return 2.0 - beta[i]; }
  // Second difference y(i) - 2y(i-1) + y(i-2) from y(i-1) and the difference
  // e = y(i-1) - y(i-2).
  double Second_Difference(int i, double y_prev, double e) const {
    return c(i) - (beta[i] - alpha[i]) * y_prev - alpha[i] * e;
  }
};

// Tip shear from the tip-shear curve at the tip deflection of the last pass,
// signed like that deflection. A curve of fewer than two points gives none.
double Tip_Shear_At(double y_tip) {
  if (Run_Options.b_UseTipShear == 0) return 0.0;
  const auto& curve = Tip_Shear_Curve;
  const int np = curve.i_TipShear_NPts < kMaxTipShearPoints ? curve.i_TipShear_NPts : kMaxTipShearPoints;
  if (np < 2) return 0.0;
  const double m = std::fabs(y_tip);
  double vt = 0.0;
  int j = 0;
  if (m <= curve.TipShear_Y[2]) {
    j = 2;
  } else {
    for (int k = 3; k <= np; ++k) {
      if (curve.TipShear_Y[k] >= m) {
        j = k;
        break;
      }
    }
  }
  if (j != 0) {
    const double dy = curve.TipShear_Y[j] - curve.TipShear_Y[j - 1];
    // Equal abscissae give the left value.
    vt = dy == 0.0 ? curve.TipShear_V[j - 1]
                   : curve.TipShear_V[j - 1] +
                         (m - curve.TipShear_Y[j - 1]) * (curve.TipShear_V[j] - curve.TipShear_V[j - 1]) / dy;
  }
  if (m > curve.TipShear_Y[np]) vt = curve.TipShear_V[np];
  return y_tip < 0.0 ? -vt : vt;
}

// Eliminates the node equations from the tip upwards. Each row follows from the
// central-difference equation at node m,
//   R(m-1) y(m-2) + (-2R(m-1) - 2R(m) + Qh^2) y(m-1)
//   + (R(m-1) + 4R(m) + R(m+1) - 2Qh^2 + k(m)h^4) y(m)
//   + (-2R(m) - 2R(m+1) + Qh^2) y(m+1) + R(m+1) y(m+2) = w(m) h^4,
// with the rows already found substituted for y(m+1) and y(m+2). The tip has
// zero moment and the tip shear; R(0) is taken equal to R(1).
void Eliminate_From_Tip(Recursion& r, int n, double h, double q, double vt) {
  const auto& R = Pile_Nodes.EINode;
  const auto& k = Pile_Nodes.EsNode;
  const auto& w = Pile_Nodes.WNode;
  const double h2 = h * h;
  const double h3 = h2 * h;
  const double h4 = h2 * h2;
  const double qh2 = q * h2;

  // The bending terms of every row sum to zero (a straight pile does not bend),
  // so each denominator is an EI term plus the soil and thrust terms and each
  // departure alpha, beta is a sum of the small terms alone.
  double d = k[n] * h4 + R[n] + R[n - 1] - 2.0 * qh2;
  r.alpha[n] = (k[n] * h4 - 2.0 * qh2) / d;
  r.beta[n] = 2.0 * (k[n] * h4 - qh2) / d;
  r.a3[n] = w[n] * h4 / d;
  r.a4[n] = -2.0 * vt * h3 / d;

  const double b = 2.0 * R[n - 1] - qh2;
  const double kh4 = k[n - 1] * h4;
  d = R[n - 2] + kh4 + r.beta[n] * b;
  r.alpha[n - 1] = (kh4 + r.beta[n] * b) / d;
  r.beta[n - 1] = (2.0 * kh4 + (2.0 * r.beta[n] - r.alpha[n]) * b) / d;
  r.a3[n - 1] = (w[n - 1] * h4 + r.a3[n] * b) / d;
  r.a4[n - 1] = r.a4[n] * b / d;

  for (int m = n - 2; m >= 1; --m) {
    const double r_above = m == 1 ? R[1] : R[m - 1];
    const double c = 2.0 * R[m] + r.beta[m + 2] * R[m + 1] - qh2;
    const double excess = (2.0 * R[m] - qh2) * r.beta[m + 1] + k[m] * h4 +
                          (r.alpha[m + 2] - r.beta[m + 2] * (2.0 - r.beta[m + 1])) * R[m + 1];
    d = r_above + excess;
    r.alpha[m] = excess / d;
    r.beta[m] = (2.0 * excess - c * r.alpha[m + 1] + r.beta[m + 2] * R[m + 1]) / d;
    r.a3[m] = (w[m] * h4 + r.a3[m + 1] * c - r.a3[m + 2] * R[m + 1]) / d;
    r.a4[m] = (r.a4[m + 1] * c - r.a4[m + 2] * R[m + 1]) / d;
  }
}

// The head in differences: the deflection y(1), the first difference
// e1 = y(1) - y(0) and the second differences u0, u1 (about nodes 0 and 1).
// A stiff pile moves nearly as a straight line, so its deflections are large
// and their second differences, which carry the moment and shear, are small;
// the head system solves for the differences themselves so that they are not
// lost in the rounding of the deflections.
struct Head_Differences {
  double y1 = 0.0, e1 = 0.0, u0 = 0.0, u1 = 0.0;
};

// Writes y(2), y(1), y(0), y(-1) and returns y(2) - y(1).
double Set_Head_Deflections(const Head_Differences& hd) {
  auto& y = Pile_Nodes.YNode;
  const double e2 = hd.e1 + hd.u1;
  y[1] = hd.y1;
  y[2] = hd.y1 + e2;
  y[0] = hd.y1 - hd.e1;
  y[-1] = y[0] - (hd.e1 - hd.u0);
  return e2;
}

// Solves the head system of the current condition for y(2), y(1), y(0), y(-1)
// and sets e2 to y(2) - y(1). False when the head system is singular (error
// recorded). The rows are those of the deflections, y(3) .. y(-1), rewritten in
// their differences:
//   shear  y(3) - 2y(2) + 2y(0) - y(-1) + (Qh^2/R)(y(2) - y(0)) = 2Vh^3/R,
//   node i y(i) - 2y(i-1) + y(i-2) = c(i) - beta(i) y(i-1) + alpha(i) y(i-2)
//          for i = 3, 2, 1, and the condition of the head.
bool Solve_Head(const Recursion& r, double h, double q, double& e2) {
  const auto& sol = Pile_Solution;
  const double r1 = Pile_Nodes.EINode[1];
  Head_Matrix a{};
  Head_Vector b{};
  Head_Vector x{};
  Head_Differences hd;
  auto gamma = [&r](int i) { return r.beta[i] - r.alpha[i]; };
  switch (sol.i_Type_BC) {
    case 1:
    case 2:
    case 3: {
      // x = (u2, u1, y1, e1, u0), u2 = y(3) - 2y(2) + y(1).
      const double p = q * h * h / r1;
      a[1][1] = 1.0;
      a[1][2] = p;
      a[1][4] = 2.0 * p;
      a[1][5] = -1.0;
      b[1] = 2.0 * sol.BC_Shear * h * h * h / r1;
      a[2][1] = 1.0;
      a[2][2] = r.beta[3];
      a[2][3] = gamma(3);
      a[2][4] = r.beta[3];
      b[2] = r.c(3);
      a[3][2] = 1.0;
      a[3][3] = gamma(2);
      a[3][4] = r.alpha[2];
      b[3] = r.c(2);
      if (sol.i_Type_BC == 1) {
        a[4][2] = 1.0;
        b[4] = sol.BC_Moment * h * h / r1;
      } else if (sol.i_Type_BC == 2) {
        a[4][2] = 1.0;
        a[4][4] = 2.0;
        b[4] = 2.0 * h * sol.BC_Slope;
      } else {
        // Head moment = rotational stiffness x head slope.
        const double e = h * sol.BC_RotStiffness / (2.0 * r1);
        a[4][2] = 1.0 - e;
        a[4][4] = -2.0 * e;
      }
      a[5][3] = gamma(1);
      a[5][4] = r.alpha[1] - gamma(1);
      a[5][5] = r.a1(1);
      b[5] = r.c(1);
      if (!Solve_Head_System_Gauss(a, b, x, 5)) return false;
      hd.u1 = x[2];
      hd.y1 = x[3];
      hd.e1 = x[4];
      hd.u0 = x[5];
      break;
    }
    case 4: {
      // x = (u1, y1, e1, u0); the imposed deflection is the head's own.
      a[1][1] = 1.0;
      b[1] = sol.BC_Moment * h * h / r1;
      a[2][2] = 1.0;
      b[2] = sol.BC_Deflection;
      a[3][1] = 1.0;
      a[3][2] = gamma(2);
      a[3][3] = r.alpha[2];
      b[3] = r.c(2);
      a[4][2] = gamma(1);
      a[4][3] = r.alpha[1] - gamma(1);
      a[4][4] = r.a1(1);
      b[4] = r.c(1);
      if (!Solve_Head_System_Gauss(a, b, x, 4)) return false;
      hd.u1 = x[1];
      hd.y1 = x[2];
      hd.e1 = x[3];
      hd.u0 = x[4];
      break;
    }
    case 5: {
      // The head follows the soil movement at the head; y(2) - y(0) = 2hS.
      const double s2h = 2.0 * h * sol.BC_Slope;
      hd.y1 = sol.BC_Deflection + Pile_Nodes.YSoilNode[1];
      hd.e1 = (s2h - r.c(2) + gamma(2) * hd.y1) / (1.0 + r.a1(2));
      hd.u1 = s2h - 2.0 * hd.e1;
      hd.u0 = (r.c(1) - gamma(1) * hd.y1 - (r.alpha[1] - gamma(1)) * hd.e1) / r.a1(1);
      break;
    }
    default: {
      const auto& y = Pile_Nodes.YNode;
      e2 = y[2] - y[1];
      return true;
    }
  }
  e2 = Set_Head_Deflections(hd);
  return true;
}

// A change of deflection that is not a number makes dYmax not a number, so that
// the iteration's not-a-number test sees it.
void Track_Change(double change, int node) {
  auto& sol = Pile_Solution;
  if (std::isnan(change)) {
    if (!std::isnan(sol.dYmax)) {
      sol.dYmax = change;
      sol.i_Node_dYmax = node;
    }
  } else if (change > sol.dYmax) {
    sol.dYmax = change;
    sol.i_Node_dYmax = node;
  }
}

void Write_Gauss_Failure(Out_File& f, std::string_view problem, int k, const Head_Matrix& a,
                         const Head_Vector& b, const Head_Vector& x) {
  f.Blank_Lines(2);
  f.Write_Line("**** Runtime Error No. 11 ****");
  f.Blank_Lines(1);
  f.Write_Line(problem);
  Line(f).A("          Node number = ").I(k, 0).end();
  Line(f).A("          Pivot value = ").ES(a[k][k], 12, 5).end();
  f.Blank_Lines(1);
  f.Write_Line("Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
  f.Write_Line("          Reduce the load on the pile and repeat the analysis.");
  f.Write_Line("          You may also consider increasing pile diameter or pile length.");
  f.Blank_Lines(2);
  f.Write_Line("[A] matrix ");
  f.Blank_Lines(2);
  for (int i = 1; i <= 5; ++i) {
    Line row(f);
    for (int j = 1; j <= 5; ++j) row.A("A[").I(i, 0).A(",").I(j, 0).A("] = ").ES(a[i][j], 12, 4).X(5);
    row.end();
  }
  f.Blank_Lines(2);
  f.Write_Line("{b} vector ");
  f.Blank_Lines(2);
  for (int i = 1; i <= 5; ++i) Line(f).A("b{").I(i, 0).A("} = ").ES(b[i], 12, 4).end();
  f.Blank_Lines(2);
  f.Write_Line("{x} vector ");
  f.Blank_Lines(2);
  for (int i = 1; i <= 5; ++i) Line(f).A("x{").I(i, 0).A("} = ").ES(x[i], 12, 4).end();
}

}  // namespace

bool Solve_Head_System_Gauss(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n) {
  int failed = 0;
  for (int k = 1; k <= n && failed == 0; ++k) {
    // Every pivot is tested, the last one too: a vanishing last pivot would
    // otherwise give infinite deflections instead of an error.
    if (!(std::fabs(a[k][k]) >= 1e-50)) {
      failed = k;
      break;
    }
    for (int i = k + 1; i <= n; ++i) {
      if (a[i][k] == 0.0) continue;
      const double f = a[i][k] / a[k][k];
      for (int j = k + 1; j <= n; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  if (failed != 0) {
    Write_Gauss_Failure(Report_File(), "Problem:  Solution failed due to small pivot value in Gauss solver.", failed,
                        a, b, x);
    Write_Gauss_Failure(Message_File(), "Problem:  Solution failed due to small pivot value.", failed, a, b, x);
    Record_Error_Code("RUN00011", 211);
    return false;
  }
  for (int i = n; i >= 1; --i) {
    double s = b[i];
    for (int j = i + 1; j <= n; ++j) s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  return true;
}

void Solve_FD_Pass(int iteration) {
  auto& nodes = Pile_Nodes;
  auto& sol = Pile_Solution;
  auto& y = nodes.YNode;
  const int n = sol.i_Number_of_Nodes;
  const double h = sol.PileIncrement;
  const double q = sol.AxialLoad;

  if (!Node_Is_Elastic_Type(2)) nodes.EINode[2] = nodes.EINode[1];
  if (iteration == 1) sol.dYmax_Previous = 0.0;
  sol.TipShear = Tip_Shear_At(y[n]);

  Recursion r;
  Eliminate_From_Tip(r, n, h, q, sol.TipShear);

  const double old_y[5] = {0.0, y[-1], y[0], y[1], y[2]};
  double e = 0.0;  // y(i-1) - y(i-2), carried unrounded down the pile
  if (!Solve_Head(r, h, q, e)) {
    y[-1] = old_y[1];
    y[0] = old_y[2];
    y[1] = old_y[3];
    y[2] = old_y[4];
    return;
  }

  sol.i_Node_dYmax = 2;
  sol.dYmax = 0.0;
  Track_Change(std::fabs(old_y[3] - y[1]), 2);
  Track_Change(std::fabs(old_y[4] - y[2]), 2);
  for (int i = 3; i <= n; ++i) {
    e += r.Second_Difference(i, y[i - 1], e);
    const double updated = y[i - 1] + e;
    Track_Change(std::fabs(y[i] - updated), i);
    y[i] = updated;
  }
  sol.Delta_dYmax = std::fabs(sol.dYmax - sol.dYmax_Previous);
  sol.dYmax_Previous = sol.dYmax;
  y[n + 1] = 2.0 * y[n] - y[n - 1];
}

}  // namespace nelvo
