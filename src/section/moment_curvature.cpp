// Moment-curvature curves of a section analysed by slices, one per axial
// thrust, and their hand-over to the rest of the engine: MEI_Tables, the run's
// thrust list, the moment-curvature files, the plot records and the report.
// Working units: kips, inches, ksi (US runs); kN, metres, kPa (SI runs).
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "section/capacity_summary.h"
#include "section/mphi_report.h"
#include "section/section_integration.h"
#include "section/slices.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

constexpr int kPipeComposition = 9;
// Nominal capacity at the compression-edge strain of concrete crushing (ACI 318).
constexpr double kCrushingStrain = 0.003;
// A curve of a concrete section ends at this compression-edge strain.
constexpr double kStopStrain = 0.0038;
// Tension-controlled bar strain (ACI 318).
constexpr double kTensionControlledStrain = -0.005;

bool US_Run() { return Run_Options.IUNITS == i_Units_USCS; }

// Base curvature step: 1.25e-6 rad/in, divided by the diameter in 24 in units
// (rounded, at least 1); the SI step is the same per metre.
double Base_Curvature_Step(double d0) {
  if (US_Run()) return 1.25e-6 / static_cast<double>(std::max(1L, std::lround(d0 / 24.0)));
  return 4.9212598425196856e-5 / static_cast<double>(std::max(1L, std::lround(d0 / 0.0254 / 24.0)));
}

// Curvature step before point i (2..150): doubled at point 40, four times that
// at 80, six times that at 120.
double Step_Factor(int i) {
  if (i >= 120) return 48.0;
  if (i >= 80) return 8.0;
  if (i >= 40) return 2.0;
  return 1.0;
}

// Pipe constants in working units (the section keeps psi or kPa).
struct Pipe_Constants {
  double fy = 0.0, e = 0.0, area = 0.0, radius = 0.0;
};

Pipe_Constants Pipe() {
  const auto& w = Section_Work;
  Pipe_Constants p;
  const double scale = US_Run() ? 1000.0 : 1.0;
  p.fy = w.PipeFy / scale;
  p.e = w.PipeE / scale;
  p.area = w.PipeArea;
  p.radius = w.PipeRadius;
  return p;
}

// Pipe curvature step: 1/80 of the curvature at 1.7 times the yield strain
// less the axial strain of the thrust.
double Pipe_Curvature_Step(const Pipe_Constants& p, double thrust) {
  return ((1.7 * p.fy / p.e - thrust / (p.area * p.e)) / p.radius) / 80.0;
}

void Write_Thrust_Error(int n, const std::string& problem, std::string_view label1, double value1,
                        std::string_view label2, double value2) {
  Out_File& r = Report_File();
  const std::string& force = Section_Work.SecLblForce;
  r.Blank_Lines(2);
  Line(r).A("**** Runtime Error No. ").I(n, 0).A(" ****").end();
  r.Blank_Lines(1);
  r.Write_Line(problem);
  Line(r).A(label1).F(value1, 15, 3).X(1).A(force, 8).end();
  Line(r).A(label2).F(value2, 15, 3).X(1).A(force, 8).end();
  r.Blank_Lines(1);
  r.Write_Line("Solution: Change the properties of the section to increase the axial structural capacity.");
  r.Blank_Lines(1);
  Record_Error_Code(Runtime_Error_Code(n), 200 + n);
}

// The thrusts of a full analysis must lie within the axial capacities. False
// when one does not (the error is recorded).
bool Check_Thrusts(int curves, bool lrfd) {
  const auto& w = Section_Work;
  const auto& mc = MC_Work;
  for (int k = 1; k <= curves; ++k) {
    const double p = mc.MC_Thrusts[k];
    const std::string number = Fmt_I(k, 0);
    if (p > w.Pn_Axial) {
      if (lrfd)
        Write_Thrust_Error(26,
                           "Problem:  The axial thrust loading for LRFD load case no. " + number +
                               " exceeds the nominal axial compression capacity.",
                           "          Factored axial thrust loading      = ", p,
                           "          Nominal axial compression capacity = ", w.Pn_Axial);
      else
        Write_Thrust_Error(24,
                           "Problem:  The axial thrust load for load case no. " + number +
                               " exceeds the axial structural capacity in compression.",
                           "          Axial thrust load                  = ", p,
                           "          Nominal axial compressive capacity = ", w.Pn_Axial);
      return false;
    }
    if (p < w.Nt_Tension) {
      if (lrfd)
        Write_Thrust_Error(27,
                           "Problem:  The axial thrust load for LRFD load case no. " + number +
                               " exceeds the nominal axial tension capacity.",
                           "          Factored axial thrust load     = ", p,
                           "          Nominal axial tensile capacity = ", w.Nt_Tension);
      else
        Write_Thrust_Error(25,
                           "Problem:  The axial thrust load for load case no. " + number +
                               " exceeds the axial structural capacity in tension.",
                           "          Axial thrust load              = ", p,
                           "          Nominal axial tensile capacity = ", w.Nt_Tension);
      return false;
    }
  }
  return true;
}

// The thrusts the curves are built for, with their report lines and the Line 3
// record of section 1. Returns the number of curves, or -1 after an error.
int Select_Thrusts() {
  auto& mc = MC_Work;
  const auto& w = Section_Work;
  Out_File& r = Report_File();
  const bool first_section = Run_State.i_Section == 1;
  int curves = std::clamp(mc.i_Num_MC_Thrusts, 0, kMaxMCThrusts);

  if (Run_Options.i_Analysis_Type == i_EI_Only_Analysis) {
    // Only thrusts strictly within the axial capacities can be carried.
    int kept = 0;
    for (int k = 1; k <= curves; ++k) {
      const double p = mc.MC_Thrusts[k];
      if (w.Nt_Tension < p && p < w.Pn_Axial) mc.MC_Thrusts[++kept] = p;
    }
    for (int k = kept + 1; k <= kMaxMCThrusts; ++k) mc.MC_Thrusts[k] = 0.0;
    if (kept != curves) {
      r.Blank_Lines(1);
      r.Write_Line("The following computations were performed only for the axial thrust values in the valid range.");
    }
    curves = kept;
    mc.i_Num_MC_Thrusts = kept;
    Thrust_List.i_Num_Thrusts = kept;
    r.Blank_Lines(2);
    r.Write_Line("Input Axial Thrust Forces:");
    r.Write_Line("--------------------------");
    r.Blank_Lines(1);
    Line(r).A("Number of Axial Thrust Force Values Determined from Input Data = ").I(curves, 0).end();
    r.Blank_Lines(1);
    if (first_section) Plot_Record().Int(curves).Label("Line 3d : Number of axial thrusts for EI-only computations");
    return curves;
  }

  const bool lrfd = Run_Options.b_UseLRFD != 0;
  if (!Check_Thrusts(curves, lrfd)) return -1;
  r.Blank_Lines(2);
  Line(r)
      .A(lrfd ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
              : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ")
      .I(curves, 0)
      .end();
  r.Blank_Lines(1);
  // The curves are always built for the run's thrust list, which an LRFD run
  // fills with the distinct factored thrusts.
  if (first_section)
    Plot_Record().Int(Thrust_List.i_Num_Thrusts).Label(lrfd ? "Line 3c : Number of axial thrusts for LRFD analyses"
                                                            : "Line 3a : Number of axial thrusts for conventional analysis");
  return curves;
}

void Write_Thrust_Table(int curves) {
  Out_File& r = Report_File();
  r.Write_Line("   Number     Axial Thrust Force");
  Line(r).T(20).A(Trimmed(Section_Work.SecLblForce)).end();
  r.Write_Line("   ------     ------------------");
  for (int k = 1; k <= curves; ++k) Line(r).I(k, 7).X(9).F(MC_Work.MC_Thrusts[k], 12, 3).end();
}

// The value held after passing slices first..last in order, starting from
// the first, where a later slice takes over when `replaces(held, value)`.
// The slices are passed as four runs side by side, which are then met in the
// same way and order; a run after the first starts from `never`, a value that
// never takes over. As a value that does not take over leaves everything as
// it was, the same slice wins as in one pass.
template <typename Replaces>
double Held_Over(const Slice_Array& stress, int first, int last, double never, Replaces replaces) {
  double held = stress[first];
  const int q = (last - first + 1) / 4;
  if (q < 2) {
    for (int j = first + 1; j <= last; ++j)
      if (replaces(held, stress[j])) held = stress[j];
    return held;
  }
  const int b1 = first + q, b2 = first + 2 * q, b3 = first + 3 * q;
  double h1 = never, h2 = never, h3 = never;
  for (int j = 0; j < q; ++j) {
    // j = 0 meets the first slice with itself, which never takes over.
    if (replaces(held, stress[first + j])) held = stress[first + j];
    if (replaces(h1, stress[b1 + j])) h1 = stress[b1 + j];
    if (replaces(h2, stress[b2 + j])) h2 = stress[b2 + j];
    if (replaces(h3, stress[b3 + j])) h3 = stress[b3 + j];
  }
  for (int j = b3 + q; j <= last; ++j)
    if (replaces(h3, stress[j])) h3 = stress[j];
  for (const double h : {h1, h2, h3})
    if (replaces(held, h)) held = h;
  return held;
}

// Largest magnitude over slices first..last; a later slice replaces the held
// value only when strictly larger in magnitude.
double Extreme_Stress(const Slice_Array& stress, int first, int last) {
  return Held_Over(stress, first, last, 0.0,
                   [](double held, double value) { return std::fabs(value) > std::fabs(held); });
}

// Largest (most compressive) stress over slices first..last: the concrete
// column reports the compression the concrete reaches, not a tensile stress
// of larger magnitude before cracking.
double Largest_Stress(const Slice_Array& stress, int first, int last) {
  // std::max(held, value) keeps held unless held < value.
  return Held_Over(stress, first, last, -std::numeric_limits<double>::infinity(),
                   [](double held, double value) { return held < value; });
}

void Record_Point_Extremes(int i, int k, double phi) {
  auto& mc = MC_Work;
  const auto& w = Section_Work;
  const auto& st = Slice_State;
  const auto& sm = Slice_Model;
  const int n = std::clamp(w.i_Num_Slices, 1, kMaxSlices);
  const int comp = w.i_Composition;
  if (comp != kPipeComposition) {
    mc.MC_Max_Conc_Stress[i][k] = Largest_Stress(st.ConcStress, 1, n);
    mc.MC_Max_Steel_Stress[i][k] = Extreme_Stress(st.BarStress, 1, n);
  }
  if (comp == 6 || comp == 7 || comp == kPipeComposition) mc.MC_Max_Casing_Stress[i][k] = Extreme_Stress(st.CasingStress, 1, n);
  // The core steel has stresses only in the slices the core touches.
  if (comp == 7) {
    const int first = std::clamp(sm.CoreTopSlice, 1, n);
    const int last = std::clamp(sm.CoreBotSlice, first, n);
    mc.MC_Max_Core_Stress[i][k] = Extreme_Stress(st.CoreStress, first, last);
  }
  if (comp == 3 && w.i_Steel_Law == 2) {
    const double c = mc.MC_NA_Depth[i][k];
    const double half = sm.LoadDirDepth / 2.0;
    const int bars = std::clamp(w.i_Num_Bars, 0, kMaxBars);
    double least = 0.0;
    for (int j = 1; j <= bars; ++j) {
      const double strain = (c - (half - sm.TBarY[j])) * phi;
      if (j == 1 || strain < least) least = strain;
    }
    mc.MC_Min_Bar_Strain[i][k] = least;
  }
}

// Nominal capacity of curve k at the compression-edge strain 0.003, linear in
// that strain between the two points that bracket it.
void Find_Nominal_Capacity(int k, bool pipe) {
  auto& mc = MC_Work;
  const int n = mc.MC_Num_Points[k];
  const auto t = [k](int i) { return mc.MC_Top_Strain[i][k]; };
  const auto m = [k](int i) { return mc.MC_Moment[i][k]; };
  if (pipe) {
    mc.MC_Mn[k] = m(n);
    mc.MC_Strain_At_Mn[k] = t(n);
    return;
  }
  if (n < 2) {
    // A curve that ends at its first point has no second point to look at.
    mc.MC_Mn[k] = m(1);
    mc.MC_Strain_At_Mn[k] = t(1);
    if (t(1) < kCrushingStrain && mc.MC_Thrusts[k] > 0.0) Record_Warning(-355);
    return;
  }
  int j = 1;
  while (t(j + 1) < kCrushingStrain && j + 1 < n) ++j;
  if (t(j + 1) > kCrushingStrain && m(j + 1) > 0.0) {
    mc.MC_Mn[k] = m(j) + (m(j + 1) - m(j)) * (kCrushingStrain - t(j)) / (t(j + 1) - t(j));
    mc.MC_Strain_At_Mn[k] = kCrushingStrain;
  } else {
    mc.MC_Mn[k] = m(j);
    mc.MC_Strain_At_Mn[k] = t(j);
    if (mc.MC_Thrusts[k] > 0.0) Record_Warning(-355);
  }
}

void Write_Too_Many_Points_Warning(int k) {
  Out_File& r = Report_File();
  r.Blank_Lines(1);
  Line(r).A("Warning: ").I(kMaxMCPoints, 0).A(" values were calculated for moment-curvature for axial thrust ").I(k, 0)
      .A(".").end();
  r.Blank_Lines(1);
  r.Write_Line("This usually indicates that the pile is too weak or is under-reinforced,");
  r.Write_Line("where all reinforcing steel has yielded.");
  r.Write_Line("The input data should be examined and the amount of steel reinforcement ");
  r.Write_Line("should be increased if necessary.");
  r.Blank_Lines(1);
  Record_Warning(-305);
}

// One curve. False when an error ends the section.
bool Compute_Curve(int k, double& s0, const Pipe_Constants& pipe_c, MPhi_Cell_Texts& texts) {
  auto& mc = MC_Work;
  auto& w = Section_Work;
  auto& st = Slice_State;
  const bool pipe = w.i_Composition == kPipeComposition;
  const double p = mc.MC_Thrusts[k];
  mc.i_MC_Thrust = k;

  if (k >= 2 && p != mc.MC_Thrusts[k - 1]) {
    // A new thrust restores the prestress strains; the slice model built for
    // the section stands.
    Initialize_Section_Strains(w.i_Cover_Concrete_Law);
    if (Error_Set()) return false;
  }
  if (pipe) s0 = Pipe_Curvature_Step(pipe_c, p);

  mc.b_MC_Stop = 0;
  st.b_Steel_Yielded = 0;
  if (!pipe && p < 0.0 && p < w.P_Cracking) {
    // A tension beyond the cracking load cracks the section before it bends.
    mc.b_Precracked = -1;
    st.b_Concrete_Cracked = -1;
    if (w.AsTotal > 0.0) w.Steel_Init_Strain = p / w.AsTotal / w.SecEs;
    if (w.AsPrestress > 0.0) w.Steel_Init_Strain = p / w.AsPrestress / w.SecEs;
  } else {
    mc.b_Precracked = 0;
    st.b_Concrete_Cracked = 0;
  }
  const double D = Slice_Model.LoadDirDepth;
  st.NA_Previous = D / 2.0;
  Write_MPhi_Table_Heading(1);

  const bool bar_circle = w.i_Composition == 3 && w.i_Steel_Law == 2;
  // The slice model stays as it is for the whole curve.
  Axial_Force_Evaluator force;
  double phi = 0.0;
  int i = 0;
  do {
    ++i;
    mc.i_MC_Point = i;
    phi = i == 1 ? s0 : phi + Step_Factor(i) * s0;
    mc.MC_Curvature[i][k] = phi;
    Find_Neutral_Axis(k, force);
    if (Error_Set()) return false;
    Record_Point_Extremes(i, k, phi);
    Compute_Section_Moment(k);

    mc.MC_Flag_C[i][k] = st.b_Concrete_Cracked != 0 ? 'C' : ' ';
    mc.MC_Flag_YZ[i][k] = st.b_Steel_Yielded != 0 ? 'Y' : ' ';
    mc.MC_Flag_T[i][k] = (bar_circle && mc.MC_Min_Bar_Strain[i][k] < kTensionControlledStrain &&
                          mc.MC_Top_Strain[i][k] >= kCrushingStrain)
                             ? 'T'
                             : ' ';

    if (pipe) {
      const double edge = std::max(std::fabs(mc.MC_Top_Strain[i][k]), std::fabs(mc.MC_Bottom_Strain[i][k]));
      mc.b_MC_Stop = edge >= 5.0 * pipe_c.fy / pipe_c.e - p / (pipe_c.area * pipe_c.e) ? -1 : 0;
    } else {
      mc.b_MC_Stop = mc.MC_Top_Strain[i][k] >= kStopStrain ? -1 : 0;
      // A prestressed section whose compression zone has become shallow is spent.
      if (w.i_Steel_Law >= 3 && mc.MC_NA_Depth[i][k] < 0.1 * D) {
        mc.b_MC_Stop = -1;
        mc.MC_Flag_YZ[i][k] = 'Z';
      }
    }
    if (mc.MC_Moment[i][k] <= 0.0) mc.b_MC_Stop = -1;
  } while (mc.b_MC_Stop == 0 && i < kMaxMCPoints);
  mc.MC_Num_Points[k] = i;

  Find_Nominal_Capacity(k, pipe);

  if (Run_Options.b_PrintSummaryOnly == 0) {
    Write_MPhi_Table_Rows(k, texts);
    if (!pipe && i == kMaxMCPoints && p >= 0.0) Write_Too_Many_Points_Warning(k);
  }
  return true;
}

// The moment-curvature file of curve k, named by entry (s - 1) N + k of the
// list of names. False when it cannot be opened (the error is recorded).
bool Open_MEI_File(int s, int k, int curves) {
  const int entry = (s - 1) * curves + k;
  if (entry < 1 || entry > Run_State.i_Num_MEI_File_Names) {
    Line(Message_File())
        .A("The moment-curvature file of pile section ")
        .I(s, 0)
        .A(", axial thrust ")
        .I(k, 0)
        .A(" was not written: it would take name ")
        .I(entry, 0)
        .A(" of M_vs_EI_report_names.txt, which holds ")
        .I(Run_State.i_Num_MEI_File_Names, 0)
        .A(" names.")
        .end();
    return true;
  }
  const std::string name = Trimmed(Run_State.MEI_File_Names[entry]);
  if (!name.empty() && MEI_Curve_File().Open(name, '.')) return true;
  Report_Runtime_Error(60,
                       "The moment-curvature file \"" + name + "\" (name " + Fmt_I(entry, 0) +
                           " of M_vs_EI_report_names.txt, pile section " + Fmt_I(s, 0) + ", axial thrust " +
                           Fmt_I(k, 0) + ") cannot be opened for writing.",
                       "Give a name of a file that can be created or replaced in M_vs_EI_report_names.txt, "
                       "or make the file or its directory writable.");
  return false;
}

// Tables, files and plot records of every curve of section s.
bool Hand_Over_Curves(int s, int curves) {
  const auto& mc = MC_Work;
  auto& tab = MEI_Tables;
  const bool us = US_Run();
  const double scale = us ? 1000.0 : 1.0;
  const std::string s_text = Fmt_I(s, 0);
  for (int k = 1; k <= curves; ++k) {
    const int n = mc.MC_Num_Points[k];
    tab.i_Num_MEI_Points[s][k] = n;
    Thrust_List[k] = mc.MC_Thrusts[k];
    tab.Mn_Table[s][k] = scale * mc.MC_Mn[k];
    // Each curve keeps its own thrust, whatever later sections do to the list.
    tab.Curve_Thrust[s][k] = mc.MC_Thrusts[k];

    if (!Open_MEI_File(s, k, curves)) return false;
    Out_File& file = MEI_Curve_File();
    const std::string k_text = Fmt_I(k, 0);
    Plot_Record().Int(n).Gap10().Real(mc.MC_Thrusts[k]).Real(mc.MC_Mn[k]).Label(
        std::string(us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                         "Section "
                       : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                         "Section ") +
        s_text + ", Thrust " + k_text);
    const std::string prefix = std::string(us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                                                "Sect#="
                                              : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                                                "Sect#=") +
                               s_text + ", AxLd#=" + k_text + ", CurvPnt#=";
    for (int i = 1; i <= n; ++i) {
      const double m = mc.MC_Moment[i][k];
      const double ei = mc.MC_EI[i][k];
      const double phi = mc.MC_Curvature[i][k];
      tab.Moment_Table[s][k][i] = m;
      tab.EI_Table[s][k][i] = ei;
      tab.Curvature_Table[s][k][i] = phi;
      Plot_Record().Real(m).Real(ei).Real(phi).Label(prefix + Fmt_I(i, 0));
      if (file.Is_Open()) {
        const double m_file = scale * m;
        const bool bad = std::isnan(m_file) || std::isnan(phi);
        file.Write_Line(Fmt_ES(bad ? 0.0 : m_file, 15, 8) + Fmt_ES(bad ? 0.0 : phi, 15, 8));
      }
    }
    file.Close();
  }
  tab.i_Num_Section_Curves[s] = curves;
  return true;
}

}  // namespace

void Compute_Moment_Curvature(int /*mode*/) {
  auto& w = Section_Work;
  const int s = std::clamp(Run_State.i_Section, 1, kMaxSections);
  Pile_Section& sec = Pile_Sections.Section[s];
  const bool pipe = w.i_Composition == kPipeComposition;
  const Pipe_Constants pipe_c = Pipe();
  double s0 = Base_Curvature_Step(sec.SectionDiameter);
  // Until its curves exist the section has none for the lateral solution.
  MEI_Tables.i_Num_Section_Curves[s] = 0;

  Initialize_EI_Vars(w.SecAngle * w.pi / 180.0, w.i_Cover_Concrete_Law, w.i_Core_Concrete_Law);
  if (Error_Set()) return;
  // The prestress routine has just computed the capacities of a prestressed section.
  if (w.i_Steel_Law >= 3) sec.Axial_Capacity = US_Run() ? 1000.0 * w.Pn_Axial : w.Pn_Axial;
  if (!pipe) Write_Concrete_Properties();

  const int curves = Select_Thrusts();
  if (curves < 0) return;
  Write_Thrust_Table(curves);
  Write_Run_Message_Notes(1);

  if (pipe && curves >= 1) s0 = Pipe_Curvature_Step(pipe_c, MC_Work.MC_Thrusts[1]);
  MPhi_Cell_Texts texts;
  for (int k = 1; k <= curves; ++k)
    if (!Compute_Curve(k, s0, pipe_c, texts)) return;

  if (!Hand_Over_Curves(s, curves)) return;
  Write_Moment_Capacity_Summary();
  Report_File().Blank_Lines(2);
}

}  // namespace nelvo
