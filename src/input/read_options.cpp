// OPTIONS: the run's unit system, analysis type, iteration controls and the
// switches of the optional analyses, inputs and report variants. Each option is
// a line of its own matched exactly; some take a value from the next line.
// Lines that match no option are ignored.
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/read_input.h"
#include "input/section_readers.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/input_controls.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

constexpr std::string_view kSection = "OPTIONS";
constexpr int kTrue = -1;
constexpr int kFalse = 0;
constexpr double kMetresPerInch = 0.0254;

// The kept lengths follow the unit system of the input: a length this input
// did not give is the kept one, converted when the unit system changed. A
// length the input gave, in any of its OPTIONS sections, is in the input's
// own unit system and is used as given.
void Settle_Length_Options() {
  Run_Options_Table& o = Run_Options;
  if (o.i_Length_Option_Units != o.IUNITS) {
    const double factor = o.IUNITS == i_Units_SI ? kMetresPerInch : 1.0 / kMetresPerInch;
    if (!Run_State.b_Tolerance_Given) o.ConvergenceTolerance *= factor;
    if (!Run_State.b_Deflection_Limit_Given) o.MaxDeflectionLimit *= factor;
  }
  o.i_Length_Option_Units = o.IUNITS;
}

void Write_Messages_Then_Report(std::initializer_list<std::string_view> lines) {
  for (auto l : lines) Message_File().Write_Line(l);
  for (auto l : lines) Report_File().Write_Line(l);
}

// Next line: NumberPileIncrements (integer, 40 to 500). A rejected value is not
// kept, so a later call that omits the option cannot inherit it unchecked.
void Option_Pile_Increments() {
  int n = 0;
  if (!Read_Values({kSection, "number of pile increments"}, n)) return;
  if (n < 40) {
    Write_Messages_Then_Report({"**** Input Data Error No. 55 ****", "",
                                "Problem:  The number of pile increments is less than 40.", "",
                                "Solution: Increase the number of pile increments to more than 40, "
                                "preferably more than 100 increments."});
    Record_Error_Code("INP00055", 155);
    return;
  }
  if (n > 500) {
    Write_Messages_Then_Report({"**** Input Data Error No. 56 ****", "",
                                "Problem:  The number of pile increments is more than 500.", "",
                                "Solution: Limit the number of pile increments to 500 or less."});
    Record_Error_Code("INP00056", 156);
    return;
  }
  Run_Options.NumberPileIncrements = n;
}

// Next line: IterationsLimit (integer, 30 to 1000).
void Option_Iterations_Limit() {
  int n = 0;
  if (!Read_Values({kSection, "iterations limit"}, n)) return;
  if (n < 30 || n > 1000) {
    Out_File& report = Report_File();
    report.Write_Line("***** Input Data Error No. 81 *****");
    report.Blank_Lines(1);
    report.Write_Line("Problem: Input value for iterations limit = " + Fmt_I(n, 0) +
                      (n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions"));
    report.Write_Line("Solution:  Correct input value to be between 30 and 1000 iterations.");
    report.Blank_Lines(2);
    Record_Error_Code("INP00081", 181);
    return;
  }
  Run_Options.IterationsLimit = n;
}

// Next line: MaxDeflectionLimit (real, > 0; in / m).
void Option_Deflection_Limit() {
  double x = 0.0;
  if (!Read_Values({kSection, "maximum deflection limit"}, x)) return;
  if (x <= 0.0) {
    Write_Report_And_Messages(
        {"", "**** Input Data Error No. 75 ****", "",
         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
         "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""});
    Record_Error_Code("INP00075", 175);
    return;
  }
  Run_Options.MaxDeflectionLimit = x;
  Run_State.b_Deflection_Limit_Given = true;
}

void Tolerance_Error(int n, std::string_view problem, std::string_view advice) {
  const std::string heading = "**** Input Data Error No. " + Fmt_I(n, 0) + " ****";
  Write_Messages_Then_Report({"", heading, "", problem, advice, ""});
  Record_Error_Code(Input_Error_Code(n), 100 + n);
}

// Next line: ConvergenceTolerance (real; in / m), checked against the bounds of
// the unit system already chosen. The lower bounds lie far below the figures the
// messages quote, as the messages have always read.
void Option_Convergence_Tolerance() {
  double x = 0.0;
  if (!Read_Values({kSection, "convergence tolerance"}, x)) return;
  if (Run_Options.IUNITS == i_Units_USCS) {
    if (x < 1.0e-20) {
      Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                      "The recommended value for convergence tolerance is 0.00001 inches.");
      return;
    }
    if (x > 0.1) {
      Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                      "The recommended value for convergence tolerance is 0.00001 inches.");
      return;
    }
  } else if (Run_Options.IUNITS == i_Units_SI) {
    if (x < 2.54e-22) {
      Tolerance_Error(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                      "The recommended value for convergence tolerance is 2.54E-7 meters.");
      return;
    }
    if (x > 0.00254) {
      Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                      "The recommended value for convergence tolerance is 2.54E-7 meters.");
      return;
    }
  }
  Run_Options.ConvergenceTolerance = x;
  Run_State.b_Tolerance_Given = true;
}

// The number of cycles belongs to the call that gives it: a static call, or
// one without a Loading line, runs with one cycle.
void Option_Static() {
  Run_Options.b_CyclicLoading = kFalse;
  Run_Options.NumCycles = 1.0;
}

void Option_Cyclic() {
  double n = 0.0;
  if (!Read_Values({kSection, "number of load cycles"}, n)) return;
  Run_Options.b_CyclicLoading = kTrue;
  Run_Options.NumCycles = n;
}

void Option_Summary_Only_No() {
  int inc = 0;
  if (!Read_Values({kSection, "print increment"}, inc)) return;
  Run_Options.b_PrintSummaryOnly = kFalse;
  Run_Options.b_PrintMPhiDetails = kTrue;
  Run_Options.i_PrintIncrement = inc;
}

// The design code of the interaction option: "AASHTO", "ACI318" or "Eurocode2"
// as the first value of the next line, a word cut to 11 characters. The switch
// is stored only with a design code it accepts: a later call that omits the
// option keeps the last valid value.
void Option_Interaction_Yes(const std::string& option_line) {
  Free_Format_Read r({kSection, "design code of the interaction option"});
  std::string code;
  if (!r.Next_Word(code, 11)) return;
  if (code == "AASHTO" || code == "ACI318" || code == "Eurocode2") {
    Run_Options.b_ComputeInteraction = kTrue;
    return;
  }
  Report_File().Write_Line("INPUT ERROR - Unrecognized command for interaction code option");
  Write_Unrecognized_Line_Block(option_line);
  Record_Error_Code("INP00099", 199);
}

struct Option_Entry {
  std::string_view text;
  void (*apply)();
};

// In the order they are compared; the first match applies.
constexpr Option_Entry kOptions[] = {
    {"Units USCS", [] { Run_Options.IUNITS = i_Units_USCS; }},
    {"Units SI", [] { Run_Options.IUNITS = i_Units_SI; }},
    {"UseLRFD YES", [] { Run_Options.b_UseLRFD = kTrue; }},
    {"UseLRFD NO", [] { Run_Options.b_UseLRFD = kFalse; }},
    {"ComputeEIOnly YES", [] { Run_Options.i_Analysis_Type = i_EI_Only_Analysis; }},
    {"ComputeEIOnly NO", [] { Run_Options.i_Analysis_Type = i_Full_Analysis; }},
    {"Loading STATIC", Option_Static},
    {"Loading CYCLIC", Option_Cyclic},
    {"UsePYModifiers YES", [] { Run_Options.b_UsePYModifiers = kTrue; PY_Modifiers.i_Num_PY_Modifiers = 1; }},
    {"UsePYModifiers NO", [] { Run_Options.b_UsePYModifiers = kFalse; PY_Modifiers.i_Num_PY_Modifiers = 0; }},
    {"UseTipShear YES", [] { Run_Options.b_UseTipShear = kTrue; }},
    {"UseTipShear NO", [] { Run_Options.b_UseTipShear = kFalse; }},
    {"UseDistributedLoading ONE", [] { Run_Options.b_DistLoadOne = kTrue; Run_Options.b_DistLoadAll = kFalse; }},
    {"UseDistributedLoading ALL", [] { Run_Options.b_DistLoadOne = kFalse; Run_Options.b_DistLoadAll = kTrue; }},
    {"UseDistributedLoading NO", [] { Run_Options.b_DistLoadOne = kFalse; Run_Options.b_DistLoadAll = kFalse; }},
    {"UseSoilMovement ONE", [] { Run_Options.b_SoilMoveOne = kTrue; Run_Options.b_SoilMoveAll = kFalse; }},
    {"UseSoilMovement ALL", [] { Run_Options.b_SoilMoveOne = kFalse; Run_Options.b_SoilMoveAll = kTrue; }},
    {"UseSoilMovement NO", [] { Run_Options.b_SoilMoveOne = kFalse; Run_Options.b_SoilMoveAll = kFalse; }},
    {"ComputeKmatrix YES", [] { Run_Options.b_ComputeKmatrix = kTrue; }},
    {"ComputeKmatrix NO", [] { Run_Options.b_ComputeKmatrix = kFalse; }},
    {"ComputePushover YES", [] { Run_Options.b_ComputePushover = kTrue; }},
    {"ComputePushover NO", [] { Run_Options.b_ComputePushover = kFalse; }},
    {"ComputePileBuckling YES", [] { Run_Options.b_ComputePileBuckling = kTrue; }},
    {"ComputePileBuckling NO", [] { Run_Options.b_ComputePileBuckling = kFalse; }},
    {"NumberPileIncrements", Option_Pile_Increments},
    {"IterationsLimit", Option_Iterations_Limit},
    {"MaxDeflectionLimit", Option_Deflection_Limit},
    {"ConvergenceTolerance", Option_Convergence_Tolerance},
    {"PrintPYCurves YES", [] { Run_Options.b_PrintPYCurves = 1; }},
    {"PrintPYCurves NO", [] { Run_Options.b_PrintPYCurves = 0; }},
    {"PrintSummaryOnly YES", [] { Run_Options.b_PrintSummaryOnly = kTrue; Run_Options.b_PrintMPhiDetails = kFalse; }},
    {"PrintSummaryOnly NO", Option_Summary_Only_No},
    {"PrintNarrowReport YES", [] { Run_Options.b_PrintNarrowReport = kTrue; }},
    {"PrintNarrowReport NO", [] { Run_Options.b_PrintNarrowReport = kFalse; }},
    // Accepted for older input files; the shear capacity is always used when given.
    {"ComputeShearCapacity YES", [] {}},
    {"ComputeShearCapacity NO", [] {}},
    {"ComputeInteraction YES", nullptr},  // reads the design code: handled in Read_Options
    {"ComputeInteraction NO", [] { Run_Options.b_ComputeInteraction = kFalse; }},
};

}  // namespace

void Read_Options() {
  // However the section ends (END OPTIONS, an error, the end of the file).
  struct Settle_On_Return {
    ~Settle_On_Return() { Settle_Length_Options(); }
  } settle;
  while (true) {
    std::string line;
    if (!Read_Text_Line({kSection, "an option line or END OPTIONS"}, line)) return;
    if (Line_Is(line, "END OPTIONS")) return;
    for (const Option_Entry& option : kOptions) {
      if (!Line_Is(line, option.text)) continue;
      if (option.apply == nullptr)
        Option_Interaction_Yes(line);
      else
        option.apply();
      break;
    }
    if (Error_Set()) return;
  }
}

}  // namespace nelvo
