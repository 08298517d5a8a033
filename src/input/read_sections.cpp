// SECTIONS: the pile sections from the head down, their section-property
// profile and the pile length. SI dimensions are converted from millimetres to
// metres here; US values and all section lengths are stored as read (feet for
// lengths) and converted with the rest of the input after the echo.
#include "input/read_sections.h"

#include <string>

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/input_file.h"
#include "input/read_reinforcement.h"
#include "input/section_input.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

using namespace section_input;

constexpr double kPiOver4 = 0.7853981633974483;
constexpr double kPiOver64 = 0.04908738521234052;
constexpr double kMm4 = 1.0e12;     // mm^4 per m^4

// Section number n found where section k was expected.
void Report_Section_Out_Of_Order(int k, int n) {
  Out_File& r = Report_File();
  r.Write_Line("SECTION DATA OUT-OF-ORDER");
  r.Blank_Lines(1);
  Line(r).A("Expecting section number ").I(k, 0).A(", but section number ").I(n, 0).A(" was found").end();
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Blank_Lines(2);
    f->Write_Line("***** Input Error No. 99 *****");
    f->Blank_Lines(1);
    f->Write_Line("The input line was unrecognized or is out-of-order");
    f->Blank_Lines(2);
  }
  Record_Error_Code(Input_Error_Code(99), 199);
}

void Report_Type_Not_Analysed(int k, int code) {
  std::string problem = "Section " + Fmt_I(k, 0) + " on line " + Fmt_I(Input_Line_Number(), 0) +
                        " of the input data file has section type " + Fmt_I(code, 0) + ". ";
  if (code == i_Sec_Micropile)
    problem += "Micropile sections (type 14) cannot be analysed by this version of the program.";
  else
    problem += "The section types are 0 to 13, -3 and -13.";
  Report_Input_Error(35, problem, "Give the section one of the section types the program can analyse.");
}

bool Known_Type_Code(int code) { return (code >= 0 && code <= 14) || code == -3 || code == -13; }

// The shape lines of an elastic section (type 11), or of an elastic section with
// a moment capacity (type 12, `with_capacity`), after the modulus:
//   shape code (1 rectangular, 2 circular, 3 pipe, 4 strong-axis H, 5 weak-axis H, 6 embedded pole)
//   modulus (psi / kPa)
//   type 12 only: moment capacity top, bottom (in-lb / kN-m; shapes 4, 5: one value)
//   1: width top, bottom; depth top, bottom; area top, bottom; inertia top, bottom
//   2: diameter top, bottom; area top, bottom; inertia top, bottom
//   3: diameter top, bottom; wall thickness top, bottom; area top, bottom; inertia top, bottom
//   4, 5: flange width; section depth; flange thickness; web thickness; area; inertia
//   6: pole diameter top, bottom; area top, bottom; inertia top, bottom; drilled hole diameter
// One value per line; lengths in / mm, areas in^2 / mm^2, inertias in^4 / mm^4.
void Read_Elastic_Shape(int k, bool with_capacity) {
  int shape = 0;
  if (!Read_Int("elastic section shape", shape)) return;
  if (shape < i_Shape_Rectangular || shape > i_Shape_Embedded_Pole) {
    Report_Input_Error(35,
                       "Section " + Fmt_I(k, 0) + " on line " + Fmt_I(Input_Line_Number(), 0) +
                           " of the input data file has the elastic shape code " + Fmt_I(shape, 0) +
                           "; the shapes are 1 to 6.",
                       "Give the elastic section a shape code from 1 to 6.");
    return;
  }
  struct Shape_Values {
    double modulus = 0, cap_top = 0, cap_bottom = 0, width_top = 0, width_bottom = 0, depth_top = 0,
           depth_bottom = 0, flange = 0, web = 0, area_top = 0, area_bottom = 0, inertia_top = 0,
           inertia_bottom = 0, hole = 0;
  } v;
  const bool h_pile = shape == i_Shape_H_Strong || shape == i_Shape_H_Weak;
  bool ok = Read_Real("elastic modulus", v.modulus);
  if (ok && with_capacity) {
    ok = Read_Real("moment capacity at top", v.cap_top);
    if (ok && !h_pile) ok = Read_Real("moment capacity at bottom", v.cap_bottom);
  }
  if (!ok) return;
  switch (shape) {
    case i_Shape_Rectangular:
      ok = Read_Real("width at top", v.width_top) && Read_Real("width at bottom", v.width_bottom) &&
           Read_Real("depth at top", v.depth_top) && Read_Real("depth at bottom", v.depth_bottom);
      break;
    case i_Shape_Circular:
      ok = Read_Real("diameter at top", v.width_top) && Read_Real("diameter at bottom", v.width_bottom);
      break;
    case i_Shape_Pipe:
      ok = Read_Real("diameter at top", v.width_top) && Read_Real("diameter at bottom", v.width_bottom) &&
           Read_Real("wall thickness at top", v.depth_top) && Read_Real("wall thickness at bottom", v.depth_bottom);
      break;
    case i_Shape_H_Strong:
    case i_Shape_H_Weak:
      ok = Read_Real("flange width", v.width_top) && Read_Real("section depth", v.depth_top) &&
           Read_Real("flange thickness", v.flange) && Read_Real("web thickness", v.web);
      break;
    default:
      ok = Read_Real("pole diameter at top", v.width_top) && Read_Real("pole diameter at bottom", v.width_bottom);
      break;
  }
  if (!ok) return;
  if (h_pile) {
    ok = Read_Real("area", v.area_top) && Read_Real("moment of inertia", v.inertia_top);
    // One value serves the top and the bottom of an H-pile section.
    v.width_bottom = v.width_top;
    v.depth_bottom = v.depth_top;
    v.area_bottom = v.area_top;
    v.inertia_bottom = v.inertia_top;
    v.cap_bottom = v.cap_top;
  } else {
    ok = Read_Real("area at top", v.area_top) && Read_Real("area at bottom", v.area_bottom) &&
         Read_Real("moment of inertia at top", v.inertia_top) &&
         Read_Real("moment of inertia at bottom", v.inertia_bottom);
    if (ok && shape == i_Shape_Embedded_Pole) ok = Read_Real("drilled hole diameter", v.hole);
  }
  if (!ok) return;

  if (Si_Run()) {
    for (double* len : {&v.width_top, &v.width_bottom, &v.depth_top, &v.depth_bottom, &v.flange, &v.web, &v.hole})
      *len /= kMm;
    v.area_top /= kMm2;
    v.area_bottom /= kMm2;
    v.inertia_top /= kMm4;
    v.inertia_bottom /= kMm4;
  }
  // Every value of the shape is a divisor of the stiffness, stress or capacity
  // computations, or the pile width of the p-y curves.
  if (!Require_Positive(k, "elastic modulus", v.modulus)) return;
  if (with_capacity && !Require_Positive(k, {{h_pile ? "moment capacity" : "moment capacity at the top", v.cap_top},
                                             {"moment capacity at the bottom", v.cap_bottom}}))
    return;
  switch (shape) {
    case i_Shape_Rectangular:
      ok = Require_Positive(k, {{"width at the top", v.width_top},
                                {"width at the bottom", v.width_bottom},
                                {"depth at the top", v.depth_top},
                                {"depth at the bottom", v.depth_bottom}});
      break;
    case i_Shape_Circular:
      ok = Require_Positive(k, {{"diameter at the top", v.width_top}, {"diameter at the bottom", v.width_bottom}});
      break;
    case i_Shape_Pipe:
      ok = Require_Positive(k, {{"diameter at the top", v.width_top},
                                {"diameter at the bottom", v.width_bottom},
                                {"wall thickness at the top", v.depth_top},
                                {"wall thickness at the bottom", v.depth_bottom}});
      break;
    case i_Shape_H_Strong:
    case i_Shape_H_Weak:
      ok = Require_Positive(k, {{"flange width", v.width_top},
                                {"section depth", v.depth_top},
                                {"flange thickness", v.flange},
                                {"web thickness", v.web}});
      break;
    default:
      ok = Require_Positive(k, {{"pole diameter at the top", v.width_top},
                                {"pole diameter at the bottom", v.width_bottom},
                                {"drilled hole diameter", v.hole}});
      break;
  }
  if (!ok) return;
  const bool checked = h_pile ? Require_Positive(k, {{"area", v.area_top}, {"moment of inertia", v.inertia_top}})
                              : Require_Positive(k, {{"area at the top", v.area_top},
                                                     {"area at the bottom", v.area_bottom},
                                                     {"moment of inertia at the top", v.inertia_top},
                                                     {"moment of inertia at the bottom", v.inertia_bottom}});
  if (!checked) return;

  Pile_Section& s = Pile_Sections.Section[k];
  s.i_Elastic_Shape = shape;
  s.ElasticModulus = v.modulus;
  if (with_capacity) {
    s.MomentCapTop = v.cap_top;
    s.MomentCapBottom = v.cap_bottom;
  }
  s.WidthTop = v.width_top;
  s.WidthBottom = v.width_bottom;
  s.AreaTop = v.area_top;
  s.AreaBottom = v.area_bottom;
  s.InertiaTop = v.inertia_top;
  s.InertiaBottom = v.inertia_bottom;
  if (shape == i_Shape_Rectangular || shape == i_Shape_Pipe || h_pile) {
    s.DepthTop = v.depth_top;
    s.DepthBottom = v.depth_bottom;
  }
  if (h_pile) {
    s.FlangeThickness = v.flange;
    s.WebThickness = v.web;
  }
  if (shape == i_Shape_Embedded_Pole) s.SectionDiameter = v.hole;
  const bool taper_shape = shape == i_Shape_Rectangular || shape == i_Shape_Circular ||
                           shape == i_Shape_Pipe || shape == i_Shape_Embedded_Pole;
  s.b_Tapered = (taper_shape && s.InertiaTop != s.InertiaBottom) ? -1 : 0;
}

// The bending tables of a type-13 section, after its diameter:
//   number of tables (one per axial thrust, at most 100)
//   per table: thrust (lb / kN); number of points (at most 150);
//   per point two lines: moment (in-lb / kN-m), then EI (lb-in^2 / kN-m^2) for
//   input type 13 or curvature (1/in / 1/m) for input type -13.
// The third column is computed from the other two. The curves must start at the
// origin or above it and rise: away from the first point every EI and curvature
// is positive, and the thrusts ascend strictly.
void Read_User_Bending_Tables(int k) {
  Pile_Section& s = Pile_Sections.Section[k];
  int nt = 0;
  if (!Read_Count("number of bending tables", nt, kMaxUserThrusts)) return;
  if (nt < 1) {
    Report_Out_Of_Range(k, "a section with user-defined bending properties needs at least one bending table.");
    return;
  }
  s.i_Num_User_Thrusts = nt;
  const bool given_ei = s.b_User_MEI != 0;
  for (int i = 1; i <= nt; ++i) {
    double thrust = 0.0;
    int np = 0;
    if (!Read_Real("axial thrust of a bending table", thrust)) return;
    if (!Read_Count("number of points of a bending table", np, kMaxUserPoints)) return;
    if (i > 1 && !(thrust > s.User_Thrust[i - 1])) {
      Report_Out_Of_Range(k, "the axial thrusts of the bending tables must ascend strictly; the thrust of table " +
                                 Fmt_I(i, 0) + " is not greater than that of table " + Fmt_I(i - 1, 0) + ".");
      return;
    }
    s.User_Thrust[i] = thrust;
    s.i_Num_User_Points[i] = np;
    bool has_point_off_origin = false;
    for (int j = 1; j <= np; ++j) {
      double m = 0.0, second = 0.0;
      if (!Read_Real("moment of a bending table point", m)) return;
      if (!Read_Real(given_ei ? "bending stiffness of a bending table point" : "curvature of a bending table point",
                     second))
        return;
      double ei = 0.0, phi = 0.0;
      if (given_ei) {
        ei = second;
        phi = ei != 0.0 ? m / ei : 0.0;
      } else {
        phi = second;
        ei = phi != 0.0 ? m / phi : 0.0;
      }
      const bool origin = j == 1 && m == 0.0 && phi == 0.0 && (!given_ei || ei > 0.0);
      if (!origin && !(ei > 0.0 && phi > 0.0)) {
        Report_Out_Of_Range(k, "point " + Fmt_I(j, 0) + " of bending table " + Fmt_I(i, 0) +
                                   " gives a bending stiffness or curvature that is not greater than 0; only a "
                                   "first point at the origin may have zero curvature.");
        return;
      }
      if (!origin) has_point_off_origin = true;
      s.User_Moment[i][j] = m;
      s.User_EI[i][j] = ei;
      s.User_Curvature[i][j] = phi;
    }
    if (!has_point_off_origin) {
      Report_Out_Of_Range(k, "bending table " + Fmt_I(i, 0) + " has no point other than the origin.");
      return;
    }
    // A moment-curvature curve that starts at the origin takes the stiffness of
    // its second point there.
    if (!given_ei && s.User_EI[i][1] == 0.0) s.User_EI[i][1] = s.User_EI[i][2];
  }
}

// The profile values of the two points of section k, by type.
void Set_Profile_Values(int k) {
  const Pile_Section& s = Pile_Sections.Section[k];
  Section_Profile_Table& p = Section_Profile;
  const int top = 2 * k - 1, bottom = 2 * k;
  switch (s.i_Section_Type) {
    case i_Sec_Rect_Concrete:
      p.Width[top] = p.Width[bottom] = s.SectionWidth;
      break;
    case i_Sec_Steel_Pipe: {
      const double D = s.SectionDiameter;
      const double d = D - 2.0 * s.CasingWallThickness;
      p.Width[top] = p.Width[bottom] = D;
      p.Area[top] = p.Area[bottom] = kPiOver4 * (D * D - d * d);
      p.Inertia[top] = p.Inertia[bottom] = kPiOver64 * (D * D * D * D - d * d * d * d);
      p.Modulus[top] = p.Modulus[bottom] = s.CasingModulus;
      break;
    }
    case i_Sec_Elastic:
    case i_Sec_Elastic_Plastic: {
      p.Inertia[top] = s.InertiaTop;
      p.Inertia[bottom] = s.InertiaBottom;
      p.Modulus[top] = p.Modulus[bottom] = s.ElasticModulus;
      const bool h_pile = s.i_Elastic_Shape == i_Shape_H_Strong || s.i_Elastic_Shape == i_Shape_H_Weak;
      p.Area[top] = s.AreaTop;
      p.Area[bottom] = h_pile ? s.AreaTop : s.AreaBottom;
      switch (s.i_Elastic_Shape) {
        case i_Shape_H_Strong:
          p.Width[top] = p.Width[bottom] = s.WidthTop;
          break;
        case i_Shape_H_Weak:
          p.Width[top] = p.Width[bottom] = s.DepthTop;
          break;
        case i_Shape_Embedded_Pole:
          p.Width[top] = p.Width[bottom] = s.SectionDiameter;
          p.SecondDim[top] = s.WidthTop;
          p.SecondDim[bottom] = s.WidthBottom;
          break;
        default:
          p.Width[top] = s.WidthTop;
          p.Width[bottom] = s.WidthBottom;
          break;
      }
      break;
    }
    default:  // concrete, cased, prestressed and user-table sections
      p.Width[top] = p.Width[bottom] = s.SectionDiameter;
      break;
  }
}

// The lines of section k after its type line, up to its sub-readers. False when
// an error was recorded.
//   type 0: length (ft / m); shear capacity (lb / kN); depth; width
//   1, 5, 9: length; shear capacity; diameter or width
//   2: length; shear capacity; casing outside diameter; wall thickness; yield stress; modulus
//   3 / -3: as 2, then core outside diameter; core wall thickness; core yield stress; core modulus
//   4: length; shear capacity; pipe diameter; wall thickness; yield stress; modulus
//   6, 10: length; shear capacity; diameter or width; void diameter
//   7: length; shear capacity; width; corner chamfer
//   8: length; shear capacity; width; void diameter; corner chamfer
//   11: length; the elastic shape lines
//   12: length; shear capacity at top; at bottom; the elastic shape lines with moment capacities
//   13 / -13: length; shear capacity; diameter; the bending tables
// Dimensions in inches (US) or millimetres (SI); stresses and moduli psi / kPa.
bool Read_Section_Lines(int k) {
  Pile_Section& s = Pile_Sections.Section[k];
  const int type = s.i_Section_Type;
  double length = 0.0;
  if (!Read_Real("section length", length)) return false;
  if (!Require_Positive(k, "section length", length)) return false;
  s.SectionLength = length;

  if (type == i_Sec_Elastic) {
    Progress("Reading elastic section properties for Section ", k);
    s.b_Shear_Capacity_Given = 0;
    Read_Elastic_Shape(k, false);
    return !Error_Set();
  }
  double shear = 0.0;
  if (!Read_Real(type == i_Sec_Elastic_Plastic ? "shear capacity at top" : "shear capacity", shear)) return false;
  s.Shear_Capacity = shear;
  s.b_Shear_Capacity_Given = shear > 0.0 ? -1 : 0;
  if (type == i_Sec_Elastic_Plastic) {
    double bottom = 0.0;
    if (!Read_Real("shear capacity at bottom", bottom)) return false;
    s.ShearCapBottom = bottom;
    Read_Elastic_Plastic_Section();
    return !Error_Set();
  }

  struct Dims {
    double diameter = 0, depth = 0, width = 0, wall = 0, casing_fy = 0, casing_e = 0, core_d = 0, core_wall = 0,
           core_fy = 0, core_e = 0, void_d = 0, chamfer = 0;
  } d;
  bool ok = true;
  switch (type) {
    case i_Sec_Rect_Concrete:
      ok = Read_Real("section depth", d.depth) && Read_Real("section width", d.width);
      break;
    case i_Sec_Cased_Shaft:
    case i_Sec_Cased_Shaft_Core:
    case i_Sec_Steel_Pipe:
      ok = Read_Real("outside diameter", d.diameter) && Read_Real("wall thickness", d.wall) &&
           Read_Real("yield stress", d.casing_fy) && Read_Real("elastic modulus", d.casing_e);
      if (ok && type == i_Sec_Cased_Shaft_Core)
        ok = Read_Real("core outside diameter", d.core_d) && Read_Real("core wall thickness", d.core_wall) &&
             Read_Real("core yield stress", d.core_fy) && Read_Real("core elastic modulus", d.core_e);
      break;
    case i_Sec_Round_Prestressed_Void:
    case i_Sec_Octagonal_Prestressed_Void:
      ok = Read_Real("diameter or width", d.diameter) && Read_Real("void diameter", d.void_d);
      break;
    case i_Sec_Square_Prestressed:
      ok = Read_Real("width", d.diameter) && Read_Real("corner chamfer", d.chamfer);
      break;
    case i_Sec_Square_Prestressed_Void:
      ok = Read_Real("width", d.diameter) && Read_Real("void diameter", d.void_d) &&
           Read_Real("corner chamfer", d.chamfer);
      break;
    default:  // 1, 5, 9, 13
      ok = Read_Real("diameter or width", d.diameter);
      break;
  }
  if (!ok) return false;
  if (Si_Run()) {
    for (double* len : {&d.diameter, &d.depth, &d.width, &d.wall, &d.core_d, &d.core_wall, &d.void_d, &d.chamfer})
      *len /= kMm;
  }

  // Values the section analysis divides by, or that make the pile width; a void
  // or chamfer of 0 is none.
  const bool steel_tube = type >= i_Sec_Cased_Shaft && type <= i_Sec_Steel_Pipe;
  const std::string tube = type == i_Sec_Steel_Pipe ? "pipe" : "casing";
  switch (type) {
    case i_Sec_Rect_Concrete:
      ok = Require_Positive(k, {{"section depth", d.depth}, {"section width", d.width}});
      break;
    case i_Sec_Cased_Shaft:
    case i_Sec_Cased_Shaft_Core:
    case i_Sec_Steel_Pipe:
      ok = Require_Positive(k, {{"outside diameter", d.diameter},
                                {"elastic modulus of the " + tube, d.casing_e},
                                {"wall thickness of the " + tube, d.wall},
                                {"yield stress of the " + tube, d.casing_fy}});
      if (ok && type == i_Sec_Cased_Shaft_Core)
        ok = Require_Positive(k, {{"elastic modulus of the core", d.core_e},
                                  {"core outside diameter", d.core_d},
                                  {"core wall thickness", d.core_wall},
                                  {"core yield stress", d.core_fy}});
      break;
    case i_Sec_Square_Prestressed:
    case i_Sec_Square_Prestressed_Void:
    case i_Sec_Octagonal_Prestressed:
    case i_Sec_Octagonal_Prestressed_Void:
      ok = Require_Positive(k, "width", d.diameter);
      break;
    default:  // 1, 5, 6, 13
      ok = Require_Positive(k, "diameter", d.diameter);
      break;
  }
  if (!ok) return false;
  if (steel_tube && 2.0 * d.wall > d.diameter) {
    Report_Out_Of_Range(k, "the wall thickness of the " + tube + " is more than half its diameter.");
    return false;
  }
  if (type == i_Sec_Round_Prestressed_Void || type == i_Sec_Square_Prestressed_Void ||
      type == i_Sec_Octagonal_Prestressed_Void) {
    if (!Require_Not_Negative(k, "void diameter", d.void_d, "no void")) return false;
    if (!(d.void_d < d.diameter)) {
      Report_Out_Of_Range(k, "the void diameter is " + Block_Number(d.void_d) +
                                 "; it must be less than the diameter or width of the section, " +
                                 Block_Number(d.diameter) + ".");
      return false;
    }
  }
  if ((type == i_Sec_Square_Prestressed || type == i_Sec_Square_Prestressed_Void) &&
      !Require_Not_Negative(k, "corner chamfer", d.chamfer, "no chamfer"))
    return false;

  switch (type) {
    case i_Sec_Rect_Concrete:
      s.SectionDepth = d.depth;
      s.SectionWidth = d.width;
      s.SectionDiameter = d.depth;
      break;
    case i_Sec_Cased_Shaft_Core:
      s.CoreDiameter = d.core_d;
      s.CoreWallThickness = d.core_wall;
      s.CoreYieldStress = d.core_fy;
      s.CoreModulus = d.core_e;
      [[fallthrough]];
    case i_Sec_Cased_Shaft:
    case i_Sec_Steel_Pipe:
      s.SectionDiameter = d.diameter;
      s.CasingWallThickness = d.wall;
      s.CasingYieldStress = d.casing_fy;
      s.CasingModulus = d.casing_e;
      break;
    case i_Sec_Round_Prestressed_Void:
    case i_Sec_Octagonal_Prestressed_Void:
      s.SectionDiameter = d.diameter;
      s.VoidDiameter = d.void_d;
      break;
    case i_Sec_Square_Prestressed:
      s.SectionDiameter = d.diameter;
      s.CornerChamfer = d.chamfer;
      break;
    case i_Sec_Square_Prestressed_Void:
      s.SectionDiameter = d.diameter;
      s.VoidDiameter = d.void_d;
      s.CornerChamfer = d.chamfer;
      break;
    default:
      s.SectionDiameter = d.diameter;
      break;
  }

  if (type == i_Sec_User_Bending) {
    Read_User_Bending_Tables(k);
    return !Error_Set();
  }
  if (type == i_Sec_Steel_Pipe) return true;
  Read_Concrete_Properties();
  if (Error_Set()) return false;
  if (type <= i_Sec_Cased_Shaft_Core)
    Read_Rebar();
  else
    Read_Strands();
  return !Error_Set();
}

}  // namespace

// SECTIONS:
//   number of sections (at most 20)
//   per section k: section number (must be k); section type (0 to 13, -3, -13);
//   the type's lines (see Read_Section_Lines) and its concrete, rebar or strand lines.
void Read_Sections() {
  int n = 0;
  if (!Read_Count("number of sections", n, kMaxSections)) return;
  Pile_Sections.i_Num_Sections = n;
  Pile_Sections.PileLength = 0.0;
  Section_Profile.Depth[1] = 0.0;
  Section_Profile.i_Num_Section_Points = 2 * n;
  Run_State.i_Section = 1;
  for (int k = 1; k <= n; ++k) {
    Run_State.i_Section = k;
    Progress("Reading section properties for Section ", k);
    int number = 0;
    if (!Read_Int("section number", number)) return;
    if (number != k) {
      Report_Section_Out_Of_Order(k, number);
      return;
    }
    int code = 0;
    if (!Read_Int("section type", code)) return;
    if (!Known_Type_Code(code) || code == i_Sec_Micropile) {
      Report_Type_Not_Analysed(k, code);
      return;
    }
    Pile_Section& s = Pile_Sections.Section[k];
    if (code == 3 || code == -3) s.b_FillCoreWithConcrete = code == 3 ? -1 : 0;
    if (code == 13 || code == -13) {
      s.b_User_MEI = code == 13 ? -1 : 0;
      s.b_User_MCurvature = code == 13 ? 0 : -1;
    }
    s.i_Section_Type = code < 0 ? -code : code;
    if (!Read_Section_Lines(k)) return;

    Pile_Sections.PileLength += s.SectionLength;
    Section_Profile.Depth[2 * k] = Pile_Sections.PileLength;
    Section_Profile.Depth[2 * k - 1] = Pile_Sections.PileLength - s.SectionLength;
    if (s.i_Section_Type == i_Sec_Rect_Concrete || s.i_Section_Type == i_Sec_Elastic ||
        s.i_Section_Type == i_Sec_Elastic_Plastic) {
      s.SectionTopDepth = Section_Profile.Depth[2 * k - 1];
      s.SectionBottomDepth = Section_Profile.Depth[2 * k];
    }
    Set_Profile_Values(k);
  }
}

// Type 12: the shape line and the shape's lines with the moment capacities.
void Read_Elastic_Plastic_Section() {
  const int k = Run_State.i_Section;
  Progress("Reading elastic-plastic section properties for Section ", k);
  Read_Elastic_Shape(k, true);
}

}  // namespace nelvo
