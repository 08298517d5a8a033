// Pushover analysis: the imposed head deflections of every step, one lateral
// solution per step, and the head values and largest moment and shear along
// the pile of every converged step.
#include "analysis/pushover.h"

#include <algorithm>
#include <cmath>

#include "analysis/driver_state.h"
#include "analysis/lateral_solution.h"
#include "analysis/node_forces.h"
#include "report_io/errors.h"
#include "report/pushover_report.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

constexpr int kFreeHead = 4;   // deflection and moment, the moment held at 0
constexpr int kFixedHead = 5;  // deflection and slope, the slope held at 0

// Imposed deflection of step j of n. The logarithmic spacing crowds the steps
// towards the largest deflection; one step is the smallest deflection.
double Step_Deflection(int j, int n) {
  const auto& po = Pushover_Control;
  const double d_min = po.PO_Defl_2;
  const double d_max = po.PO_Defl_1;
  switch (po.i_PO_Distribution) {
    case 0:
      return Log_Spaced_Step(d_min, d_max, j, n);
    case 1:
      if (j == 1) return d_min;
      return d_min + (j - 1) * (d_max - d_min) / (n - 1);
    default:
      return po.PO_User_Defl[j];
  }
}

// Writes the steps into the load-case slots; returns their number. Both heads
// take the same deflections, free head first.
int Define_Pushover_Steps() {
  const auto& po = Pushover_Control;
  const int n = std::clamp(po.i_Num_PO_Steps, 0, kMaxControlSteps);
  const int heads = po.i_PO_BC_Type == 2 ? 2 : 1;
  for (int h = 0; h < heads; ++h) {
    const bool fixed = po.i_PO_BC_Type == 1 || h == 1;
    for (int j = 1; j <= n; ++j)
      Set_Step_Load_Case(h * n + j, fixed ? kFixedHead : kFreeHead, Step_Deflection(j, n), 0.0, po.PO_Axial);
  }
  return heads * n;
}

void Write_Not_A_Number_Failure(int it, int k) {
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  r.Write_Line("**** Runtime Error No. 28 ****");
  r.Blank_Lines(1);
  r.Write_Line("An error has occured during pushover analysis.");
  r.Write_Line("Either top deflection or maximum change in deflection is not-a-number ");
  Line(r).A("after iteration ").I(it, 0).A(" for pushover analysis.").end();
  r.Blank_Lines(1);
  Line(r).A("The pushover analysis step is ").I(k, 0).end();
  // Recorded without a code text.
  Run_State.i_Error_Number = 228;
}

// c: the failing iteration, or IterationsLimit + 1 when the limit ran out.
void Write_Iteration_Failure(int c) {
  Out_File& r = Report_File();
  r.Blank_Lines(3);
  r.Write_Line("**** Runtime Error No. 248 ****");
  r.Blank_Lines(1);
  if (c < 1000) {
    r.Write_Line("The limit on iterations has been reached in computing pile pushover analysis. ");
    r.Write_Line("Please increase the maximum number of iterations to 1000 in the Program Options ");
    r.Write_Line("and Settings and repeat the analysis.");
  } else {
    r.Write_Line("The limit of 1000 iterations has been reached. Please increase the convergence");
    r.Write_Line("tolerance in the Program Options and Settings and repeat the analysis.");
  }
  r.Blank_Lines(1);
  Run_State.i_Error_Number = 248;
}

// Head values and the largest |moment| and |shear| of converged step k; the
// node forces are computed from the head down, as they must be.
void Record_Step(int k) {
  auto& res = Pushover_Results;
  if (Load_Cases.i_LC_Type[k] == kFreeHead) ++res.i_PO_Free_Done;
  if (Load_Cases.i_LC_Type[k] == kFixedHead) ++res.i_PO_Fixed_Done;
  res.PO_Mmax[k] = 0.0;
  res.PO_Vmax[k] = 0.0;
  res.PO_X_Mmax[k] = 0.0;
  res.PO_X_Vmax[k] = 0.0;
  const int n = Pile_Solution.i_Number_of_Nodes;
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(i);
    const double m = std::fabs(Node_Forces_Now.Current_Moment);
    const double v = std::fabs(Node_Forces_Now.Current_Shear);
    if (i == 1) {
      res.PO_Top_Y[k] = Pile_Nodes.YNode[1];
      res.PO_Top_V[k] = Node_Forces_Now.Current_Shear;
      res.PO_Top_M[k] = Node_Forces_Now.Current_Moment;
    }
    // Ties go to the deeper node.
    if (m >= res.PO_Mmax[k]) {
      res.PO_Mmax[k] = m;
      res.PO_X_Mmax[k] = Pile_Nodes.XNode[i];
    }
    if (v >= res.PO_Vmax[k]) {
      res.PO_Vmax[k] = v;
      res.PO_X_Vmax[k] = Pile_Nodes.XNode[i];
    }
  }
}

}  // namespace

void Run_Pushover_Analysis() {
  if (Run_Options.b_ComputePushover == 0) return;
  Borrowed_Run_State borrowed;
  Use_Common_Distributed_Loads();
  auto& res = Pushover_Results;
  res = Pushover_Results_Table{};
  const int steps = Define_Pushover_Steps();
  for (int k = 1; k <= steps; ++k) {
    Lateral_Solution_Params params = Pushover_Params(k);
    params.progress_line = "Computing pile response for pushover case " + Fmt_I(k, 0);
    const Lateral_Result result = Solve_Lateral_Response(params);
    switch (result.outcome) {
      case Lateral_Outcome::Converged:
        Record_Step(k);
        break;
      case Lateral_Outcome::Not_A_Number:
        Write_Not_A_Number_Failure(result.iterations, k);
        return;
      case Lateral_Outcome::Excess_Deflection:
        Write_Iteration_Failure(result.iterations);
        return;
      case Lateral_Outcome::Iteration_Limit:
        Write_Iteration_Failure(Run_Options.IterationsLimit + 1);
        return;
      case Lateral_Outcome::Error:
        return;
    }
  }
  Write_Pushover_Results();
}

}  // namespace nelvo
