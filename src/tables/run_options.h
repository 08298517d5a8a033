// Run_Options: the options and control values of the OPTIONS section. They live
// for the life of the library: an input that omits an option keeps the previous
// call's value. The few that start every call afresh (at the values below) are
// listed in one place, Reset_Per_Call_State.
// Logical switches are integers, -1 true and 0 false, except b_PrintPYCurves (1/0).
#pragma once

namespace nelvo {

struct Run_Options_Table {
  // Values on a freshly loaded engine: US units, full analysis, 100 increments,
  // 100 iterations, 1e-5 in tolerance, 100 in deflection limit, one cycle.
  int IUNITS = 1;
  int i_Analysis_Type = 3;
  int IterationsLimit = 100;
  double ConvergenceTolerance = 1.0e-5;
  double MaxDeflectionLimit = 100.0;
  // The unit system (IUNITS) of the two lengths above: a call in the other
  // system that omits them gets the same lengths converted (1e-5 in and 100 in
  // are 2.54e-7 m and 2.54 m).
  int i_Length_Option_Units = 1;
  int NumberPileIncrements = 100;
  int b_CyclicLoading = 0;
  double NumCycles = 1.0;
  int b_UseLRFD = 0;
  int b_UsePYModifiers = 0;
  int b_DistLoadOne = 0;
  int b_DistLoadAll = 0;
  int b_SoilMoveOne = 0;
  int b_SoilMoveAll = 0;
  int b_UseTipShear = 0;
  int b_ComputeKmatrix = 0;
  int b_ComputePushover = 0;
  int b_ComputePileBuckling = 0;
  int b_ComputeInteraction = 0;
  int b_PrintSummaryOnly = 0;
  int b_PrintMPhiDetails = -1;
  int b_PrintNarrowReport = 0;
  int i_PrintIncrement = 1;
  int b_PrintPYCurves = 0;
  // Set from IUNITS after every read: 0 in US runs until the conversion, -1 in SI runs.
  int b_Units_Converted = 0;
};
extern Run_Options_Table Run_Options;

}  // namespace nelvo
