// Nominal and factored moment capacity summary of a section. Values are in the
// working units of the section analysis (kips and kip-in, or kN and kN-m).
#include "section/capacity_summary.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/mei_tables.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Writes the moment-capacity summary of one section to the report. Write_Moment_Capacity_Summary
// caps the section number and the curve count, writes the banner, then picks the steel-pipe table
// (composition 9) or the concrete tables. The concrete branch also lists factored values for three
// resistance factors. For each factored moment it looks up the bending stiffness with
// Interpolate_Curve_Table on the MC_Work moment and EI columns. Every value comes from MC_Work and
// the MEI point counts, so the section's curves must be computed before this is called.
void Write_Lines(std::initializer_list<std::string_view> lines) {
  for (auto l : lines) Report_File().Write_Line(l);
}

void Steel_Pipe_Summary(int curves) {
  const auto& mc = MC_Work;
  Out_File& r = Report_File();
  Write_Lines({"                                            Nominal    ",
               "Load               Axial                    Moment     ",
               " No.              Thrust                   Capacity    "});
  r.Write_Line(Run_Options.IUNITS == 1 ? "                   kips                     in-kips    "
                                       : "                    kN                       kN-m      ");
  r.Write_Line("----         ----------------          ----------------");
  for (int k = 1; k <= curves; ++k) {
    // This row mixes Line-built and helper-written cells: open() leaves the line unfinished, so
    // Write_Blanks and Write_Number append to it, and End_Report_Line closes it.
    Line(r).I(k, 3).open();
    Write_Blanks(10);
    Write_Number(mc.MC_Thrusts[k], 16);
    Write_Blanks(10);
    Write_Number(mc.MC_Mn[k], 16);
    End_Report_Line();
  }
  r.Blank_Lines(1);
  Write_Lines({"Note that the values in the above table are not factored by a strength",
               "reduction factor for LRFD."});
  r.Blank_Lines(1);
  Write_Lines({"The value of the strength reduction factor depends on the provisions of the ",
               "LRFD code being followed."});
  r.Blank_Lines(1);
  Write_Lines({"The above values should be multiplied by the appropriate strength reduction ",
               "factor to compute ultimate moment capacity according to the LRFD structural ",
               "design standard being followed."});
  r.Blank_Lines(2);
}

void Concrete_Summary(int s, int curves) {
  const auto& mc = MC_Work;
  const auto& w = Section_Work;
  Out_File& r = Report_File();
  Write_Lines({"Moment values interpolated at maximum compressive strain = 0.003",
               "or maximum developed moment if pile fails at smaller strains."});
  r.Blank_Lines(1);
  r.Write_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
  // The unit line takes its force label from the section and its moment label from the run, both
  // trimmed, at tab columns 20 and 41.
  Line(r).A("  No.").T(20).A(Trimmed(w.SecLblForce)).T(41).A(Trimmed(Unit_Labels.UnitLblMoment8)).T(62).A("Strain").end();
  r.Write_Line(" ----         ----------------     ------------------     ------------");
  for (int k = 1; k <= curves; ++k)
    Line(r).I(k, 4).F(mc.MC_Thrusts[k], 22, 3).F(mc.MC_Mn[k], 22, 3).F(mc.MC_Strain_At_Mn[k], 21, 8).end();

  r.Blank_Lines(1);
  Write_Lines({"Note that the values of moment capacity in the table above are not ",
               "factored by a strength reduction factor (phi-factor)."});
  r.Blank_Lines(1);
  Write_Lines({"In ACI 318, the value of the strength reduction factor depends on whether ",
               "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70)."});
  r.Blank_Lines(1);
  Write_Lines({"The above values should be multiplied by the appropriate strength reduction ",
               "factor to compute ultimate moment capacity according to ACI 318, Section ",
               "9.3.2.2 or the value required by the design standard being followed."});
  r.Blank_Lines(1);

  Write_Lines({"The following table presents factored moment capacities and corresponding ",
               "bending stiffnesses computed for common resistance factor values used for ",
               "reinforced concrete sections."});
  r.Blank_Lines(1);
  Write_Lines({"Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
               "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "});
  r.Write_Line(Run_Options.IUNITS == 1 ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                                       : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
  r.Write_Line("-----  ------------  ------------  ------------  ------------  ------------");
  // Each factor gets its own block over all curves. Factored thrust and moment are phi times the
  // nominal values: phi = 0.70 and Mn = 1000 give Mu = 700.
  constexpr double kPhi[3] = {0.65, 0.70, 0.75};
  for (int f = 0; f < 3; ++f) {
    const double phi = kPhi[f];
    for (int k = 1; k <= curves; ++k) {
      const double mu = phi * mc.MC_Mn[k];
      // The EI at the factored moment comes from curve k's moment-EI table, using the point count
      // stored for that section and curve.
      const double ei_u = Interpolate_Curve_Table(k, mu, mc.MC_Moment, mc.MC_EI, MEI_Tables.i_Num_MEI_Points[s][k]);
      Line(r).I(k, 4).T(11).F(phi, 5, 2).open();
      Write_Blanks(6);
      Write_Number(mc.MC_Mn[k], 12);
      Write_Blanks(2);
      Write_Number(phi * mc.MC_Thrusts[k], 12);
      Write_Blanks(2);
      Write_Number(mu, 12);
      Write_Blanks(2);
      Write_Number(ei_u, 12);
      End_Report_Line();
    }
    // A blank line separates the factor blocks but does not follow the last one.
    if (f < 2) r.Write_Line(" ");
  }
}

}  // namespace

double Interpolate_Curve_Table(int k, double x, const MC_Table<double>& X, const MC_Table<double>& Y, int n) {
  // Curves outside 1..kMaxMCThrusts give 0, and the point count is capped at the table size.
  if (k < 1 || k > kMaxMCThrusts) return 0.0;
  n = std::min(n, kMaxMCPoints);
  if (n < 1) return 0.0;
  if (n == 1) return Y[1][k];
  int j = 1;
  while (x > X[j + 1][k] && j + 2 <= n) ++j;
  // In the example above, x = 250 moves j to 2, which ends on the last segment, so the result is 6
  // without interpolating.
  if (j + 1 == n) return Y[n][k];
  const double dx = X[j + 1][k] - X[j][k];
  if (dx == 0.0) return Y[j][k];
  return Y[j][k] + (x - X[j][k]) * (Y[j + 1][k] - Y[j][k]) / dx;
}

void Write_Moment_Capacity_Summary() {
  // Section numbers and curve counts out of range are capped; zero curves writes the headings with
  // no rows.
  const int s = std::clamp(Run_State.i_Section, 1, kMaxSections);
  const int curves = std::clamp(MC_Work.i_Num_MC_Thrusts, 0, kMaxMCThrusts);
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  r.Write_Line(std::string(80, '-'));
  Line(r).X(3).A("Summary of Results for Nominal (Unfactored) Moment Capacity for Section ").I(s, 0).end();
  r.Write_Line(std::string(80, '-'));
  r.Blank_Lines(1);
  if (Section_Work.i_Composition == 9)
    Steel_Pipe_Summary(curves);
  else
    Concrete_Summary(s, curves);
}

}  // namespace nelvo
