// The pile-head stiffness report: the four stiffness terms of every solved
// step pair, two tables on the report and the plot records Line 14 and Line 15.
#include "report/head_stiffness_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "report_io/files.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Each of the six cells takes 13 characters, matching the two blanks plus eleven dashes per column
// of the heading's rule line.
constexpr int kCellWidth = 13;

// Stiffness terms by step slot: K22 and K32 for the first half, K23 and K33
// for the second. A zero deflection or rotation gives a non-finite term, which
// the number writer prints as such.
struct Stiffness_Terms {
  // Slots are 1-based and entry 0 is unused. Value-initialisation leaves every slot that no loop
  // fills at zero.
  std::array<double, kDriverStepSlots + 1> K22{}, K32{}, K23{}, K33{};
};

// Picks the K[2,2]/K[3,2] heading when first_half is true and the K[2,3]/K[3,3] heading otherwise,
// with unit lines chosen by IUNITS.
void Write_Table_Heading(bool first_half) {
  Out_File& r = Report_File();
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  r.Blank_Lines(1);
  if (first_half)
    r.Write_Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  else
    r.Write_Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  r.Blank_Lines(1);
  if (first_half) {
    r.Write_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    r.Write_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    r.Write_Line(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                    : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
  } else {
    r.Write_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    r.Write_Line(us ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
                    : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    r.Write_Line(us ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
                    : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
  }
  r.Write_Line("  -----------  -----------  -----------  -----------  -----------  -----------");
}

// The deflection with its sign, the other values as magnitudes.
void Write_Row(int k, double force_term, double moment_term) {
  const auto& s = Head_Stiffness_Steps;
  Write_Number(s.KM_Top_Y[k], kCellWidth);
  Write_Number(std::fabs(s.KM_Top_Slope[k]), kCellWidth);
  Write_Number(std::fabs(s.KM_Top_V[k]), kCellWidth);
  Write_Number(std::fabs(s.KM_Top_M[k]), kCellWidth);
  Write_Number(force_term, kCellWidth);
  Write_Number(moment_term, kCellWidth);
  End_Report_Line();
}

}  // namespace

void Write_Pile_Head_Stiffness() {
  const auto& s = Head_Stiffness_Steps;
  const int method = Kmatrix_Control.i_KM_Method;
  // m is the number of steps in each half. A negative count clamps to 0, which prints both
  // headings with no rows.
  const int m = std::clamp(Kmatrix_Control.i_Num_KM_Points, 0, kMaxControlSteps);
  // Only solved steps are reported: the first half up to the last solved step,
  // the second half from m + 1 on, and a stiffness pair only when its rotation
  // step was solved.
  const int solved = std::clamp(s.i_KM_Steps_Solved, 0, 2 * m);
  const int first_rows = std::min(solved, m);
  const int second_rows = std::max(solved - m, 0);

  Stiffness_Terms t;
  for (int j = 1; j <= first_rows; ++j) {
    t.K22[j] = std::fabs(s.KM_Top_V[j] / s.KM_Top_Y[j]);
    t.K32[j] = std::fabs(s.KM_Top_M[j] / s.KM_Top_Y[j]);
  }
  // Second-half terms live in the upper slots, so K23 and K33 are never read below m + 1.
  for (int k = m + 1; k <= m + second_rows; ++k) {
    t.K23[k] = std::fabs(s.KM_Top_V[k] / s.KM_Top_Slope[k]);
    t.K33[k] = std::fabs(s.KM_Top_M[k] / s.KM_Top_Slope[k]);
  }

  Out_File& r = Report_File();
  r.Blank_Lines(2);
  r.Write_Line(std::string(80, '-'));
  r.Write_Line(std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values");
  r.Write_Line(std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  r.Write_Line(std::string(80, '-'));
  r.Blank_Lines(1);
  // Methods 1 and 2 share the Type 5 text and differ only in the basis line. Any other method
  // prints no basis.
  switch (method) {
    case 0:
      r.Write_Line("Computations are based on the pile-head loads defined in Load Case 1");
      r.Blank_Lines(2);
      r.Write_Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
      r.Write_Line("shear force and rotation (Type 2) pile-head condition. ");
      break;
    case 1:
    case 2:
      r.Write_Line(method == 1 ? "Computations are based on the maximum displacements computed in Load Case 1"
                               : "Computations are based on input pile-head deflection and rotation values.");
      r.Blank_Lines(2);
      r.Write_Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
      r.Write_Line("and rotation (Type 5) pile-head condition. ");
      break;
    default:
      break;
  }

  Plot_Record().Int(second_rows).Label("Line 14: Number of stiffness matrix K-values computed");
  for (int j = 1; j <= second_rows; ++j) {
    Plot_Record()
        .Real(std::fabs(s.KM_Top_V[j]))
        .Real(std::fabs(s.KM_Top_M[m + j]))
        .Real(t.K22[j])
        .Real(t.K23[m + j])
        .Real(t.K32[j])
        .Real(t.K33[m + j])
        .Real(std::fabs(s.KM_Top_Y[j]))
        .Real(std::fabs(s.KM_Top_Slope[m + j]))
        .Label_Direct("  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  }

  Write_Table_Heading(true);
  for (int j = 1; j <= first_rows; ++j) Write_Row(j, t.K22[j], t.K32[j]);

  // A method outside 0..2 leaves the second table without its basis note, although the table
  // itself is still written.
  if (method >= 0 && method <= 2) {
    r.Blank_Lines(1);
    r.Write_Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
    r.Write_Line(method == 0 ? "and moment (Type 4) pile-head condition. " : "and rotation (Type 5) pile-head condition. ");
  }
  Write_Table_Heading(false);
  for (int k = m + 1; k <= m + second_rows; ++k) Write_Row(k, t.K23[k], t.K33[k]);
  End_Report_Line();
}

}  // namespace nelvo
