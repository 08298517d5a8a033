// Pile buckling analysis: the check of the maximum thrust against the axial
// capacity of the top section, the trials at equal steps of thrust, the
// hyperbolic fit of thrust against the growth of the head deflection, and the
// report block and plot records of the analysis.
//
// For an elastic pile the head deflection y(P) under a lateral head load grows
// like y0 / (1 - P / Pcr), so x = y(P) - y0 satisfies x / P = y0 / Pcr + x / Pcr:
// a straight line in x whose slope a gives the buckling load 1 / a.
#include "analysis/pile_buckling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/driver_state.h"
#include "analysis/lateral_solution.h"
#include "analysis/node_forces.h"
#include "report_io/errors.h"
#include "report/echo_lines.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

bool Is_US() { return Run_Options.IUNITS == i_Units_USCS; }

std::string Force_Label() { return Trimmed_Both(Unit_Labels.UnitLblForce); }
std::string Length_Label() { return Trimmed_Both(Unit_Labels.UnitLblLen); }

// Sections analysed by slices have a structural axial capacity and a plastic
// moment; elastic, elastic-plastic, input-curve and micropile sections do not.
bool Top_Section_Has_Capacity() { return Pile_Sections.Section[1].i_Section_Type < i_Sec_Elastic; }

// Two trials at least (the thrust steps divide by K - 1): the input reader
// checks the count it reads, this catches a run without buckling data.
bool Buckling_Controls_Valid() {
  const auto& bk = Buckling_Control;
  if (bk.i_Num_BK_Loads < 2) {
    Report_Input_Error(36,
                       "The number of axial loads of the pile buckling analysis is " + Fmt_I(bk.i_Num_BK_Loads, 0) +
                           "; at least 2 are needed, from zero to the maximum compression load.",
                       "Give 2 to 101 axial loads in PILE BUCKLING ANALYSIS DATA.");
    return false;
  }
  return true;
}

// The maximum thrust may not exceed the structural capacity of the pile.
void Limit_Maximum_Thrust() {
  auto& bk = Buckling_Control;
  const double capacity = Pile_Sections.Section[1].Axial_Capacity;
  if (!Top_Section_Has_Capacity() || !(capacity < bk.BK_Max_Compression)) return;
  Out_File& r = Report_File();
  r.Blank_Lines(3);
  r.Write_Line("WARNING:  The maximum compression loading specified for the pile buckling ");
  r.Write_Line("          analysis exceeds the structural capacity of the pile. The maximum ");
  r.Write_Line("          compression loading has been reduced to the axial compression ");
  r.Write_Line("          capacity of the pile.");
  r.Blank_Lines(1);
  bk.BK_Max_Compression = capacity;
  Record_Warning(-356);
}

// Trial j in slot j: the buckling head condition with thrust P_j.
void Define_Trial(int j, double thrust) {
  const auto& bk = Buckling_Control;
  const double value2 = bk.i_BK_Head_Cond == 0   ? bk.BK_Moment
                        : bk.i_BK_Head_Cond == 1 ? bk.BK_Slope
                                                 : bk.BK_RotStiff;
  Set_Step_Load_Case(j, bk.i_BK_Head_Cond + 1, bk.BK_Shear, value2, thrust);
}

void Record_Trial(int c, double thrust) {
  auto& res = Buckling_Results;
  const Signed_Force_Maxima big = Compute_Signed_Force_Maxima();
  res.BK_Thrust[c] = thrust;
  res.BK_Top_Y[c] = Pile_Nodes.YNode[1];
  res.BK_Mmax[c] = big.moment;
  res.BK_Vmax[c] = big.shear;
}

// Solves the trials in order; returns the number of successful ones. A trial
// that converges with the head beyond the deflection limit is passed over; a
// trial that does not converge ends the series. False on an error of a called
// routine.
bool Run_Trials(double p_max, int& count) {
  const int trials = std::min(Buckling_Control.i_Num_BK_Loads, kMaxControlSteps);
  count = 0;
  for (int j = 1; j <= trials; ++j) {
    Pile_Nodes.WNode.fill(0.0);
    Pile_Nodes.YNode.fill(0.0);
    const double thrust = (j - 1) * p_max / (trials - 1);
    Define_Trial(j, thrust);
    Lateral_Solution_Params params = Buckling_Params(j);
    params.progress_line = "Computing lateral response of pile buckling trial " + Fmt_I(j, 0);
    const Lateral_Result result = Solve_Lateral_Response(params);
    if (result.outcome == Lateral_Outcome::Error) return false;
    if (result.outcome != Lateral_Outcome::Converged) break;
    const bool within_limit = std::fabs(Pile_Nodes.YNode[1]) <= Run_Options.MaxDeflectionLimit;
    const bool settled = std::fabs(Pile_Solution.dYmax) < Run_Options.ConvergenceTolerance;
    if (!within_limit || !settled) continue;
    ++count;
    Record_Trial(count, thrust);
  }
  return true;
}

void Write_Head_Condition() {
  const auto& bk = Buckling_Control;
  Out_File& r = Report_File();
  const std::string force = Force_Label();
  const std::string length = Length_Label();
  switch (bk.i_BK_Head_Cond) {
    case 0:
      r.Write_Line("Pile-head Condition 0, Shear Force and Moment");
      r.Blank_Lines(1);
      Line(r).A("Shear      = ").F(bk.BK_Shear, 15, 0).X(1).A(force).end();
      Line(r).A("Moment     = ").F(bk.BK_Moment, 15, 0).X(1).A(length).A("-").A(force).end();
      break;
    case 1:
      r.Write_Line("Pile-head Condition 1, Shear Force and Pile-head Slope");
      r.Blank_Lines(1);
      Line(r).A("Shear      = ").F(bk.BK_Shear, 15, 0).X(1).A(force).end();
      Line(r).A("Slope      = ").F(bk.BK_Slope, 15, 5).end();
      break;
    default:
      r.Write_Line("Pile-head Condition 2, Shear Force and Rotational Restraint");
      r.Blank_Lines(1);
      Line(r).A("Shear      = ").F(bk.BK_Shear, 15, 0).X(1).A(force).end();
      Line(r).A("Rot. Rest. = ").ES(bk.BK_RotStiff, 15, 7).X(1).A(length).A("-").A(force).A("/Radian").end();
      break;
  }
}

void Write_No_Success() {
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  r.Write_Line("**** Runtime Error No. 47 ****");
  r.Blank_Lines(1);
  r.Write_Line("Problem: No computations for pile buckling were successful.");
  r.Write_Line("         This may be due to either no pile-head loading being specified or ");
  r.Write_Line("         by specification of pile-head loading that is too high to obtain ");
  r.Write_Line("         a solution.");
  r.Write_Line("Solution: Please revise the input data for control of pile buckling analyses.");
  r.Blank_Lines(1);
  // Recorded without a code text.
  Run_State.i_Error_Number = 247;
  Plot_Record().Int(0).Real(0.0).Real(0.0).Label("Line 18: Number of buckling points computed, Vtop, Mtop");
}

void Write_Trial_Table(int count) {
  const auto& res = Buckling_Results;
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  r.Write_Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  r.Write_Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
  r.Write_Line(Is_US() ? "   Number           lbs          inches         in-lbs           lbs    "
                       : "   Number           kN           meters          kN-m            kN     ");
  r.Write_Line("------------   ------------   ------------   ------------   ------------");
  for (int c = 1; c <= count; ++c) {
    int width = 8;
    Write_Integer(c, width);
    Write_Blanks(7);
    Write_Number(res.BK_Thrust[c], 12);
    Write_Blanks(3);
    Write_Number(res.BK_Top_Y[c], 12);
    Write_Blanks(3);
    Write_Number(res.BK_Mmax[c], 12);
    Write_Blanks(3);
    Write_Number(res.BK_Vmax[c], 12);
    End_Report_Line();
  }
}

// The largest moment (signed) against the nominal moment capacity of the top
// section at the first thrust. A section without a capacity in its tables has
// nothing to compare with.
void Write_Moment_Ratio(int count) {
  const auto& res = Buckling_Results;
  const double mn = MEI_Tables.Mn_Table[1][1];
  if (!Top_Section_Has_Capacity() || !(mn > 0.0)) return;
  double m_big = res.BK_Mmax[1];
  for (int c = 2; c <= count; ++c) m_big = std::max(m_big, res.BK_Mmax[c]);
  Out_File& r = Report_File();
  r.Blank_Lines(1);
  Line(r).A("Maximum moment is ").F(std::fabs(100.0 * m_big / mn), 6, 2).A("% of the plastic moment capacity of pile section 1").end();
  r.Blank_Lines(1);
}

struct Fit {
  int points_used = 0;    // trials that enter the fit and the plot (count')
  bool fitted = false;    // a straight line through at least two distinct points
  double a = 0.0, b = 1.0, r_squared = 0.0;
  double capacity = 0.0;  // 1 / a
};

// Least squares of r = x / P on x over trials 2..count', where count' stops
// before the first trial whose deflection is zero or of opposite sign to the
// first one's.
Fit Fit_Hyperbola(int count) {
  const auto& res = Buckling_Results;
  Fit f;
  f.points_used = count;
  if (count < 3) return f;
  for (int i = 2; i <= count; ++i) {
    if (res.BK_Top_Y[i] * res.BK_Top_Y[1] <= 0.0) {
      f.points_used = i - 1;
      break;
    }
  }
  const int m = f.points_used - 1;
  if (m < 2) return f;
  double x_mean = 0.0, r_mean = 0.0;
  for (int i = 2; i <= f.points_used; ++i) {
    const double x = res.BK_Top_Y[i] - res.BK_Top_Y[1];
    x_mean += x;
    r_mean += x / res.BK_Thrust[i];
  }
  x_mean /= m;
  r_mean /= m;
  double sxr = 0.0, sxx = 0.0, srr = 0.0;
  for (int i = 2; i <= f.points_used; ++i) {
    const double x = res.BK_Top_Y[i] - res.BK_Top_Y[1];
    const double dx = x - x_mean;
    const double dr = x / res.BK_Thrust[i] - r_mean;
    sxr += dx * dr;
    sxx += dx * dx;
    srr += dr * dr;
  }
  if (!(sxx > 0.0)) return f;
  const double a = sxr / sxx;
  if (!std::isfinite(a)) return f;
  f.fitted = true;
  f.a = a;
  f.b = r_mean - a * x_mean;
  if (!std::isfinite(f.b)) f.b = 1.0;
  // A flat line (a = 0) gives no buckling load at all.
  f.capacity = a != 0.0 ? 1.0 / a : 0.0;
  const double r2 = (sxr * sxr) / (sxx * srr);
  f.r_squared = std::isfinite(r2) ? r2 : 0.0;
  return f;
}

void Write_Note() {
  Out_File& r = Report_File();
  r.Write_Line("Note: The axial buckling capacity is a function of pile-head loading, pile-head ");
  r.Write_Line("fixity conditions, pile embedment, pile dimensions and stiffness, and local soil");
  r.Write_Line("conditions. It is recommended that all analyses of pile buckling be performed ");
  r.Write_Line("using the maximum pile-head loads expected for the structure in order to compute");
  r.Write_Line("the most conservative estimate of pile buckling capacity.");
  r.Blank_Lines(1);
  r.Write_Line("The pile buckling capacity estimated from the hyperbolic curve fitting method ");
  r.Write_Line("usually over-estimates the pile buckling capacity for nonlinear piles because ");
  r.Write_Line("buckling capacity may be controlled by the development of a plastic hinge in ");
  r.Write_Line("the pile. Please check the magnitude of maximum moment developed in the pile ");
  r.Write_Line("and compare the value to the plastic moment capacity for the pile. If the ");
  r.Write_Line("values are close, report the buckling capacity as the last computed value of ");
  r.Write_Line("axial thrust for which a solution was reported. ");
  r.Blank_Lines(1);
}

void Write_Fit_And_Capacity(double p_max, int count) {
  auto& res = Buckling_Results;
  const Fit f = Fit_Hyperbola(count);
  const int used = f.points_used;
  const double peak = res.BK_Thrust[used];
  const std::string force = Force_Label();
  Out_File& r = Report_File();

  r.Blank_Lines(2);
  r.Write_Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  r.Blank_Lines(1);
  Line(r).A("Pile buckling capacity estimated from hyperbolic curve = ").open();
  Write_Number(f.capacity, 12);
  Line(r).A(" ").A(force).end();
  Echo_Value_Line("Maximum axial thrust from analysis", peak, force);

  // The fit limits the capacity only when it found a positive buckling load;
  // without one (fewer than three trials, or a head deflection that does not
  // grow faster than the thrust, as when the thrust closes the cracks of a
  // concrete pile) the capacity is the lower of Pmax and the peak thrust
  // reached.
  double capacity = p_max;
  if (f.fitted && f.capacity > 0.0 && f.capacity <= p_max) capacity = f.capacity;
  if (peak < p_max) capacity = peak;
  if (capacity == p_max) {
    r.Blank_Lines(1);
    r.Write_Line("Axial Buckling capacity is limited by the axial structural capacity of the ");
    r.Write_Line("pile.");
    r.Blank_Lines(1);
  }
  if (capacity == peak) {
    r.Blank_Lines(1);
    r.Write_Line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
    r.Write_Line("buckling analysis.");
    r.Blank_Lines(1);
  }
  res.BK_Capacity = capacity;
  res.BK_Fit_a = f.a;
  res.BK_Fit_b = f.b;

  Echo_Value_Line("Fitting parameter a (slope)", f.a, force);
  Echo_Value_Line("Fitting parameter b (intercept)", f.b, force);
  Echo_Value_Line("Lateral pile deflection at zero axial thrust, y(1)", res.BK_Top_Y[1], Length_Label());
  Echo_Value_Line("R-squared for fitted curve", f.r_squared, "");
  End_Report_Line();
  Write_Note();

  if (f.fitted) {
    Plot_Record()
        .Int(used)
        .Real(capacity)
        .Real(f.a)
        .Real(f.b)
        .Label(Is_US() ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                       : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    for (int c = 1; c <= used; ++c) {
      Plot_Record()
          .Real(res.BK_Thrust[c])
          .Real(res.BK_Top_Y[c])
          .Real(res.BK_Mmax[c])
          .Real(res.BK_Vmax[c])
          .Label(Is_US() ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                         : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
    }
  } else {
    Plot_Record().Int(0).Label("Line 17b: Num. points on pile buckling curve for load case 0");
  }
}

}  // namespace

void Run_Pile_Buckling_Analysis() {
  if (!Buckling_Controls_Valid()) return;
  Limit_Maximum_Thrust();
  const double p_max = Buckling_Control.BK_Max_Compression;
  Borrowed_Run_State borrowed;
  auto& res = Buckling_Results;
  res = Buckling_Results_Table{};
  int count = 0;
  if (!Run_Trials(p_max, count)) return;
  res.i_BK_Trials_Done = count;

  Write_Centered_Heading("Results of Pile Buckling Analysis");
  Line(Report_File()).A("Maximum Compression Loading for Pile Buckling Analysis = ").open();
  Write_Number(p_max, 12);
  Line(Report_File()).A(" ").A(Force_Label()).end();
  Report_File().Blank_Lines(1);
  Write_Head_Condition();
  if (count == 0) {
    Write_No_Success();
    return;
  }
  Write_Trial_Table(count);
  Write_Moment_Ratio(count);
  Write_Fit_And_Capacity(p_max, count);
}

}  // namespace nelvo
