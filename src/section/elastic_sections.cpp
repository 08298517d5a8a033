// Tables, plot records and node capacities of elastic and elastic-plastic
// sections. Curves are held in kip units in US runs (moments in kip-in, EI in
// kip-in^2), in kN and metres in SI runs; Mn_Table in lb-in or kN-m.
#include "section/elastic_sections.h"

#include <algorithm>
#include <cmath>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// Builds the moment, EI and curvature tables of elastic and elastic-plastic pile sections, one
// curve per axial thrust, and writes them as plot records. For each section the tables are filled
// first. Record_Section_Thrusts then stores the thrusts and the curve count. For US runs Mn_Table
// is rescaled while the plot records are written, so the records must follow the tables. The
// elastic-plastic path also derives moment and shear capacities at the pile nodes inside the
// section and logs them to the message file. Both paths read Thrust_List and Pile_Sections; the
// elastic-plastic path also writes Pile_Nodes.
constexpr double kPiOver64 = 3.141592653589793 / 64.0;
// Every curve has 150 points, and Write_Point_Records writes exactly this many.
constexpr int kPoints = 150;

bool US_Run() { return Run_Options.IUNITS == 1; }

// Magnitudes below about 1e-98 become exactly zero.
double Drop_Tiny(double m) { return std::fabs(m) < 9.9999e-99 ? 0.0 : m; }

// The thrust count is held to 0..kMaxThrustCurves, which bounds every curve loop.
int Curve_Count() { return std::clamp(Thrust_List.i_Num_Thrusts, 0, kMaxThrustCurves); }

// Every curve of the section carries the thrust it was built for.
void Record_Section_Thrusts(int s, int curves) {
  for (int k = 1; k <= curves; ++k) MEI_Tables.Curve_Thrust[s][k] = Thrust_List[k];
  MEI_Tables.i_Num_Section_Curves[s] = curves;
}

// Writes one plot record per point of curve k: moment, EI and curvature, then a label built from
// the prefix, the section number, the thrust number, point_name and the point number.
void Write_Point_Records(int s, int k, std::string_view prefix, std::string_view point_name) {
  const auto& tab = MEI_Tables;
  for (int j = 1; j <= kPoints; ++j) {
    Plot_Record()
        .Real(tab.Moment_Table[s][k][j])
        .Real(tab.EI_Table[s][k][j])
        .Real(tab.Curvature_Table[s][k][j])
        .Label(std::string(prefix) + "Sect#=" + Fmt_I(s, 0) + ", AxLd#=" + Fmt_I(k, 0) + std::string(point_name) + Fmt_I(j, 0));
  }
}

// A straight line over the section from (x_top, top) to (x_bottom, bottom).
struct Section_Line {
  double slope = 0.0;
  double bottom = 0.0;
  double x_bottom = 0.0;
  // At x = x_bottom it returns `bottom`, and it changes by `slope` per unit of depth from there; a
  // section of zero length gets slope 0, so its line is constant.
  double At(double x) const { return bottom + (x - x_bottom) * slope; }
};

Section_Line Line_Over(const Pile_Section& sec, double top, double bottom) {
  Section_Line l;
  l.slope = sec.SectionLength != 0.0 ? (bottom - top) / sec.SectionLength : 0.0;
  l.bottom = bottom;
  l.x_bottom = sec.SectionBottomDepth;
  return l;
}

}  // namespace

void Write_Elastic_MEI_Records(int s) {
  const Pile_Section& sec = Pile_Sections.Section[s];
  auto& tab = MEI_Tables;
  const int curves = Curve_Count();
  // EI is taken at the top of the section only, so every point has the same EI and the moment
  // grows linearly with curvature.
  const double ei_top = sec.ElasticModulus * sec.InertiaTop;
  // US tables are held in kip units, so values in lb-in and lb-in^2 are divided by 1000.
  const double scale = US_Run() ? 1000.0 : 1.0;
  for (int k = 1; k <= curves; ++k) {
    for (int j = 1; j <= kPoints; ++j) {
      // Curvatures run 10, 20, ..., 1500; the moment at point 150 becomes Mn.
      const double phi = 10.0 * j;
      tab.Curvature_Table[s][k][j] = phi;
      tab.EI_Table[s][k][j] = ei_top / scale;
      tab.Moment_Table[s][k][j] = Drop_Tiny(phi * ei_top) / scale;
    }
    tab.i_Num_MEI_Points[s][k] = kPoints;
    tab.Mn_Table[s][k] = tab.Moment_Table[s][k][kPoints];
  }
  Record_Section_Thrusts(s, curves);

  // The record with the thrust count is written once, with the first section.
  if (s == 1)
    Plot_Record().Int(Thrust_List.i_Num_Thrusts).Label("Line 3e : Number of axial thrusts for elastic section");
  for (int k = 1; k <= curves; ++k) {
    const double m150 = tab.Moment_Table[s][k][kPoints];
    if (US_Run()) {
      // Mn_Table goes back to lb-in here, 1000 times the kip-in table value, while the plot record
      // shows the kip-in value.
      tab.Mn_Table[s][k] = 1000.0 * m150;
      Plot_Record().Int(kPoints).Gap10().Real(Thrust_List[k]).Real(m150).Label(
          "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear "
          "EI pile at top of section");
      Write_Point_Records(s, k, "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for ",
                          ", CurvPnt#=");
    } else {
      Plot_Record().Int(kPoints).Gap10().Real(Thrust_List[k]).Real(tab.Mn_Table[s][k]).Label(
          "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI "
          "pile at top of section");
      Write_Point_Records(s, k, "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for ",
                          ", CurvPnt#=");
    }
  }
  Report_File().Write_Line("Moment-curvature properties were derived from elastic section properties");
  Report_File().Blank_Lines(2);
}

void Compute_Elastic_Plastic_Section(int s) {
  const Pile_Section& sec = Pile_Sections.Section[s];
  auto& nodes = Pile_Nodes;
  auto& tab = MEI_Tables;
  Line(Message_File()).A("Start of computing elastic-plastic stiffness and moment capacity of Section ").I(s, 0).end();

  const double e = sec.ElasticModulus;
  const double mp_top = sec.MomentCapTop;
  const double ei_top = e * sec.InertiaTop;
  // The curve divides by the capacity and by E I: both must be positive.
  if (!(mp_top > 0.0) || !(ei_top > 0.0)) {
    Report_Input_Error(36,
                       "Pile section " + Fmt_I(s, 0) +
                           " (elastic section with moment capacity) has a moment capacity at its top, or a "
                           "product of elastic modulus and moment of inertia at its top, that is not greater "
                           "than zero.",
                       "Enter a positive moment capacity, elastic modulus and moment of inertia for the section.");
    return;
  }

  // Half-dimension c and dimension d by shape; H-piles have none.
  const int shape = sec.i_Elastic_Shape;
  double c_top = 0.0, c_bot = 0.0, d_top = 0.0, d_bot = 0.0;
  // Rectangles use depth as d, and round shapes use width; other shapes keep d and c at 0, which
  // makes yield_stress 0.
  if (shape == i_Shape_Rectangular) {
    d_top = sec.DepthTop;
    d_bot = sec.DepthBottom;
  } else if (shape == i_Shape_Circular || shape == i_Shape_Pipe || shape == i_Shape_Embedded_Pole) {
    d_top = sec.WidthTop;
    d_bot = sec.WidthBottom;
  }
  c_top = d_top / 2.0;
  c_bot = d_bot / 2.0;
  const double yield_stress = (c_top != 0.0 && sec.InertiaTop != 0.0) ? mp_top * c_top / sec.InertiaTop : 0.0;

  const Section_Line ei_line = Line_Over(sec, ei_top, e * sec.InertiaBottom);
  const Section_Line cap_line = Line_Over(sec, mp_top, sec.MomentCapBottom);
  const Section_Line c_line = Line_Over(sec, c_top, c_bot);
  const Section_Line d_line = Line_Over(sec, d_top, d_bot);
  const Section_Line w_line = Line_Over(sec, sec.WidthTop, sec.WidthBottom);
  const Section_Line t_line = Line_Over(sec, sec.DepthTop, sec.DepthBottom);
  // An untapered section uses the top shear capacity at both ends, which gives a constant line.
  const Section_Line v_line =
      Line_Over(sec, sec.Shear_Capacity, sec.b_Tapered != 0 ? sec.ShearCapBottom : sec.Shear_Capacity);

  // The node range is capped; nodes outside (SectionTopDepth, SectionBottomDepth] are skipped and
  // not logged.
  const int first = std::clamp(nodes.i_TopNodeInSection[s], 1, kNodeRoom);
  const int last = std::clamp(nodes.i_BottomNodeInSection[s], 0, kNodeRoom);
  for (int i = first; i <= last; ++i) {
    const double x = nodes.XNode[i];
    double ei_at = 0.0;
    // Node 1 always takes the top values, whether or not its depth lies inside the section.
    if (i == 1) {
      nodes.MomentCapNode[1] = mp_top;
      nodes.ShearCapNode[1] = sec.Shear_Capacity;
      ei_at = ei_top;
    } else if (sec.SectionTopDepth < x && x <= sec.SectionBottomDepth) {
      nodes.ShearCapNode[i] = v_line.At(x);
      double cap = cap_line.At(x);
      const double c = c_line.At(x);
      const double d = d_line.At(x);
      switch (shape) {
        case i_Shape_Rectangular:
          // For a rectangle I = w d^3 / 12. The formula is used only when width or depth varies;
          // otherwise the top capacity is kept.
          cap = (w_line.slope != 0.0 || d_line.slope != 0.0) ? yield_stress * w_line.At(x) * d * d * d / 12.0 / c
                                                             : mp_top;
          break;
        case i_Shape_Circular:
          // For a solid circle I = pi d^4 / 64.
          cap = (d_line.slope != 0.0 || c_line.slope != 0.0) ? yield_stress * kPiOver64 * d * d * d * d / c : mp_top;
          break;
        case i_Shape_Pipe: {
          // The inner diameter is d less twice the wall thickness, which is read from the depth
          // line.
          const double di = d - 2.0 * t_line.At(x);
          cap = (d_line.slope != 0.0 || t_line.slope != 0.0)
                    ? yield_stress * kPiOver64 * (d * d * d * d - di * di * di * di) / c
                    : mp_top;
          break;
        }
        case i_Shape_Embedded_Pole:
          cap = d_line.slope != 0.0 ? yield_stress * kPiOver64 * d * d * d * d / c : mp_top;
          break;
        case i_Shape_H_Strong:
        case i_Shape_H_Weak:
          cap = mp_top;
          break;
        // Shapes not listed keep the capacity interpolated linearly between MomentCapTop and
        // MomentCapBottom.
        default:
          break;
      }
      nodes.MomentCapNode[i] = cap;
      ei_at = ei_line.At(x);
    } else {
      continue;
    }
    Line(Message_File())
        .A("Node ")
        .I(i, 3)
        .A("   Mom. Cap. = ")
        .F(nodes.MomentCapNode[i], 15, 1)
        .A("   EI = ")
        .ES(ei_at, 15, 6)
        .end();
  }

  const int curves = Curve_Count();
  const double scale = US_Run() ? 1000.0 : 1.0;
  // step is 1/100 of the yield curvature mp_top / ei_top, so point 100 reaches exactly mp_top:
  // mp_top = 1000 and ei_top = 1e6 give step 1e-5 and curvature 1e-3 at j = 100.
  const double step = mp_top / ei_top / 100.0;
  for (int k = 1; k <= curves; ++k) {
    for (int j = 1; j <= 100; ++j) {
      const double phi = j * step;
      tab.Curvature_Table[s][k][j] = phi;
      tab.EI_Table[s][k][j] = ei_top / scale;
      tab.Moment_Table[s][k][j] = Drop_Tiny(phi * ei_top) / scale;
    }
    for (int j = 101; j <= kPoints; ++j) {
      const int m = j - 100;
      // Points 101 to 150 add 20 steps of curvature each while the moment rises by only 2e-8
      // mp_top per point, so no two points share a moment. In the example, j = 150 gives curvature
      // 0.011, moment 1000.001 and EI of about 90909.
      const double phi = 100.0 * step + 20.0 * m * step;
      const double moment = (1.0 + 2e-8 * m) * mp_top;
      tab.Curvature_Table[s][k][j] = phi;
      tab.Moment_Table[s][k][j] = moment / scale;
      tab.EI_Table[s][k][j] = moment / phi / scale;
    }
    tab.Mn_Table[s][k] = tab.Moment_Table[s][k][kPoints];
    tab.i_Num_MEI_Points[s][k] = kPoints;
  }
  Record_Section_Thrusts(s, curves);

  if (s == 1)
    Plot_Record().Int(Thrust_List.i_Num_Thrusts).Label("Line 3f : Number of axial thrusts for elastic-plastic section");
  for (int k = 1; k <= curves; ++k) {
    if (US_Run()) {
      // As in the elastic case, the US Mn_Table goes back to lb-in, and the record divides it back
      // to kip-in.
      tab.Mn_Table[s][k] = 1000.0 * tab.Mn_Table[s][k];
      Plot_Record().Int(kPoints).Gap10().Real(Thrust_List[k]).Real(tab.Mn_Table[s][k] / 1000.0).Label(
          "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section");
      Write_Point_Records(s, k, "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for ",
                          ", Pnt#=");
    } else {
      Plot_Record().Int(kPoints).Gap10().Real(Thrust_List[k]).Real(tab.Mn_Table[s][k]).Label(
          "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section");
      Write_Point_Records(s, k, "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for ", ", Pnt#=");
    }
  }
  Report_File().Write_Line("Moment-curvature properties were derived from elastic-plastic section properties");
  Report_File().Blank_Lines(2);
  Line(Message_File()).A("Completed computing elastic-plastic stiffness of Section ").I(s, 0).end();
}

}  // namespace nelvo
