// "Program Options and Settings" and the default of the convergence tolerance.
#include "report/echo_options.h"

#include "report/echo_lines.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Tolerance that replaces one not greater than 0: 1.0E-06 in, or the same
// length in metres.
constexpr double kDefaultToleranceInches = 1.0e-6;
// Used for every units code other than USCS (the else branch in Echo_Program_Options), so SI and
// any unknown code both get this metres value.
constexpr double kDefaultToleranceMetres = 2.54e-8;

// Writes the analysis controls, the loading type and one line per loading or analysis option. It
// only reads Run_Options, and it runs only for analyses that are not EI-only.
void Write_Analysis_Controls() {
  const Run_Options_Table& o = Run_Options;
  Out_File& r = Report_File();
  const std::string length = Trimmed(Unit_Labels.UnitLblLen);
  r.Write_Line("Analysis Control Options:");
  Echo_Integer_Line(" - Maximum number of iterations allowed", o.IterationsLimit);
  // The tolerance uses E format because a value such as 1.0E-06 written with four fixed decimals
  // would show as 0.0000. This line shows the tolerance as read, before Echo_Program_Options may
  // replace it.
  Line(r).A(" - Deflection tolerance for convergence").T(56).A("= ").ES(o.ConvergenceTolerance, 12, 4).X(1)
      .A(length).end();
  Line(r).A(" - Maximum allowable deflection").T(56).A("= ").F(o.MaxDeflectionLimit, 12, 4).X(1).A(length).end();
  Echo_Integer_Line(" - Number of pile increments", o.NumberPileIncrements);
  r.Blank_Lines(1);
  r.Write_Line("Loading Type and Number of Cycles of Loading:");
  // Only the cyclic branch writes the cycle count; the static branch writes a blank line in its
  // place.
  if (Is_Set(o.b_CyclicLoading)) {
    r.Write_Line(" - Cyclic loading specified");
    Line(r).A(" - Number of cycles of loading").T(56).A("= ").I(Truncated(o.NumCycles), 12).A(" cycles ").end();
  } else {
    r.Write_Line(" - Static loading specified");
    r.Blank_Lines(1);
  }

  r.Write_Line(Is_Set(o.b_UsePYModifiers) ? " - Analysis uses p-y modification factors for p-y curves"
                                          : " - Use of p-y modification factors for p-y curves not selected");
  // The one-load and multiple-load flags are tested separately, so both lines can appear. The "no
  // distributed loads" line appears only when neither flag is set. The soil-movement lines below
  // follow the same rule.
  if (Is_Set(o.b_DistLoadOne))
    r.Write_Line(" - Analysis includes loading by one distributed lateral load acting on pile");
  if (Is_Set(o.b_DistLoadAll))
    r.Write_Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
  if (!Is_Set(o.b_DistLoadOne) && !Is_Set(o.b_DistLoadAll)) r.Write_Line(" - No distributed lateral loads are entered");
  if (Is_Set(o.b_SoilMoveOne))
    r.Write_Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
  if (Is_Set(o.b_SoilMoveAll))
    r.Write_Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
  if (!Is_Set(o.b_SoilMoveOne) && !Is_Set(o.b_SoilMoveAll))
    r.Write_Line(" - Loading by lateral soil movements acting on pile not selected");
  r.Write_Line(Is_Set(o.b_UseTipShear) ? " - Analysis includes tip shear resistance for short pile or shaft"
                                       : " - Input of shear resistance at the pile tip not selected");
  r.Write_Line(Is_Set(o.b_ComputeKmatrix) ? " - Compute pile-head foundation stiffness matrix  "
                                          : " - Computation of pile-head foundation stiffness matrix not selected");
  r.Write_Line(Is_Set(o.b_ComputePushover) ? " - Compute push-over analysis of pile for specified deflections"
                                           : " - Push-over analysis of pile not selected");
  r.Write_Line(Is_Set(o.b_ComputePileBuckling) ? " - Compute buckling analysis of pile for specified loading"
                                               : " - Buckling analysis of pile not selected");
  r.Blank_Lines(1);
}

// A summary-only report leaves out the printing-increment line. The p-y line reads b_PrintPYCurves
// as a plain nonzero test; Echo_PY_Output_Depths sets that flag to 1 or 0.
void Write_Printing_Options() {
  const Run_Options_Table& o = Run_Options;
  Out_File& r = Report_File();
  if (Is_Set(o.b_PrintSummaryOnly)) {
    r.Write_Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
    r.Write_Line("   and maximum shear force in output report file.");
  } else {
    r.Write_Line(" - Values of pile-head deflection, bending moment, shear force, and ");
    r.Write_Line("   soil reaction are printed for full length of pile.");
    Line(r).A(" - Printing Increment (nodal spacing of output points)").T(56).A("= ").I(o.i_PrintIncrement, 0).end();
  }
  r.Write_Line(o.b_PrintPYCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                      : " - No p-y curves to be computed and reported for user-specified depths");
}

}  // namespace

// An EI-only analysis skips the analysis controls and the printing options. This is the only place
// in the file that writes to Run_Options: a non-positive tolerance is replaced after the echo, so
// the report shows the input value followed by the reset note.
void Echo_Program_Options() {
  Run_Options_Table& o = Run_Options;
  Out_File& r = Report_File();
  const bool ei_only = o.i_Analysis_Type == i_EI_Only_Analysis;
  Write_Centered_Heading("Program Options and Settings");
  r.Write_Line("Computational Options:");
  // The conventional-analysis line is suppressed both for LRFD and for EI-only runs. An LRFD run
  // that is also EI-only writes both the LRFD line and the EI-only line.
  if (!Is_Set(o.b_UseLRFD) && !ei_only) r.Write_Line(" - Use unfactored loads in computations (conventional analysis)");
  if (Is_Set(o.b_UseLRFD)) r.Write_Line(" - Use Load and Resistance Factors (LRFD) in computations");
  if (ei_only) r.Write_Line(" - Compute nonlinear bending properties of pile only");

  r.Write_Line("Engineering Units Used for Data Input and Computations:");
  // A units code that is neither USCS nor SI writes no units line and no blank line.
  if (o.IUNITS == i_Units_USCS) {
    r.Write_Line(" - US Customary System Units (pounds, feet, inches)");
    r.Blank_Lines(1);
  } else if (o.IUNITS == i_Units_SI) {
    r.Write_Line(" - International System Units (kilonewtons, meters, millimeters)");
    r.Blank_Lines(1);
  }

  if (!ei_only) Write_Analysis_Controls();

  r.Write_Line("Output Options:");
  // Only the first five characters are compared, so any separator text that starts with "COMMA"
  // selects the comma line. Anything shorter than five characters never matches.
  r.Write_Line(Run_State.DecimalSeparator.substr(0, 5) == "COMMA"
                   ? " - Output files use decimal commas to denote decimal symbols."
                   : " - Output files use decimal points to denote decimal symbols.");
  if (!ei_only) Write_Printing_Options();
  if (Is_Set(o.b_PrintNarrowReport)) {
    r.Write_Line(" - Print using narrow report formats");
    r.Write_Line("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    r.Write_Line(" - Print using wide report formats");
  }

  // The iterations need a positive tolerance; the line above showed the value
  // as read. (NaN is not greater than 0 either.)
  if (!(o.ConvergenceTolerance > 0.0)) {
    if (o.IUNITS == i_Units_USCS) {
      o.ConvergenceTolerance = kDefaultToleranceInches;
      r.Write_Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    } else {
      // Reached for SI and for any other units code, matching the choice made for
      // kDefaultToleranceMetres.
      o.ConvergenceTolerance = kDefaultToleranceMetres;
      r.Write_Line("(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)");
    }
    r.Blank_Lines(1);
  }
  r.Blank_Lines(2);
}

}  // namespace nelvo
