// Pile-head stiffness analysis: the steps of the two halves (deflections or
// shears with the head slope held at zero, then rotations or moments with the
// head deflection held at zero), one lateral solution per step, and the
// pile-head values of every converged step.
#include "analysis/head_stiffness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/driver_state.h"
#include "analysis/lateral_solution.h"
#include "analysis/node_forces.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/case_results.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// A base load of load case 1 smaller than this cannot scale the steps; it is
// replaced by a small load of its kind (10 lb, 1 in-lb in US units).
constexpr double kNegligibleLoad = 1.0e-7;

// Step j of m towards the target: logarithmic spacing from target / m, or
// arithmetic as running sums of target / m (any distribution but 0).
void Spaced_Values(double target, int m, std::array<double, kMaxControlSteps + 1>& out) {
  const double first = target / m;
  if (Kmatrix_Control.i_KM_Distribution == 0) {
    for (int j = 1; j <= m; ++j) out[j] = Log_Spaced_Step(first, target, j, m);
  } else {
    double sum = 0.0;
    for (int j = 1; j <= m; ++j) {
      sum += first;
      out[j] = sum;
    }
  }
}

// Writes the 2m steps into the load-case slots.
void Define_Steps(int m) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  auto& base = KM_Base_Loads;
  double first_target = 0.0, second_target = 0.0;
  int first_type = 5, second_type = 5;
  switch (Kmatrix_Control.i_KM_Method) {
    case 0:
      if (std::fabs(base.KM_Base_Value1) < kNegligibleLoad) base.KM_Base_Value1 = us ? 10.0 : 0.0444822;
      if (std::fabs(base.KM_Base_Value2) < kNegligibleLoad) base.KM_Base_Value2 = us ? 1.0 : 0.0001129848;
      first_target = base.KM_Base_Value1;
      second_target = base.KM_Base_Value2;
      first_type = 2;   // shear, slope 0
      second_type = 4;  // deflection 0, moment
      break;
    case 1:
      first_target = Case_Summary.HeadDeflection[1];
      second_target = Case_Summary.HeadSlope[1];
      break;
    default:
      first_target = Kmatrix_Control.KM_Max_Deflection;
      second_target = Kmatrix_Control.KM_Max_Rotation;
      break;
  }
  std::array<double, kMaxControlSteps + 1> first{};
  std::array<double, kMaxControlSteps + 1> second{};
  Spaced_Values(first_target, m, first);
  Spaced_Values(second_target, m, second);
  for (int j = 1; j <= m; ++j) {
    Set_Step_Load_Case(j, first_type, first[j], 0.0, base.KM_Base_Axial);
    Set_Step_Load_Case(m + j, second_type, 0.0, second[j], base.KM_Base_Axial);
  }
}

void Write_Not_A_Number_Failure(int it) {
  Out_File& r = Report_File();
  r.Write_Line("**** Runtime Error No. 28 ****");
  r.Blank_Lines(1);
  r.Write_Line("An error has occured in computing pile-head stiffness matrix.");
  r.Write_Line("Either top deflection or the maximum change in deflection is not-a-number ");
  Line(r).A("after iteration ").I(it, 0).A(" in the pile-head stiffness computations.").end();
  // Recorded without a code text.
  Run_State.i_Error_Number = 228;
}

// The deflection limit reached, or the iteration limit (it = IterationsLimit +
// 1). Either way the matrix is incomplete, so the run ends with error 45.
void Write_Step_Failure(int k, int it) {
  Out_File& r = Report_File();
  r.Blank_Lines(3);
  r.Write_Line("A computational error occurred when computing the pile-head stiffness matrix");
  r.Blank_Lines(1);
  Line(r).A("Loading step = ").I(Head_Stiffness_Steps.i_KM_Step, 0).end();
  Line(r).A("Iteration Count = ").I(it, 0).end();
  r.Blank_Lines(1);
  if (it >= Run_Options.IterationsLimit) {
    r.Write_Line(
        "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
        "the analysis.");
  } else {
    Line(r).A("Shear Force = ").F(Load_Cases.LC_Value1[k], 15, 2).end();
    Line(r).A("Moment      = ").F(Load_Cases.LC_Value2[k], 15, 2).end();
    r.Blank_Lines(1);
  }
  Record_Error_Code("RUN00045", 245);
}

void Record_Step(int k) {
  auto& steps = Head_Stiffness_Steps;
  Compute_Node_Forces(1);
  const auto& now = Node_Forces_Now;
  steps.KM_Top_Y[k] = Pile_Nodes.YNode[1];
  steps.KM_Top_Slope[k] = now.Head_Slope;
  steps.KM_Top_M[k] = now.Current_Moment;
  steps.KM_Top_V[k] = now.Current_Shear;
  steps.i_KM_Steps_Solved = k;
  Out_File& msg = Message_File();
  Line(msg).A("   i_Type_BC             = ").I(Pile_Solution.i_Type_BC, 12).end();
  Line(msg).A("   Pile-head deflection  = ").ES(steps.KM_Top_Y[k], 12, 3).end();
  Line(msg).A("   Pile-head moment      = ").ES(steps.KM_Top_M[k], 12, 3).end();
  Line(msg).A("   Pile-head shear force = ").ES(steps.KM_Top_V[k], 12, 3).end();
  Line(msg).A("   Pile-head rotation    = ").ES(steps.KM_Top_Slope[k], 12, 3).end();
}

// Method 1 divides every step's shear and moment by the head deflection and
// rotation load case 1 reached. The reader rejects the load cases that fix
// either at 0; this catches the rest (an LRFD combination 1 without lateral
// load, a distributed load wholly below the tip), which would print 0/0.
bool Case_1_Moves_The_Head() {
  if (Kmatrix_Control.i_KM_Method != 1) return true;
  const double y = Case_Summary.HeadDeflection[1];
  const double slope = Case_Summary.HeadSlope[1];
  if (y != 0.0 && slope != 0.0 && std::isfinite(y) && std::isfinite(slope)) return true;
  const bool no_y = !(y != 0.0 && std::isfinite(y));
  Report_Input_Error(36,
                     std::string("Load case 1 gave a pile-head ") + (no_y ? "deflection" : "rotation") +
                         " of 0. Stiffness method 1 (section FOUNDATION STIFFNESS) takes the pile-head deflection "
                         "and rotation of load case 1 as the largest of its steps and divides the pile-head shear "
                         "and moment by them, so both must be other than 0.",
                     "Give load case 1 a lateral load that moves the pile head, or choose stiffness method 0 or 2.");
  return false;
}

}  // namespace

void Run_Pile_Head_Stiffness_Analysis() {
  if (Run_Options.b_ComputeKmatrix == 0) return;
  if (!Case_1_Moves_The_Head()) return;
  auto& steps = Head_Stiffness_Steps;
  steps = Head_Stiffness_Steps_Table{};
  Borrowed_Run_State borrowed;
  Use_Common_Distributed_Loads();
  const int m = std::clamp(Kmatrix_Control.i_Num_KM_Points, 0, kMaxControlSteps);
  Define_Steps(m);
  steps.i_KM_Step = 1;
  for (int k = 1; k <= 2 * m; ++k) {
    Lateral_Solution_Params params = Head_Stiffness_Params(k);
    params.progress_line = "Computing pile response for pile-head stiffness matrix case " + Fmt_I(k, 0);
    const Lateral_Result result = Solve_Lateral_Response(params);
    switch (result.outcome) {
      case Lateral_Outcome::Converged:
        Record_Step(k);
        break;
      case Lateral_Outcome::Not_A_Number:
        Write_Not_A_Number_Failure(result.iterations);
        return;
      case Lateral_Outcome::Excess_Deflection:
        Write_Step_Failure(k, result.iterations);
        return;
      case Lateral_Outcome::Iteration_Limit:
        Write_Step_Failure(k, Run_Options.IterationsLimit + 1);
        return;
      case Lateral_Outcome::Error:
        return;
    }
    steps.i_KM_Step = k + 1;
  }
}

}  // namespace nelvo
