// The OPTIONS section: every option line's effect, lines that are ignored, and
// the persistence of options between calls of LGO.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.h"
#include "input/input_test_support.h"
#include "report_io/format.h"
#include "tables/input_controls.h"
#include "tables/run_options.h"

namespace nelvo::test {
namespace {

using Options = Input_Test;

std::string Options_File(const std::string& lines) { return "NELVOP9\nOPTIONS\n" + lines + "END OPTIONS\nEND\n"; }

TEST_F(Options, EveryOptionOn) {
  const int status = Read(Options_File(
      "Units SI\nUseLRFD YES\nComputeEIOnly YES\nLoading CYCLIC\n25\nUsePYModifiers YES\nUseTipShear YES\n"
      "UseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\nComputePushover YES\n"
      "ComputePileBuckling YES\nNumberPileIncrements\n40\nIterationsLimit\n1000\nMaxDeflectionLimit\n2.54\n"
      "ConvergenceTolerance\n0.00254\nPrintPYCurves YES\nPrintSummaryOnly YES\nPrintNarrowReport YES\n"
      "ComputeShearCapacity YES\nComputeInteraction YES\nACI318\n"));
  ASSERT_EQ(status, 0);
  const Run_Options_Table& o = Run_Options;
  EXPECT_EQ(o.IUNITS, 2);
  EXPECT_EQ(o.b_UseLRFD, -1);
  EXPECT_EQ(o.i_Analysis_Type, 2);
  EXPECT_EQ(o.b_CyclicLoading, -1);
  EXPECT_EQ(o.NumCycles, 25.0);
  EXPECT_EQ(o.b_UsePYModifiers, -1);
  EXPECT_EQ(PY_Modifiers.i_Num_PY_Modifiers, 1);
  EXPECT_EQ(o.b_UseTipShear, -1);
  EXPECT_EQ(o.b_DistLoadOne, 0);
  EXPECT_EQ(o.b_DistLoadAll, -1);
  EXPECT_EQ(o.b_SoilMoveOne, -1);
  EXPECT_EQ(o.b_SoilMoveAll, 0);
  EXPECT_EQ(o.b_ComputeKmatrix, -1);
  EXPECT_EQ(o.b_ComputePushover, -1);
  EXPECT_EQ(o.b_ComputePileBuckling, -1);
  EXPECT_EQ(o.NumberPileIncrements, 40);
  EXPECT_EQ(o.IterationsLimit, 1000);
  EXPECT_EQ(o.MaxDeflectionLimit, 2.54);
  EXPECT_EQ(o.ConvergenceTolerance, 0.00254);  // the SI upper bound itself is accepted
  EXPECT_EQ(o.b_PrintPYCurves, 1);
  EXPECT_EQ(o.b_PrintSummaryOnly, -1);
  EXPECT_EQ(o.b_PrintMPhiDetails, 0);
  EXPECT_EQ(o.b_PrintNarrowReport, -1);
  EXPECT_EQ(o.b_ComputeInteraction, -1);
}

TEST_F(Options, EveryOptionOff) {
  Run_Options.b_PrintMPhiDetails = 0;
  const int status = Read(Options_File(
      "Units USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
      "UseDistributedLoading ONE\nUseSoilMovement ALL\nComputeKmatrix NO\nComputePushover NO\n"
      "ComputePileBuckling NO\nNumberPileIncrements\n500\nIterationsLimit\n30\nMaxDeflectionLimit\n100\n"
      "ConvergenceTolerance\n1.0e-15\nPrintPYCurves NO\nPrintSummaryOnly NO\n5\nPrintNarrowReport NO\n"
      "ComputeShearCapacity NO\nComputeInteraction NO\n"));
  ASSERT_EQ(status, 0);
  const Run_Options_Table& o = Run_Options;
  EXPECT_EQ(o.IUNITS, 1);
  EXPECT_EQ(o.b_UseLRFD, 0);
  EXPECT_EQ(o.i_Analysis_Type, 3);
  EXPECT_EQ(o.b_CyclicLoading, 0);
  EXPECT_EQ(o.b_UsePYModifiers, 0);
  EXPECT_EQ(PY_Modifiers.i_Num_PY_Modifiers, 0);
  EXPECT_EQ(o.b_DistLoadOne, -1);
  EXPECT_EQ(o.b_DistLoadAll, 0);
  EXPECT_EQ(o.b_SoilMoveOne, 0);
  EXPECT_EQ(o.b_SoilMoveAll, -1);
  EXPECT_EQ(o.NumberPileIncrements, 500);
  EXPECT_EQ(o.IterationsLimit, 30);
  EXPECT_EQ(o.ConvergenceTolerance, 1.0e-15);
  EXPECT_EQ(o.b_PrintPYCurves, 0);
  EXPECT_EQ(o.b_PrintSummaryOnly, 0);
  EXPECT_EQ(o.b_PrintMPhiDetails, -1);
  EXPECT_EQ(o.i_PrintIncrement, 5);
  EXPECT_EQ(o.b_ComputeInteraction, 0);
}

// Lines in other spacing or case, misspelt options and empty lines are ignored
// without a message; the last occurrence of an option wins.
TEST_F(Options, UnknownLinesIgnoredLastOccurrenceWins) {
  const int status = Read(Options_File("Units  SI\nUnits si\n\nUnit SI\n Units SI\nIterationsLimit\n50\n"
                                       "IterationsLimit\n60\n"));
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Run_Options.IUNITS, 1);
  EXPECT_EQ(Run_Options.IterationsLimit, 60);
}

// The tolerance is checked against the unit system set before it; "Units SI"
// after the tolerance leaves a US-sized tolerance unchecked against SI bounds.
TEST_F(Options, ToleranceCheckedAgainstEarlierUnits) {
  EXPECT_EQ(Read(Options_File("Units USCS\nConvergenceTolerance\n0.05\nUnits SI\n")), 0);
  EXPECT_EQ(Run_Options.ConvergenceTolerance, 0.05);
  Reset_Input_Tables();
  EXPECT_EQ(Read(Options_File("Units SI\nConvergenceTolerance\n0.05\n")), 168);
}

TEST_F(Options, DesignCodesOfTheInteractionOption) {
  for (const char* code : {"AASHTO", "ACI318", "Eurocode2", "Eurocode2 and more"}) {
    Reset_Input_Tables();
    EXPECT_EQ(Read(Options_File(std::string("ComputeInteraction YES\n") + code + "\n")), 0) << code;
    EXPECT_EQ(Run_Options.b_ComputeInteraction, -1);
  }
}

// Options persist between calls: an option the next input omits keeps its
// value, except the report variants and the loading, static with one cycle,
// reset per call. A value rejected by its check is not kept for the next call.
TEST_F(Options, PersistAcrossCalls) {
  Run(Options_File("Units SI\nComputeEIOnly YES\nUseTipShear YES\nLoading CYCLIC\n20\nNumberPileIncrements\n200\n"
                   "IterationsLimit\n300\nMaxDeflectionLimit\n2.0\nConvergenceTolerance\n0.000001\n"
                   "PrintSummaryOnly YES\nPrintNarrowReport YES\nUseDistributedLoading ALL\n"));
  EXPECT_EQ(Run_Options.b_CyclicLoading, -1);
  EXPECT_EQ(Run_Options.b_PrintSummaryOnly, -1);
  EXPECT_EQ(Run_Options.b_PrintMPhiDetails, 0);
  EXPECT_EQ(Run_Options.b_PrintNarrowReport, -1);

  Run(Options_File("UseLRFD NO\n"));
  const Run_Options_Table& o = Run_Options;
  EXPECT_EQ(o.IUNITS, 2);
  EXPECT_EQ(o.i_Analysis_Type, 2);
  EXPECT_EQ(o.b_UseTipShear, -1);
  EXPECT_EQ(o.NumCycles, 1.0);
  EXPECT_EQ(o.NumberPileIncrements, 200);
  EXPECT_EQ(o.IterationsLimit, 300);
  EXPECT_EQ(o.MaxDeflectionLimit, 2.0);
  EXPECT_EQ(o.ConvergenceTolerance, 0.000001);
  EXPECT_EQ(o.b_DistLoadAll, -1);
  EXPECT_EQ(o.b_CyclicLoading, 0);
  EXPECT_EQ(o.b_PrintSummaryOnly, 0);
  EXPECT_EQ(o.b_PrintMPhiDetails, -1);
  EXPECT_EQ(o.b_PrintNarrowReport, 0);

  EXPECT_EQ(Run(Options_File("NumberPileIncrements\n39\n")), 155);
  EXPECT_EQ(Run_Options.NumberPileIncrements, 200);
  EXPECT_EQ(Run(Options_File("IterationsLimit\n2000\n")), 181);
  EXPECT_EQ(Run_Options.IterationsLimit, 300);
  EXPECT_EQ(Run(Options_File("MaxDeflectionLimit\n0.0\n")), 175);
  EXPECT_EQ(Run_Options.MaxDeflectionLimit, 2.0);
  EXPECT_EQ(Run(Options_File("ConvergenceTolerance\n0.01\n")), 168);
  EXPECT_EQ(Run_Options.ConvergenceTolerance, 0.000001);
  EXPECT_EQ(Run(Options_File("ComputeInteraction YES\naci318\n")), 199);
  EXPECT_EQ(Run_Options.b_ComputeInteraction, 0);
}

std::string Example(const std::string& name) { return Read_File(std::string(NELVO_EXAMPLES) + "/" + name); }

// The text with its lines [first, last] (from 1) replaced by `replacement`.
std::string Replace_Lines(const std::string& text, int first, int last, const std::string& replacement) {
  std::istringstream in(text);
  std::string out, l;
  for (int n = 1; std::getline(in, l); ++n) {
    if (n == first) out += replacement;
    if (n < first || n > last) out += l + "\n";
  }
  return out;
}

// The value of an echo line of the analysis controls: "2.5400E-07 m".
std::string Echoed(const std::vector<std::string>& report, const std::string& label) {
  for (const std::string& l : report)
    if (l.rfind(label, 0) == 0) return Trimmed_Both(l.substr(l.find("= ") + 2));
  return "(no line " + label + ")";
}

// The report but for the lines of the date and the elapsed times.
std::vector<std::string> Without_Times(const std::vector<std::string>& report) {
  std::vector<std::string> out;
  for (const std::string& l : report)
    if (l.find("Date:") == std::string::npos && l.find("seconds") == std::string::npos) out.push_back(l);
  return out;
}

// The tolerance and the deflection limit are lengths: on a fresh engine an SI
// input that omits them runs with 1e-5 in and 100 in in metres, and a call in
// one unit system that omits them keeps the lengths of the last call in the
// other system, converted. A US run that gives the fresh values leaves the
// next SI run as it is on a fresh engine.
TEST_F(Options, LengthOptionsFollowTheUnitSystem) {
  constexpr char kTolerance[] = " - Deflection tolerance for convergence";
  constexpr char kLimit[] = " - Maximum allowable deflection";
  // Lines 25 to 28 of both examples are the tolerance and the deflection limit.
  const std::string si = Replace_Lines(Example("steel_pipe_si.nelvo"), 25, 28, "");
  const std::string us = Example("drilled_shaft_us.nelvo");
  const std::string us_given = Replace_Lines(us, 26, 28, "0.0001\nMaxDeflectionLimit\n50\n");
  const std::string us_omitted = Replace_Lines(us, 25, 28, "");

  ASSERT_EQ(Run(si), 0);
  EXPECT_EQ(Echoed(Report_Lines(), kTolerance), "2.5400E-07 m");
  EXPECT_EQ(Echoed(Report_Lines(), kLimit), "2.5400 m");
  const auto fresh_si = Without_Times(Report_Lines());

  ASSERT_EQ(Run(us_given), 0);
  EXPECT_EQ(Echoed(Report_Lines(), kTolerance), "1.0000E-04 in");
  EXPECT_EQ(Echoed(Report_Lines(), kLimit), "50.0000 in");
  ASSERT_EQ(Run(si), 0);
  EXPECT_EQ(Echoed(Report_Lines(), kTolerance), "2.5400E-06 m");
  EXPECT_EQ(Echoed(Report_Lines(), kLimit), "1.2700 m");
  ASSERT_EQ(Run(us_omitted), 0);
  EXPECT_EQ(Echoed(Report_Lines(), kTolerance), "1.0000E-04 in");
  EXPECT_EQ(Echoed(Report_Lines(), kLimit), "50.0000 in");

  ASSERT_EQ(Run(us), 0);
  ASSERT_EQ(Run(si), 0);
  EXPECT_EQ(Without_Times(Report_Lines()), fresh_si);
}

// A length given in the input is in the input's unit system whatever the order
// of the lines or OPTIONS sections: "Units SI" after the tolerance does not
// convert it; a length not given is the fresh one converted.
TEST_F(Options, GivenLengthIsInTheInputsUnits) {
  ASSERT_EQ(Read(Options_File("ConvergenceTolerance\n0.000001\nUnits SI\n")), 0);
  EXPECT_EQ(Run_Options.ConvergenceTolerance, 0.000001);
  EXPECT_DOUBLE_EQ(Run_Options.MaxDeflectionLimit, 2.54);

  for (const char* between : {"", "END OPTIONS\nOPTIONS\n"}) {
    ASSERT_EQ(Read(Options_File(std::string("ConvergenceTolerance\n0.0000025\nMaxDeflectionLimit\n2.5\n") +
                                between + "Units SI\n")),
              0)
        << between;
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 0.0000025) << between;
    EXPECT_EQ(Run_Options.MaxDeflectionLimit, 2.5) << between;
  }
}

// The loading is the input's own: the last Loading line holds, and a static
// one runs with one cycle whatever count a Loading CYCLIC line gave before it.
TEST_F(Options, StaticLoadingHasOneCycle) {
  ASSERT_EQ(Read(Options_File("Loading CYCLIC\n50\nLoading STATIC\n")), 0);
  EXPECT_EQ(Run_Options.b_CyclicLoading, 0);
  EXPECT_EQ(Run_Options.NumCycles, 1.0);
  ASSERT_EQ(Read(Options_File("Loading STATIC\nLoading CYCLIC\n50\n")), 0);
  EXPECT_EQ(Run_Options.b_CyclicLoading, -1);
  EXPECT_EQ(Run_Options.NumCycles, 50.0);
}

// An error stops the reading at once: later option lines and sections are not read.
TEST_F(Options, ErrorStopsReading) {
  EXPECT_EQ(Read("NELVOP9\nOPTIONS\nMaxDeflectionLimit\n-1\nUnits SI\nEND OPTIONS\nOPTIONS\nUnits SI\n"
                 "END OPTIONS\nEND\n"),
            175);
  EXPECT_EQ(Run_Options.IUNITS, 1);
}

}  // namespace
}  // namespace nelvo::test
