// The pile-length study: trial lengths L0, 0.95 L0, 0.90 L0, ... down to the
// ground surface plus 5 % of L0, each solved by the lateral solution with the
// head condition of the load case; its report block and plot records.
#include "analysis/pile_length_study.h"

#include <cmath>
#include <string>

#include "analysis/equilibrium.h"
#include "analysis/lateral_solution.h"
#include "analysis/node_forces.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/length_study.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Each trial is shorter than the one before by this fraction of the starting length L0.
constexpr double kStepFraction = 0.05;
// Tolerance of the stopping test, taken relative to L0.
constexpr double kRoundOff = 1e-12;

// What the study borrows for its duration, given back on every way out.
class Borrowed_State {
 public:
  // Saves the number of load cases, the pile length and the summary-only option when constructed;
  // the destructor writes them back, so even an early return from the study restores them.
  Borrowed_State()
      : num_cases_(Load_Cases.i_Num_Load_Cases),
        pile_length_(Pile_Sections.PileLength),
        summary_only_(Run_Options.b_PrintSummaryOnly) {}
  ~Borrowed_State() {
    Load_Cases.i_Num_Load_Cases = num_cases_;
    Pile_Sections.PileLength = pile_length_;
    // The increment is rebuilt from the restored length so that length and increment agree again
    // after the trials.
    Pile_Solution.PileIncrement = pile_length_ / Run_Options.NumberPileIncrements;
    Run_Options.b_PrintSummaryOnly = summary_only_;
  }
  // Not copyable: a copy would write the saved values back a second time when it is destroyed.
  Borrowed_State(const Borrowed_State&) = delete;
  Borrowed_State& operator=(const Borrowed_State&) = delete;
  double Pile_Length() const { return pile_length_; }

 private:
  int num_cases_;
  double pile_length_;
  int summary_only_;
};

// Node forces of the converged trial and the signed moment and shear of
// largest magnitude.
void Record_Trial(int m) {
  auto& res = Length_Study_Results;
  Clear_Equilibrium_Maxima();
  const Signed_Force_Maxima big = Compute_Signed_Force_Maxima();
  // The recorded length is the depth of the last node of the solved grid, and slot m is the count
  // of accepted trials, so the slots run 1..count without gaps.
  res.Trial_Length[m] = Pile_Nodes.XNode[Pile_Solution.i_Number_of_Nodes];
  res.Trial_Head_Deflection[m] = Pile_Nodes.YNode[1];
  res.Trial_Max_Moment[m] = big.moment;
  res.Trial_Max_Shear[m] = big.shear;
}

void Write_Head_Condition(int k) {
  Out_File& r = Report_File();
  const auto& lc = Load_Cases;
  const auto& u = Unit_Labels;
  const std::string moment_unit = u.UnitLblLen + u.UnitLblDash + u.UnitLblForce;
  auto shear = [&] { Line(r).A("Shear      = ").F(lc.LC_Value1[k], 15, 0).X(1).A(u.UnitLblForce).end(); };
  auto deflection = [&] { Line(r).A("Deflection = ").F(lc.LC_Value1[k], 15, 5).X(1).A(u.UnitLblLen).end(); };
  auto moment = [&] { Line(r).A("Moment     = ").F(lc.LC_Value2[k], 15, 0).X(1).A(moment_unit).end(); };
  auto slope = [&] { Line(r).A("Slope      = ").F(lc.LC_Value2[k], 15, 5).end(); };
  auto axial = [&] { Line(r).A("Axial Load = ").F(lc.LC_Axial[k], 15, 0).X(1).A(u.UnitLblForce).end(); };
  // Value1 is the shear or the head deflection and Value2 the moment, slope or rotational
  // restraint, as the type selects; a type outside 1 to 5 prints no condition at all.
  switch (lc.i_LC_Type[k]) {
    case 1:
      r.Write_Line("Boundary Condition Type 1, Shear and Moment");
      r.Blank_Lines(1);
      shear();
      moment();
      axial();
      break;
    case 2:
      r.Write_Line("Boundary Condition Type 2, Shear and Slope");
      r.Blank_Lines(1);
      shear();
      slope();
      axial();
      break;
    case 3:
      r.Write_Line("Boundary Condition Type 3, Shear and Rotational Restraint");
      r.Blank_Lines(1);
      shear();
      Line(r).A("Rot. Rest. = ").ES(lc.LC_Value2[k], 15, 7).X(1).A(moment_unit).A("/Radian").end();
      axial();
      break;
    case 4:
      r.Write_Line("Boundary Condition Type 4, Deflection and Moment");
      r.Blank_Lines(1);
      deflection();
      moment();
      axial();
      break;
    case 5:
      r.Write_Line("Boundary Condition Type 5, Deflection and Slope");
      r.Blank_Lines(1);
      deflection();
      slope();
      axial();
      break;
    default:
      break;
  }
}

void Write_Study_Report(int k, int count) {
  Out_File& r = Report_File();
  const auto& res = Length_Study_Results;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string dashes(80, '-');
  r.Blank_Lines(2);
  r.Write_Line(dashes);
  r.Blank_Lines(1);
  Line(r).X(12).A("Pile-head Deflection vs. Pile Length for Load Case ").I(k, 0).end();
  r.Blank_Lines(1);
  r.Write_Line(dashes);
  r.Blank_Lines(1);
  Write_Head_Condition(k);

  // With no accepted trial, a message and a plot record of zero points take the place of the
  // table.
  if (count == 0) {
    r.Blank_Lines(1);
    r.Write_Line("No computations for top deflection vs. pile length were successful for this load case.");
    r.Blank_Lines(1);
    r.Write_Line("Results of last two iterations:");
    r.Blank_Lines(1);
    Plot_Record().Int(0).Label("Line 11b: Num. points on Ytop vs. pile length curve for load case " + Fmt_I(k, 0));
    return;
  }

  r.Blank_Lines(2);
  r.Write_Line("    Pile       Pile Head       Maximum       Maximum");
  r.Write_Line("   Length      Deflection      Moment         Shear ");
  r.Write_Line(us ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
  r.Write_Line("------------  ------------  ------------  ------------");
  for (int m = 1; m <= count; ++m) {
    // In US units the table turns the length from inches to feet (600 gives 50), while the plot
    // records below keep inches.
    Write_Number(us ? res.Trial_Length[m] / 12.0 : res.Trial_Length[m], 11);
    Write_Number(res.Trial_Head_Deflection[m], 14);
    Write_Number(res.Trial_Max_Moment[m], 14);
    Write_Number(res.Trial_Max_Shear[m], 14);
    End_Report_Line();
  }
  Plot_Record().Int(count).Label("Line 11a: Num. points on Ytop vs. pile length curve for load case " + Fmt_I(k, 0));
  const std::string_view label = Unit_Variant(Run_Options.IUNITS,
                                              "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
                                              "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
  for (int m = 1; m <= count; ++m)
    Plot_Record()
        .Real(res.Trial_Length[m])
        .Real(res.Trial_Head_Deflection[m])
        .Real(res.Trial_Max_Moment[m])
        .Real(res.Trial_Max_Shear[m])
        .Label(label);
}

}  // namespace

void Run_Pile_Length_Study(int k) {
  // A case number outside 1..kMaxLoadCases returns before anything is borrowed or written.
  if (k < 1 || k > kMaxLoadCases) return;
  const Borrowed_State borrowed;
  const double l0 = borrowed.Pile_Length();
  auto& res = Length_Study_Results;
  // Raised for the study only; the borrowed state puts the user's count back.
  Load_Cases.i_Num_Load_Cases = kMaxLengthTrials;
  // Every trial is solved in full whatever the report options; the user's
  // option comes back with the borrowed state.
  Run_Options.b_PrintSummaryOnly = 0;
  // Reset first and stored again at each acceptance, so a return on an error leaves the count of
  // trials accepted in this study.
  res.i_Num_Length_Trials[k] = 0;
  const double step = kStepFraction * l0;
  int count = 0;

  // Trial c has length L0 - (c - 1) 0.05 L0: with L0 = 100 and the ground surface at 0, the
  // lengths run 100, 95, ..., 5, and the 21st trial, of length 0, stops the loop, if
  // kMaxLengthTrials allows that many.
  for (int c = 1; c <= kMaxLengthTrials; ++c) {
    // Each trial starts from zero deflection, zero tip shear and cleared maxima, not from the
    // previous trial's solution.
    Pile_Nodes.WNode.fill(0.0);
    Pile_Nodes.YNode.fill(0.0);
    const double trial_length = l0 - (c - 1) * step;
    Pile_Solution.TipShear = 0.0;
    Clear_Node_Force_Maxima();
    // Every later trial is shorter still. The lengths are multiples of the
    // step: round-off must not drop a trial that lies exactly at the limit.
    if (trial_length < Soil_Layers.GroundSurfaceDepth + step - kRoundOff * l0) break;
    Pile_Sections.PileLength = trial_length;
    Lateral_Solution_Params params = Length_Study_Params(k, trial_length);
    params.progress_line =
        "Computing lateral response of pile for load case number " + Fmt_I(k, 0) + ", trial length " + Fmt_I(c, 0);
    const Lateral_Result result = Solve_Lateral_Response(params);
    // On an error the study ends without its report block; the destructor still restores the
    // borrowed values.
    if (result.outcome == Lateral_Outcome::Error || Error_Set()) return;
    // Excessive deflection or no convergence ends the study with the trials
    // recorded so far.
    if (result.outcome != Lateral_Outcome::Converged) break;
    // A converged trial counts only with the head deflection within the limit and dYmax below the
    // tolerance; a trial that fails this is skipped and the next, shorter one is still tried.
    if (std::fabs(Pile_Nodes.YNode[1]) <= Run_Options.MaxDeflectionLimit &&
        Pile_Solution.dYmax < Run_Options.ConvergenceTolerance) {
      ++count;
      res.i_Num_Length_Trials[k] = count;
      Record_Trial(count);
    }
  }
  // Written whether or not any trial was accepted.
  Write_Study_Report(k, count);
}

}  // namespace nelvo
