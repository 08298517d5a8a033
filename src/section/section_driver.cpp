// Section analysis driver: sets up Section_Work for one pile section from its
// record, writes the section's dimension, capacity and reinforcement blocks,
// and hands the section to the writer of its bending-stiffness tables.
#include "section/section_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "section/bar_layout.h"
#include "section/elastic_sections.h"
#include "section/input_bending_curves.h"
#include "section/moment_curvature.h"
#include "section/section_blocks.h"
#include "section/strands.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

constexpr double kPiOver4 = 3.141592653589793 / 4.0;
// Half the side of the central square of a regular octagon, as a fraction of
// its width: (sqrt(2) - 1) / 2.
constexpr double kOctagonHalfSide = 0.2071;

void Set_Cell(std::string& cell, std::string_view text) {
  const size_t width = cell.size();
  cell.assign(text.substr(0, width));
  cell.resize(width, ' ');
}

// The section analysis reports in kips and inches (US) or kN and metres (SI);
// another unit system keeps the labels of the previous call.
void Set_Section_Unit_Labels() {
  const int units = Run_Options.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) return;
  const bool us = units == i_Units_USCS;
  auto& w = Section_Work;
  w.i_Section_Units = units;
  Set_Cell(w.SecLblLen, us ? "in" : "m");
  Set_Cell(w.SecLblStress, us ? "ksi" : "kPa");
  Set_Cell(w.SecLblForce, us ? "kips" : "kN");
  Set_Cell(w.SecLblArea, us ? "sq. in." : "sq. m");
  Set_Cell(w.SecLblInertia, us ? "in^4" : "m^4");
  auto& u = Unit_Labels;
  Set_Cell(u.UnitLblStress, us ? "psi" : "kPa");
  Set_Cell(u.UnitLblForce, us ? "lbs" : "kN");
  Set_Cell(u.UnitLblMoment8, us ? "in-kip" : "kN-m");
  Set_Cell(u.UnitLblEI, us ? "kip-in^2" : "kN-m^2");
}

// Kind code of every section type that has one (micropile keeps the previous).
int Section_Kind(int type) {
  constexpr int kKind[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 12, 13, 14};
  return type >= 0 && type <= 13 ? kKind[type] : Section_Work.i_Section_Kind;
}

// psi to ksi in US runs; SI values are used as stored.
double Working_Stress(double v) { return Run_Options.IUNITS == i_Units_USCS ? v / 1000.0 : v; }

void Clear_Casing() {
  auto& w = Section_Work;
  w.CasingE = w.CasingFy = w.CasingThick = 0.0;
}

void Set_Bar_Steel(const Pile_Section& sec) {
  auto& w = Section_Work;
  w.SecFy = Working_Stress(sec.RebarYieldStress);
  w.SecEs = Working_Stress(sec.RebarModulus);
  w.SecCover = sec.CoverThickness;
  w.SecBarArea1 = sec.BarArea;
}

void Set_Casing(const Pile_Section& sec) {
  auto& w = Section_Work;
  w.CasingE = Working_Stress(sec.CasingModulus);
  w.CasingFy = Working_Stress(sec.CasingYieldStress);
  w.CasingThick = sec.CasingWallThickness;
}

// One core at the centre of the section.
void Set_Central_Core(double diameter, double wall, int filled) {
  auto& w = Section_Work;
  w.i_Num_Inner = 1;
  w.InnerX[1] = 0.0;
  w.InnerY[1] = 0.0;
  w.InnerDiam = diameter;
  w.CoreThick = wall;
  w.b_Core_Filled = filled;
}

// The void of a hollow prestressed pile: a core of wall 0, not filled.
void Set_Void(const Pile_Section& sec) { Set_Central_Core(sec.VoidDiameter, 0.0, 0); }

// Eight vertices counter-clockwise: a chamfered square (b = a - chamfer) or a
// regular octagon (b = 0.2071 w), with a = w / 2.
void Set_Octagonal_Outline(double width, double b) {
  auto& w = Section_Work;
  const double a = width / 2.0;
  const double x[8] = {b, a, a, b, -b, -a, -a, -b};
  const double y[8] = {-a, -b, b, a, a, b, -b, -a};
  for (int i = 0; i < 8; ++i) {
    w.OutlineX[i + 1] = x[i];
    w.OutlineY[i + 1] = y[i];
  }
  w.i_Num_Outline_Pts = 8;
}

void Set_Prestressed(const Pile_Section& sec, int type) {
  auto& w = Section_Work;
  const double width = sec.SectionDiameter;
  const double chamfer = sec.CornerChamfer;
  w.i_Core_Concrete_Law = 1;
  w.SecDepth = width;
  w.SecWidth = width;
  w.i_Num_Inner = 0;
  switch (type) {
    case i_Sec_Round_Prestressed:
      w.i_Composition = 3;
      break;
    case i_Sec_Round_Prestressed_Void:
      w.i_Composition = 5;
      Set_Void(sec);
      break;
    case i_Sec_Square_Prestressed:
      w.i_Composition = chamfer == 0.0 ? 1 : 10;
      if (chamfer != 0.0) Set_Octagonal_Outline(width, width / 2.0 - chamfer);
      break;
    case i_Sec_Square_Prestressed_Void:
      w.i_Composition = chamfer == 0.0 ? 2 : 11;
      if (chamfer != 0.0) Set_Octagonal_Outline(width, width / 2.0 - chamfer);
      Set_Void(sec);
      break;
    case i_Sec_Octagonal_Prestressed:
      w.i_Composition = 10;
      Set_Octagonal_Outline(width, kOctagonHalfSide * width);
      break;
    default:  // hollow octagonal
      w.i_Composition = 11;
      Set_Octagonal_Outline(width, kOctagonHalfSide * width);
      Set_Void(sec);
      break;
  }
}

// Bars of a concrete section (types 0 to 3). Returns false when the run must
// end; `spacing` receives the edge-to-edge spacing of a circular arrangement.
bool Set_Bars(Pile_Section& sec, int type, double& spacing) {
  auto& w = Section_Work;
  const int n = std::clamp(sec.i_Num_Bars, 0, kMaxBars);
  spacing = 0.0;
  if (sec.b_Rebar_In_Circle == 0) {
    for (int i = 1; i <= n; ++i) {
      w.BarDiam[i] = sec.Bar_Diameter[i];
      w.BarArea[i] = sec.Bar_Area[i];
      w.BarX[i] = sec.Bar_X[i];
      w.BarY[i] = sec.Bar_Y[i];
    }
  } else {
    if (type == i_Sec_Rect_Concrete) {
      // A circular cage has no layout in a rectangle.
      Report_Input_Error(35,
                         "Pile section " + Fmt_I(Run_State.i_Section, 0) +
                             " is a rectangular concrete section whose reinforcing bars are given as a circular "
                             "arrangement (Rebar in circle); a circular cage cannot be laid out in a rectangular "
                             "section.",
                         "Give the bars of a rectangular section one by one (Rebar in noncircular pattern).");
      return false;
    }
    for (int i = 1; i <= n; ++i) {
      w.BarDiam[i] = sec.BarDiameter;
      w.BarArea[i] = sec.BarArea;
    }
    const double layout_diameter =
        type == i_Sec_Drilled_Shaft ? w.SecDepth : w.SecDepth - 2.0 * w.CasingThick;
    const int per_bundle = sec.i_Bars_Per_Bundle;
    const int bundles = per_bundle != 0 ? n / per_bundle : 0;
    double bar_diameter = sec.BarDiameter;
    bool ok = false;
    Autoposition_Bars_In_Circle(sec.Bar_X, sec.Bar_Y, layout_diameter, sec.CoverThickness, bar_diameter, bundles,
                                per_bundle, ok);
    if (!ok || Error_Set()) return false;
    // Clear distance between neighbouring bars of two bundles. With a single
    // bundle there is no neighbour (the bar slot it would read is empty, and a
    // negative spacing would be printed), so the spacing is left undefined.
    const int other = per_bundle == 1 ? 1 : (per_bundle == 2 ? 3 : 4);
    spacing = bundles >= 2
                  ? std::hypot(sec.Bar_X[other] - sec.Bar_X[2], sec.Bar_Y[other] - sec.Bar_Y[2]) - sec.BarDiameter
                  : std::numeric_limits<double>::quiet_NaN();
    for (int i = 1; i <= n; ++i) {
      w.BarX[i] = sec.Bar_X[i];
      w.BarY[i] = sec.Bar_Y[i] + sec.CageOffset;
    }
  }
  double as = 0.0;
  for (int i = 1; i <= n; ++i) as += w.BarArea[i];
  w.AsTotal = as;
  w.i_Num_Bars = n;
  return true;
}

// Section_Work of a section analysed by slices (types 0 to 10). False when the
// run must end.
bool Set_Up_Slice_Section(Pile_Section& sec, int type, double& spacing) {
  auto& w = Section_Work;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  spacing = 0.0;
  if (type != i_Sec_Steel_Pipe) {
    if (us) w.SecFc /= 1000.0;
    w.SecAggregateSize = sec.AggregateSize;
  }
  switch (type) {
    case i_Sec_Rect_Concrete:
      w.i_Composition = 1;
      w.i_Steel_Law = 2;
      w.i_Core_Concrete_Law = 1;
      w.SecDepth = sec.SectionDepth;
      w.SecWidth = sec.SectionWidth;
      Set_Bar_Steel(sec);
      Clear_Casing();
      break;
    case i_Sec_Drilled_Shaft:
      w.i_Composition = 3;
      w.i_Steel_Law = 2;
      w.i_Core_Concrete_Law = 1;
      w.SecDepth = sec.SectionDiameter;
      Set_Bar_Steel(sec);
      Clear_Casing();
      break;
    case i_Sec_Cased_Shaft:
      w.i_Composition = 6;
      w.i_Steel_Law = 2;
      w.i_Core_Concrete_Law = 1;
      w.SecDepth = sec.SectionDiameter;
      Set_Casing(sec);
      Set_Bar_Steel(sec);
      break;
    case i_Sec_Cased_Shaft_Core:
      w.i_Composition = 7;
      w.i_Steel_Law = 2;
      w.i_Core_Concrete_Law = 2;
      w.SecDepth = sec.SectionDiameter;
      Set_Casing(sec);
      Set_Bar_Steel(sec);
      Set_Central_Core(sec.CoreDiameter, sec.CoreWallThickness, sec.b_FillCoreWithConcrete != 0 ? -1 : 0);
      w.CoreE = Working_Stress(sec.CoreModulus);
      w.CoreFy = Working_Stress(sec.CoreYieldStress);
      break;
    case i_Sec_Steel_Pipe: {
      w.i_Composition = 9;
      w.i_Steel_Law = 1;
      w.i_Cover_Concrete_Law = 1;
      w.i_Core_Concrete_Law = 1;
      const double D = sec.SectionDiameter, t = sec.CasingWallThickness;
      w.SecDepth = D;
      Set_Casing(sec);
      w.PipeArea = kPiOver4 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
      w.PipeRadius = D / 2.0;
      // The stop rules convert these themselves.
      w.PipeFy = sec.CasingYieldStress;
      w.PipeE = sec.CasingModulus;
      return true;
    }
    default:
      Set_Prestressed(sec, type);
      return true;
  }
  return Set_Bars(sec, type, spacing);
}

void Report_Unknown_Type(int s, int type) {
  Report_Input_Error(35,
                     "Pile section " + Fmt_I(s, 0) + " has section type " + Fmt_I(type, 0) +
                         ", which the section analysis cannot analyse (types 0 to 13).",
                     "Give the section one of the section types the program can analyse.");
}

}  // namespace

void Compute_Nonlinear_Bending_Stiffness() {
  if (Pile_Sections.i_Num_Sections < 1) Pile_Sections.i_Num_Sections = 1;
  const int s = Run_State.i_Section;
  if (s < 1 || s > kMaxSections) return;
  Pile_Section& sec = Pile_Sections.Section[s];
  const int type = sec.i_Section_Type;
  auto& w = Section_Work;

  w.i_Num_Slices = 100;
  w.i_Max_Curve_Points = kMaxCurvePoints;
  w.pi = 3.141592653589793;
  w.b_Prestress_Reported = 0;
  w.i_Section_Kind = Section_Kind(type);
  Set_Section_Unit_Labels();
  w.SecStation = 0.0;
  w.SecAngle = 0.0;
  w.b_Bars_In_Circle = sec.b_Rebar_In_Circle != 0 ? -1 : 0;
  w.i_Cover_Concrete_Law = 2;
  w.SecFc = sec.ConcreteStrength;
  // Only sections with a material model have an axial capacity; the buckling
  // analysis reads it for those alone.
  sec.Axial_Capacity = 0.0;

  if (type < i_Sec_Rect_Concrete || type > i_Sec_User_Bending) {
    Report_Unknown_Type(s, type);
    return;
  }

  if (type <= i_Sec_Octagonal_Prestressed_Void) {
    double spacing = 0.0;
    if (!Set_Up_Slice_Section(sec, type, spacing)) return;
    Write_Section_Dimension_Block(spacing);
    if (type <= i_Sec_Steel_Pipe) {
      Compute_Axial_Structural_Capacities();
      Compute_Tensile_Capacities();
      sec.Axial_Capacity = Run_Options.IUNITS == i_Units_USCS ? 1000.0 * w.Pn_Axial : w.Pn_Axial;
      if (type == i_Sec_Rect_Concrete && w.b_Bars_In_Circle == 0) Write_Rebar_Details_Table();
      if (type >= i_Sec_Drilled_Shaft && type <= i_Sec_Cased_Shaft_Core) Write_Rebar_Positions();
    } else {
      Write_Strand_Details();
    }
  }

  // The curves are built for the run's thrust list, whatever the kind of run.
  auto& mc = MC_Work;
  mc.i_Num_MC_Thrusts = std::clamp(Thrust_List.i_Num_Thrusts, 0, kMaxMCThrusts);
  for (int k = 1; k <= kMaxMCThrusts; ++k) mc.MC_Thrusts[k] = Thrust_List[k];
  mc.i_MC_Mode = 1;

  switch (type) {
    case i_Sec_Elastic: Write_Elastic_MEI_Records(s); break;
    case i_Sec_Elastic_Plastic: Compute_Elastic_Plastic_Section(s); break;
    case i_Sec_User_Bending: Write_Input_MEI_Tables(s); break;
    default: Compute_Moment_Curvature(mc.i_MC_Mode); break;
  }
}

}  // namespace nelvo
