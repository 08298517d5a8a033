// The load-case loop: each case solved by the lateral solution procedure, with
// the runtime-message trace of every iteration, the report copy of the last five
// iterations, the failure blocks (not-a-number, excessive deflection, iteration
// limit with convergence advice) and the steps after a converged case.
#include "engine/load_case_loop.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/lateral_solution.h"
#include "analysis/nodal_loads.h"
#include "analysis/pile_length_study.h"
#include "report_io/errors.h"
#include "report/load_case_results.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/unit_labels.h"
#include "soil/layer_assignment.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// "Iteration 7,      Y(top) =  1.2345E-01, dYmax =  ..." (the report copy has a
// blank before "Y(top)").
void Write_Trace_Line(Out_File& f, int it, const char* top_label) {
  const auto& sol = Pile_Solution;
  // Each line shows the top-node deflection, the largest change in deflection with its node, and
  // how much that change moved from the previous iteration; the caller chooses the output file and
  // the label before the top value.
  Line(f)
      .A("Iteration ")
      .I(it, 0)
      .A(",")
      .T(17)
      .A(top_label)
      .ES(Pile_Nodes.YNode[1], 12, 4)
      .A(", dYmax =")
      .ES(sol.dYmax, 12, 4)
      .A(" at node ")
      .I(sol.i_Node_dYmax, 0)
      .A(", Delta dYmax =")
      .ES(sol.Delta_dYmax, 12, 4)
      .end();
}

class Case_Trace : public Iteration_Observer {
 public:
  // k_ is the load-case number; it appears only in the report heading.
  explicit Case_Trace(int k) : k_(k) {}
  void After_Pass(int it) override {
    Write_Trace_Line(Message_File(), it, "Y(top) =");
    const int limit = Run_Options.IterationsLimit;
    if (it <= limit - 5) return;
    // The heading comes before the first of the last five iterations (before
    // the first iteration when there are fewer than five).
    if (it == limit - 4 || (it == 1 && limit < 5)) {
      Out_File& r = Report_File();
      r.Blank_Lines(2);
      Line(r).A("Analysis Case ").I(k_, 0).A(" has failed to converge within ").I(limit, 0).A(" iterations.").end();
      r.Blank_Lines(1);
      r.Write_Line("The following lines are a few of the results from the last five iterations.");
      r.Blank_Lines(1);
    }
    Write_Trace_Line(Report_File(), it, " Y(top) =");
  }

 private:
  int k_;
};

void Write_Not_A_Number_Failure(int it) {
  Out_File& r = Report_File();
  r.Write_Line("**** Runtime Error No. 28 ****");
  r.Blank_Lines(1);
  // The top deflection is tested first. When it is a number, the not-a-number value is taken to be
  // in the maximum change in deflection.
  if (std::isnan(Pile_Nodes.YNode[1])) {
    r.Write_Line("An error has occured when computing pile-top deflection.");
    Line(r).A("Top deflection is Not-A-Number after iteration ").I(it, 0).end();
  } else {
    r.Write_Line("An error has occured when computing maximum change in deflections.");
    Line(r).A("Maximum change in deflection is Not-A-Number after iteration ").I(it, 0).end();
  }
  Write_Not_A_Number_Listing(it);
  // Recorded without a code text.
  Run_State.i_Error_Number = 228;
}

void Write_Excess_Deflection_Failure() {
  const std::string& label = Unit_Labels.UnitLblLen;
  const double y_top = Pile_Nodes.YNode[1];
  const double limit = Run_Options.MaxDeflectionLimit;
  // The same block is written twice: pass 0 goes to the report and pass 1 to the runtime message
  // file. Only the blank lines differ: the report has one after the Problem line, and the message
  // file has one before the overloading line and one between the two Solution lines.
  for (int pass = 0; pass < 2; ++pass) {
    const bool report = pass == 0;
    Out_File& f = report ? Report_File() : Message_File();
    f.Blank_Lines(2);
    f.Write_Line("**** Runtime Error No. 9 ****");
    f.Blank_Lines(1);
    f.Write_Line("An error in the analysis was detected by the program. ");
    f.Blank_Lines(1);
    f.Write_Line("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    if (report) f.Blank_Lines(1);
    Line(f).A("          The computed deflection of the pile head is ").ES(y_top, 12, 4).X(1).A(label).end();
    Line(f).A("          The specified excess deflection limit is    ").ES(limit, 12, 4).X(1).A(label).end();
    if (!report) f.Blank_Lines(1);
    f.Write_Line("          This error may be due to overloading the pile or bad input data.");
    f.Blank_Lines(1);
    f.Write_Line("Solution: Please check input values for pile loading and soil properties for accuracy ");
    if (!report) f.Blank_Lines(1);
    f.Write_Line("          and/or increase the diameter and/or length of the pile if necessary.");
    f.Blank_Lines(1);
  }
  // The 200 offset marks a runtime error. The common end subtracts it again to write "runtime
  // error No. 9".
  Record_Error_Code("RUN00009", 209);
}

void Write_Iteration_Limit_Failure() {
  Out_File& r = Report_File();
  const auto& sol = Pile_Solution;
  const std::string len = Trimmed(Unit_Labels.UnitLblLen);
  r.Blank_Lines(2);
  r.Write_Line("------------------------------------");
  r.Write_Line("  ****  Runtime Error No. 10  ****  ");
  r.Write_Line("------------------------------------");
  r.Blank_Lines(1);
  Line(r).A("The analysis failed to converge within the limit of ").I(Run_Options.IterationsLimit, 0).A(" iterations.").end();
  r.Blank_Lines(1);
  const std::pair<const char*, double> rows[4] = {
      {"Maximum change in nodal deflections                      = ", sol.dYmax},
      {"Maximum change in nodal deflections from prior iteration = ", sol.Delta_dYmax},
      {"Minimum change in nodal deflections in all interations   = ", sol.dYmax_Min},
      {"Specified convergence tolerance on nodal deflections     = ", Run_Options.ConvergenceTolerance},
  };
  // Each row is followed by one blank line, and the last row by two, which sets the tolerance row
  // apart from the advice banner below.
  for (int i = 0; i < 4; ++i) {
    Line(r).A(rows[i].first).ES(rows[i].second, 12, 4).X(1).A(len).end();
    r.Blank_Lines(i == 3 ? 2 : 1);
  }
  const std::string dashes(77, '-');
  r.Write_Line(dashes);
  r.Write_Line("         Analysis of Convergence Performance and Recommendations for         ");
  r.Write_Line("         Modification of Iterations Limit and Convergence Tolerance          ");
  r.Write_Line(dashes);
  r.Blank_Lines(1);
  r.Write_Line("The following recommendations are made on the basis of an analysis of ");
  r.Write_Line("convergence performance for the last analysis. ");
  r.Blank_Lines(1);
  Write_Convergence_Advice();
  Record_Error_Code("RUN00010", 210);
}

// us selects the inch or metre wording of the recommended upper limit. The tolerance is advised to
// exceed the last maximum change in deflection, and last_line is the closing sentence the caller
// supplies.
void Write_Tolerance_Advice(bool us, const char* last_line) {
  Out_File& r = Report_File();
  r.Write_Line("The current value for convergence tolerance is less than the recommended upper limit of ");
  r.Write_Line(us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                  : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
  Line(r).A("greater than ").ES(Pile_Solution.dYmax, 12, 4).X(1).A(Trimmed(Unit_Labels.UnitLblLen)).A(".").end();
  r.Blank_Lines(1);
  r.Write_Line(last_line);
  r.Blank_Lines(1);
}

// After a converged case: p-y curves (first case), results, pile-length record.
// False when the run must end.
bool After_Convergence(int k, int iterations) {
  Out_File& m = Message_File();
  m.Blank_Lines(1);
  Line(m).A("The convergence criteria have been met for load case ").I(k, 0).end();
  if (k == 1) {
    Run_Options.b_PrintPYCurves = Pile_Solution.Saved_b_PrintPYCurves;
    if (Run_Options.b_PrintPYCurves == 0) {
      Plot_Record().Zero_Count().Label("Line 6 : number of output p-y curves");
    } else {
      Write_PY_Curves_At_Specified_Depths();
      if (Error_Set()) return false;
      Run_Options.b_PrintPYCurves = 0;
    }
  }
  // Cases numbered above kCaseResultSlots have no row of section maxima, so nothing is cleared for
  // them.
  if (k >= 1 && k <= kCaseResultSlots)
    for (int s = 1; s <= kCaseResultSections; ++s) Section_Maxima.MaxMomentInSection[k][s] = 0.0;
  Write_Load_Case_Results(k, iterations);
  if (Run_Options.b_UseLRFD != 0) {
    // A combination has no pile-length study.
    Plot_Record().Zero_Count().Label("Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + Fmt_I(k, 0));
  } else if (Load_Cases.b_LC_Length_Study[k] != 0) {
    m.Blank_Lines(1);
    Line(m).A("Computing top deflection vs. pile embedment length for load case ").I(k, 0).A(".").end();
    Run_Pile_Length_Study(k);
    // An error recorded inside the study ends the whole run, not just this case.
    if (Error_Set()) return false;
  } else {
    Plot_Record().Zero_Count().Label("Line 11: Num. points on Ytop vs. Length curve for load case " + Fmt_I(k, 0));
  }
  m.Blank_Lines(1);
  Line(m).A("Completed Analysis for Load Case ").I(k, 0).end();
  m.Blank_Lines(1);
  return true;
}

}  // namespace

void Write_Convergence_Advice() {
  Out_File& r = Report_File();
  const auto& sol = Pile_Solution;
  const int limit = Run_Options.IterationsLimit;
  const double tol = Run_Options.ConvergenceTolerance;
  const int units = Run_Options.IUNITS;
  // The estimate extends the iteration limit by the remaining distance to the tolerance divided by
  // the last per-iteration change. For example, a limit of 100, dYmax 0.002, tolerance 0.001 and
  // Delta_dYmax 0.0001 give 100 + 10 = 110. A zero Delta_dYmax makes the estimate infinite.
  const double estimate = std::fabs(limit + (sol.dYmax - tol) / sol.Delta_dYmax);
  // An estimate that is not finite, or too large for a count, cannot be used.
  if (!std::isfinite(estimate) || estimate > 1e15) {
    r.Write_Line("The estimated number of iterations needed to obtain a solution cannot be computed.");
    r.Write_Line("for the current convergence limit values.");
    r.Blank_Lines(1);
    // In US units the tolerance advice also needs a limit of at most 1000 iterations. In SI the
    // limit is not checked, and any other unit system gets no advice here.
    if (units == i_Units_USCS && tol < 0.0001 && limit <= 1000 && sol.dYmax < 0.0001)
      Write_Tolerance_Advice(true, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    else if (units == i_Units_SI && tol < 2.54e-6 && sol.dYmax < 2.54e-6)
      Write_Tolerance_Advice(false, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    return;
  }
  // The cast drops the fraction, so 110.7 is reported as 110 iterations. The 1e15 cap above keeps
  // the value within int64_t.
  const int64_t n = static_cast<int64_t>(estimate);
  r.Write_Line("The estimated number of iterations needed to obtain a solution for the current convergence ");
  Line(r).A("tolerance value is ").I(n, 0).A(" iterations.").end();
  r.Blank_Lines(1);
  // For any other unit system, the report stops after the estimate.
  if (units != i_Units_USCS && units != i_Units_SI) return;
  const bool us = units == i_Units_USCS;
  const double u = us ? 0.0001 : 2.54e-6;
  // The US branch again needs a limit of at most 1000, while the SI branch does not.
  if (tol < u && (!us || limit <= 1000)) {
    // An estimate of exactly 1000 gets neither message.
    if (n < 1000) {
      r.Write_Line("A solution may be possible by increasing the maximum number of iterations to above this value.");
    } else if (n > 1000) {
      r.Write_Line(us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                      : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
      r.Write_Line("solution can only be obtained if the convergence tolerance is increased in value.");
      r.Blank_Lines(1);
    }
    if (sol.dYmax < u)
      Write_Tolerance_Advice(us, us ? "It is recommended that the convergence tolerance not be raised above 0.0001 inches."
                                    : "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
  }
  // A last change at or above the recommended limit means raising the tolerance cannot help. With
  // n below 1000 and a limit below 1000, raising the limit is suggested. Otherwise the capacity
  // message is written, except when n is 1000 and the limit is below 1000, where nothing is
  // written.
  if (sol.dYmax >= u) {
    if (n < 1000 && limit < 1000) {
      r.Write_Line("The analysis of convergence performance found that it is not likely that a ");
      r.Write_Line("solution can be obtained by changing the solution criteria for this problem. ");
      r.Write_Line("However, the maximum number of iterations is less than 1000, so a solution ");
      r.Write_Line("may be obtained by raising the maximum number of iterations to 1000.");
      r.Blank_Lines(1);
    } else if (!(n == 1000 && limit < 1000)) {
      r.Write_Line("The analysis of convergence performance found that it is not possible to obtain a ");
      r.Write_Line("solution by changing the solution criteria for this problem. This indicates that  ");
      r.Write_Line("the pile is loaded above its structural and/or geotechnical capacity.");
    }
  }
}

void Run_Load_Case_Loop() {
  // Cases beyond kLoadCaseSlots are never solved.
  const int cases = Load_Cases.i_Num_Load_Cases < kLoadCaseSlots ? Load_Cases.i_Num_Load_Cases : kLoadCaseSlots;
  for (int k = 1; k <= cases; ++k) {
    Run_State.i_Case = k;
    // Each case starts from the full pile length, whatever the previous case left in PileLength.
    Pile_Sections.PileLength = Pile_Solution.Full_PileLength;
    Run_State.i_DistLoad_Set = Distributed_Load_Set(k);
    // The trace lives on the stack only for this iteration of the loop. The solver reaches it
    // through params.observer during Solve_Lateral_Response.
    Case_Trace trace(k);
    Lateral_Solution_Params params = Main_Loop_Params(k);
    params.observer = &trace;
    const Lateral_Result result = Solve_Lateral_Response(params);
    switch (result.outcome) {
      case Lateral_Outcome::Converged:
        // A false result means the p-y curves or the length study recorded an error, so the
        // remaining cases are skipped.
        if (!After_Convergence(k, result.iterations)) return;
        break;
      case Lateral_Outcome::Not_A_Number:
        Write_Not_A_Number_Failure(result.iterations);
        return;
      case Lateral_Outcome::Excess_Deflection:
        Write_Excess_Deflection_Failure();
        return;
      case Lateral_Outcome::Iteration_Limit:
        // Every head condition, type 4 included, ends the run here.
        Write_Iteration_Limit_Failure();
        return;
      // No failure block is written here; the run goes straight to the common end.
      case Lateral_Outcome::Error:
        return;
    }
  }
}

}  // namespace nelvo
