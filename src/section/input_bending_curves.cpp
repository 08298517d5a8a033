// Tables of type-13 sections from their input moment-EI curves. The input is in
// pounds and inch-pounds (US) or kN and kN-m (SI); the tables hold kips and
// kip-in in US runs like every other section's.
#include "section/input_bending_curves.h"

#include <algorithm>
#include <array>
#include <string>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// One input curve with its optional leading point at zero moment.
struct Working_Curve {
  std::array<double, kMaxCurvePoints + 2> moment{};
  std::array<double, kMaxCurvePoints + 2> ei{};
  int points = 0;
};

// Refines curve k of section s into MEI_Tables; returns the point count.
int Refine_Curve(int s, int k, bool us) {
  const Pile_Section& sec = Pile_Sections.Section[s];
  auto& tab = MEI_Tables;
  const double scale = us ? 1000.0 : 1.0;
  const int n = std::clamp(sec.i_Num_User_Points[k], 0, kMaxUserPoints);

  // A curve that does not start at zero moment starts from the origin with the
  // stiffness of its first point.
  Working_Curve w;
  const bool leading = n >= 1 && sec.User_Moment[k][1] != 0.0;
  if (leading) {
    w.points = 1;
    w.moment[1] = 0.0;
    w.ei[1] = sec.User_EI[k][1] / scale;
  }
  for (int p = 1; p <= n; ++p) {
    ++w.points;
    w.moment[w.points] = sec.User_Moment[k][p] / scale;
    w.ei[w.points] = sec.User_EI[k][p] / scale;
  }
  const int intervals = w.points - 1;
  const int m = intervals > 0 ? (kMaxCurvePoints - n) / intervals : 0;

  auto& mt = tab.Moment_Table[s][k];
  auto& et = tab.EI_Table[s][k];
  int c = 0;
  if (m >= 1) {
    for (int j = 1; j <= intervals; ++j) {
      const double dm = (w.moment[j + 1] - w.moment[j]) / m;
      const double de = (w.ei[j + 1] - w.ei[j]) / m;
      ++c;
      mt[c] = w.moment[j];
      et[c] = w.ei[j];
      for (int step = 1; step < m; ++step) {
        ++c;
        mt[c] = mt[c - 1] + dm;
        et[c] = et[c - 1] + de;
      }
    }
    ++c;
    mt[c] = w.moment[w.points];
    et[c] = w.ei[w.points];
  } else {
    // Too many points to refine: the input points themselves.
    const int first = leading ? 2 : 1;
    for (int p = first; p <= w.points; ++p) {
      ++c;
      mt[c] = w.moment[p];
      et[c] = w.ei[p];
    }
  }
  for (int i = 1; i <= c; ++i) tab.Curvature_Table[s][k][i] = et[i] != 0.0 ? mt[i] / et[i] : 0.0;
  tab.i_Num_MEI_Points[s][k] = c;
  return c;
}

}  // namespace

void Write_Input_MEI_Tables(int s) {
  const Pile_Section& sec = Pile_Sections.Section[s];
  auto& tab = MEI_Tables;
  const bool us = Run_Options.IUNITS == 1;
  const int curves = std::clamp(sec.i_Num_User_Thrusts, 0, kMaxUserThrusts);

  if (s == 1) Plot_Record().Int(curves).Label("Line 3b : Number of axial thrusts for input M-EI section");
  Thrust_List.i_Num_Thrusts = curves;

  std::array<double, kMaxThrustCurves + 1> max_moment{};
  for (int k = 1; k <= curves; ++k) {
    Thrust_List[k] = us ? sec.User_Thrust[k] / 1000.0 : sec.User_Thrust[k];
    const int c = Refine_Curve(s, k, us);
    if (k == 1) {
      Out_File& r = Report_File();
      Line(r).A("Moment-Curvature properties for Section ").I(s, 0).A(" were determined from input nonlinear ").end();
      r.Write_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
      r.Write_Line("interpolation along and in between curves using curvature and axial thrust values. ");
      r.Blank_Lines(1);
    }
    double mmax = c >= 1 ? tab.Moment_Table[s][k][1] : 0.0;
    for (int i = 2; i <= c; ++i) mmax = std::max(mmax, tab.Moment_Table[s][k][i]);
    max_moment[k] = mmax;
    tab.Mn_Table[s][k] = us ? 1000.0 * mmax : mmax;
    // Each curve keeps its own thrust, so that later sections' thrust lists
    // never relabel it.
    tab.Curve_Thrust[s][k] = Thrust_List[k];
  }
  tab.i_Num_Section_Curves[s] = curves;

  const std::string s_text = Fmt_I(s, 0);
  for (int k = 1; k <= curves; ++k) {
    const int c = tab.i_Num_MEI_Points[s][k];
    Plot_Record().Int(c).Gap10().Real(Thrust_List[k]).Real(max_moment[k]).Label(
        std::string(us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                         "(in-kips), Section "
                       : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                         "(kN-m), Section ") +
        s_text);
    const std::string prefix = us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                                  : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
    for (int i = 1; i <= c; ++i) {
      Plot_Record()
          .Real(tab.Moment_Table[s][k][i])
          .Real(tab.EI_Table[s][k][i])
          .Real(tab.Curvature_Table[s][k][i])
          .Label(prefix + s_text + ", AxLd#=" + Fmt_I(k, 0) + ", CurvPnt#=" + Fmt_I(i, 0));
    }
  }
}

}  // namespace nelvo
