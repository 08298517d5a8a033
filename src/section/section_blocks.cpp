// Dimension and property blocks of concrete, cased, steel pipe and prestressed
// pile sections. Values come from Section_Work in working units (kips, inches,
// ksi in US runs; kN, metres, kPa in SI runs); US concrete and bar stresses are
// printed in psi, the steel pipe's in ksi.
#include "section/section_blocks.h"

#include <cmath>
#include <string>
#include <string_view>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// kKpaPerKsi converts ksi to kPa; it scales the SI modulus of rupture in the rectangular block.
constexpr double kPiOver4 = 3.141592653589793 / 4.0;
constexpr double kPiOver64 = 3.141592653589793 / 64.0;
constexpr double kKpaPerKsi = 6894.757291;

// Any unit code other than USCS takes the SI branch of the lines below.
bool US_Run() { return Run_Options.IUNITS == i_Units_USCS; }

// Label, "= " at column 56, and a 12-character number cell, line left open.
void Open_Value_Line(std::string_view label, double value, int cell = 12) {
  // The line stays open for a unit to be appended, so each caller ends it with End_Report_Line.
  Line(Report_File()).A(label).T(56).A("= ").open();
  Write_Number(value, cell);
}

// The P shape: label, number cell, a blank and the trimmed unit.
void P_Line(std::string_view label, double value, std::string_view unit) {
  Open_Value_Line(label, value);
  Report_File().Append(" " + Trimmed(unit));
  End_Report_Line();
}

// A stress in working units: psi in US runs (1000 times ksi), kPa in SI runs.
void Stress_Line(std::string_view label, double value_working) {
  // The US label is the run's stress label, set to psi by the driver, while the SI label is the
  // section's own.
  if (US_Run())
    P_Line(label, 1000.0 * value_working, Unit_Labels.UnitLblStress);
  else
    P_Line(label, value_working, Section_Work.SecLblStress);
}

void Length_Line(std::string_view label, double v) { P_Line(label, v, Section_Work.SecLblLen); }
void Area_Line(std::string_view label, double v) { P_Line(label, v, Section_Work.SecLblArea); }

// The L shape: the section length in feet (US) or metres (SI).
void Section_Length_Line(int cell) {
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  if (US_Run()) {
    // US lengths are divided by 12 to print feet, so 480 prints as 40 ft. Square and octagonal
    // prestressed blocks pass a 10-character cell so this line lines up with their F10.3 lines.
    Open_Value_Line("Length of Section", sec.SectionLength / 12.0, cell);
    Report_File().Append(" ft");
  } else {
    Open_Value_Line("Length of Section", sec.SectionLength, cell);
    Report_File().Append(" m");
  }
  End_Report_Line();
}

// The N shape: a bar count followed by " bar" or " bars" in an 8-character text.
void Bar_Count_Line(std::string_view label, int n) {
  Line(Report_File()).A(label).T(56).A("= ").open();
  int width = 12;
  Write_Integer(n, width);
  // Both texts are eight characters, so the line ends at one column whatever the count.
  Report_File().Append(n == 1 ? " bar    " : " bars   ");
  End_Report_Line();
}

// Ratios print in F12.2 with no unit.
void Ratio_Line(std::string_view label, double v) { Line(Report_File()).A(label).T(56).A("= ").F(v, 12, 2).end(); }

void Percent_Line(std::string_view label, double v) {
  Line(Report_File()).A(label).T(56).A("= ").F(v, 12, 2).A(" percent").end();
}

// The F shape: F10.3 and the trimmed length label of the run.
void Short_Length_Line(std::string_view label, double v) {
  // Uses the run's length label rather than the section's, after one blank.
  Line(Report_File()).A(label).T(56).A("= ").F(v, 10, 3).X(1).A(Trimmed(Unit_Labels.UnitLblLen)).end();
}

void Heading(std::string_view text) {
  Out_File& r = Report_File();
  // The underline has one dash per character of the heading, with a blank line above and below.
  r.Blank_Lines(1);
  r.Write_Line(text);
  r.Write_Line(std::string(text.size(), '-'));
  r.Blank_Lines(1);
}

double Bar_Steel_Area() {
  const Section_Work_Table& w = Section_Work;
  // Sums BarArea over bars 1 to n with the count capped at kMaxBars; no bars give 0.
  const int n = w.i_Num_Bars < kMaxBars ? w.i_Num_Bars : kMaxBars;
  double as = 0.0;
  for (int i = 1; i <= n; ++i) as += w.BarArea[i];
  return as;
}

void Bar_Stress_Pair() {
  Stress_Line("Yield Stress of Reinforcing Bars", Section_Work.SecFy);
  Stress_Line("Modulus of Elasticity of Reinforcing Bars", Section_Work.SecEs);
}

void Casing_Stress_Pair() {
  Stress_Line("Yield Stress of Casing", Section_Work.CasingFy);
  Stress_Line("Elastic Modulus of Casing", Section_Work.CasingE);
}

// Spacing, aggregate size and their ratio of a circular bar arrangement.
// A single bundle has no spacing (NaN): only the aggregate size is written.
void Spacing_Lines(double spacing) {
  const double g = Section_Work.SecAggregateSize;
  // A single bundle arrives as NaN; the ratio also needs a positive aggregate size, which keeps it
  // clear of a division by zero.
  const bool has_spacing = !std::isnan(spacing);
  if (has_spacing) Length_Line("Edge-to-Edge Bar Spacing", spacing);
  // The aggregate size is written even when there is no spacing.
  Length_Line("Maximum Concrete Aggregate Size", g);
  if (has_spacing && g > 0.0) Ratio_Line("Ratio of Bar Spacing to Aggregate Size", spacing / g);
}

// The inner diameter is d - 2t: d = 24 and t = 0.5 give di = 23 and an area of pi/4 (576 - 529),
// about 36.91.
double Ring_Area(double d, double t) { return kPiOver4 * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); }
// Same inner diameter as Ring_Area: d = 24 and t = 0.5 give pi/64 (331776 - 279841), about 2549.
double Ring_Inertia(double d, double t) {
  const double di = d - 2.0 * t;
  return kPiOver64 * (d * d * d * d - di * di * di * di);
}

void Rectangular_Block() {
  const Section_Work_Table& w = Section_Work;
  Heading("Dimensions and Properties of Rectangular Concrete Pile:");
  Section_Length_Line(12);
  Length_Line("Depth of Section", w.SecDepth);
  Length_Line("Width of Section", w.SecWidth);
  Bar_Count_Line("Number of Reinforcing Bars", w.i_Num_Bars);
  Bar_Stress_Pair();
  Stress_Line("Compressive Strength of Concrete", w.SecFc);
  // -7.5 sqrt(f'c) with f'c in psi; the SI value converted to kPa.
  if (US_Run())
    P_Line("Modulus of Rupture of Concrete", -7.5 * std::sqrt(1000.0 * w.SecFc), Unit_Labels.UnitLblStress);
  else
    P_Line("Modulus of Rupture of Concrete", -51.7106796825 * std::sqrt(1000.0 * w.SecFc / kKpaPerKsi),
           w.SecLblStress);
  // A 12 by 24 section gives a gross area of 288.
  const double ag = w.SecDepth * w.SecWidth;
  const double as = Bar_Steel_Area();
  Area_Line("Gross Area of Pile", ag);
  Area_Line("Total Area of Reinforcing Steel", as);
  // as / (0.01 ag) is the percentage 100 as / ag: 4.8 in 288 gives 1.67, written in the default
  // 12-character cell rather than the F12.2 of Percent_Line.
  Open_Value_Line("Area Ratio of Steel Reinforcement", as / (0.01 * ag));
  Report_File().Append(" percent");
  End_Report_Line();
}

void Drilled_Shaft_Block(double spacing) {
  const Section_Work_Table& w = Section_Work;
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  // The driver sets b_Bars_In_Circle to -1 for a circular cage; the cover and spacing lines appear
  // only then.
  const bool circle = w.b_Bars_In_Circle != 0;
  Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Section_Length_Line(12);
  Length_Line("Shaft Diameter ", w.SecDepth);
  if (circle) Length_Line("Concrete Cover Thickness", w.SecCover);
  Bar_Count_Line("Number of Reinforcing Bars", w.i_Num_Bars);
  Bar_Stress_Pair();
  // A diameter of 36 gives pi/4 times 1296, about 1017.9.
  const double ag = kPiOver4 * w.SecDepth * w.SecDepth;
  const double as = Bar_Steel_Area();
  Area_Line("Gross Area of Shaft", ag);
  Area_Line("Total Area of Reinforcing Steel", as);
  Percent_Line("Area Ratio of Steel Reinforcement ", 100.0 * as / ag);
  if (circle) Spacing_Lines(spacing);
  Length_Line("Offset of Center of Rebar Cage from Center of Pile", sec.CageOffset);
}

void Cased_Shaft_Block(double spacing) {
  const Section_Work_Table& w = Section_Work;
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  const bool circle = w.b_Bars_In_Circle != 0;
  // D is the outer diameter of the casing and t its wall; the printed moment of inertia is that of
  // the steel ring alone.
  const double D = w.SecDepth, t = w.CasingThick;
  Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
  Section_Length_Line(12);
  Length_Line("Outer Diameter of Casing", D);
  if (circle) Length_Line("Concrete Cover Thickness Inside Casing", w.SecCover);
  Length_Line("Casing Wall Thickness", t);
  P_Line("Moment of Inertia of Steel Casing", Ring_Inertia(D, t), w.SecLblInertia);
  Casing_Stress_Pair();
  Bar_Count_Line("Number of Reinforcing Bars", w.i_Num_Bars);
  Area_Line("Area of Single Reinforcing Bar", w.SecBarArea1);
  if (circle) Spacing_Lines(spacing);
  Length_Line("Offset of Center of Rebar Cage from Center of Pile", sec.CageOffset);
  // Here the bar yield stress and modulus come after the cage lines, following the casing's.
  Bar_Stress_Pair();
  const double ag = kPiOver4 * D * D;
  const double acas = Ring_Area(D, t);
  const double as = Bar_Steel_Area();
  Area_Line("Gross Area of Pile", ag);
  // The concrete is the gross circle less the casing ring and the bar area.
  Area_Line("Area of Concrete", ag - acas - as);
  Area_Line("Cross-sectional Area of Steel Casing", acas);
  Area_Line("Area of All Steel (Casing and Bars)", acas + as);
  // The ratio counts casing and bars together against the gross circle.
  Percent_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (acas + as) / ag);
}

void Cased_Shaft_With_Core_Block(double spacing) {
  const Section_Work_Table& w = Section_Work;
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  const bool circle = w.b_Bars_In_Circle != 0;
  const bool filled = w.b_Core_Filled != 0;
  // Dc and tc are the outer diameter and wall of the central core set up by the driver.
  const double D = w.SecDepth, t = w.CasingThick, Dc = w.InnerDiam, tc = w.CoreThick;
  Heading(filled ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
                 : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
  Section_Length_Line(12);
  Length_Line("Outside Diameter of Casing", D);
  if (circle) Length_Line("Concrete Cover Thickness Inside Casing", w.SecCover);
  Length_Line("Casing Wall Thickness", t);
  P_Line("Moment of Inertia of Steel Casing", Ring_Inertia(D, t), w.SecLblInertia);
  Length_Line("Outside Diameter of Core", Dc);
  Length_Line("Core Wall Thickness", tc);
  P_Line("Moment of Inertia of Steel Core", Ring_Inertia(Dc, tc), w.SecLblInertia);
  Casing_Stress_Pair();
  Stress_Line("Yield Stress of Core", w.CoreFy);
  Stress_Line("Elastic Modulus of Core", w.CoreE);
  Bar_Count_Line("Number of Reinforcing Bars", w.i_Num_Bars);
  const double as = Bar_Steel_Area();
  // With no bars the single-bar area, total bar area, spacing, offset and bar stresses are left
  // out, but the count line is still written.
  if (w.i_Num_Bars > 0) {
    Area_Line("Area of Single Reinforcing Bar", w.SecBarArea1);
    Area_Line("Area of All Reinforcing Bars", as);
    if (circle) Spacing_Lines(spacing);
    Length_Line("Offset of Center of Rebar Cage from Center of Pile", sec.CageOffset);
    Bar_Stress_Pair();
  }
  const double ag = kPiOver4 * D * D;
  const double acas = Ring_Area(D, t);
  // Dc = 12 and tc = 0.5 give a core ring of pi/4 (144 - 121), about 18.06; a void core removes
  // pi/4 times 144, about 113.1.
  const double acore = Ring_Area(Dc, tc);
  Area_Line("Gross Area of Pile", ag);
  // A void core removes its whole area from the concrete, a filled one only its ring.
  Area_Line("Area of Concrete", filled ? ag - as - acas - acore : ag - as - kPiOver4 * Dc * Dc - acas);
  Area_Line("Cross-sectional Area of Steel Casing", acas);
  Area_Line("Cross-sectional Area of Steel Core", acore);
  Area_Line("Area of All Steel (Casing, Core, and Bars)", as + acas + acore);
  Percent_Line("Area Ratio of All Steel to Gross Area", 100.0 * (as + acas + acore) / ag);
  // The closing note states the filled or void assumption after one blank line.
  Report_File().Blank_Lines(1);
  Report_File().Write_Line(filled ? "Note that the core is assumed to be filled with concrete."
                                  : "Note that the core is assumed to be void of concrete.");
}

void Steel_Pipe_Block() {
  const Section_Work_Table& w = Section_Work;
  const double D = w.SecDepth, t = w.CasingThick;
  const double di = D - 2.0 * t;
  const double inertia = Ring_Inertia(D, t);
  // Plastic modulus of a thin or thick circular ring.
  const double z = D * D * D / 6.0 - di * di * di / 6.0;
  Heading("Dimensions and Properties of Steel Pipe Pile:");
  Section_Length_Line(12);
  Length_Line("Outer Diameter of Pipe", D);
  Length_Line("Pipe Wall Thickness", t);
  // Yield stress and modulus go out in the section stress label (ksi in US runs), without the psi
  // scaling of Stress_Line.
  P_Line("Yield Stress of Pipe", w.CasingFy, w.SecLblStress);
  P_Line("Elastic Modulus", w.CasingE, w.SecLblStress);
  Area_Line("Cross-sectional Area", Ring_Area(D, t));
  P_Line("Moment of Inertia", inertia, w.SecLblInertia);
  // EI is the casing modulus times the ring inertia, in the run's EI label.
  P_Line("Elastic Bending Stiffness", w.CasingE * inertia, Unit_Labels.UnitLblEI);
  // D = 24 and t = 0.5 give di = 23 and Z = (13824 - 12167) / 6, about 276.2; the unit follows the
  // number with no blank.
  Open_Value_Line("Plastic Modulus, Z", z);
  Report_File().Append(Trimmed(w.SecLblLen) + "^3");
  End_Report_Line();
  // The moment Fy Z is labelled with the run's moment label, again with no blank.
  Open_Value_Line("Plastic Moment Capacity = Fy Z", w.CasingFy * z);
  Report_File().Append(Trimmed(Unit_Labels.UnitLblMoment8));
  End_Report_Line();
}

void Prestressed_Block(int type) {
  // Dimensions come from the section record itself, not from Section_Work.
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  Out_File& r = Report_File();
  switch (type) {
    case i_Sec_Round_Prestressed:
      Heading("Dimensions and Properties of Circular Prestressed Pile:");
      Section_Length_Line(12);
      // Only the solid round pile prints its diameter in the 12-character cell with a one-blank
      // unit; the other prestressed dimensions use F10.3 lines.
      Open_Value_Line("Diameter", sec.SectionDiameter);
      r.Append(" " + Trimmed(Unit_Labels.UnitLblLen));
      End_Report_Line();
      break;
    case i_Sec_Round_Prestressed_Void:
      Heading("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
      Section_Length_Line(12);
      Short_Length_Line("Outside Diameter", sec.SectionDiameter);
      Short_Length_Line("Inside Diameter ", sec.VoidDiameter);
      r.Blank_Lines(1);
      break;
    case i_Sec_Square_Prestressed:
      Heading("Dimensions of Square Prestressed Pile Section:");
      Section_Length_Line(10);
      Short_Length_Line("Pile Width    ", sec.SectionDiameter);
      Short_Length_Line("Corner Chamfer", sec.CornerChamfer);
      r.Blank_Lines(1);
      break;
    case i_Sec_Square_Prestressed_Void:
      Heading("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
      Section_Length_Line(10);
      Short_Length_Line("Pile Width", sec.SectionDiameter);
      Short_Length_Line("Corner Chamfer", sec.CornerChamfer);
      r.Blank_Lines(1);
      Short_Length_Line("Inside Void Diameter", sec.VoidDiameter);
      break;
    case i_Sec_Octagonal_Prestressed:
      Heading("Dimensions and Properties of Octagonal Prestressed Pile:");
      Section_Length_Line(10);
      Short_Length_Line("Pile Width", sec.SectionDiameter);
      break;
    case i_Sec_Octagonal_Prestressed_Void:
      Heading("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
      Section_Length_Line(10);
      Short_Length_Line("Pile Width", sec.SectionDiameter);
      Short_Length_Line("Inside Void Diameter", sec.VoidDiameter);
      break;
    // Any other type writes no block.
    default:
      break;
  }
}

}  // namespace

void Write_Section_Dimension_Block(double bar_spacing) {
  // Every type not listed goes to Prestressed_Block, which writes a block only for the six
  // prestressed types.
  const int type = Pile_Sections.Section[Run_State.i_Section].i_Section_Type;
  switch (type) {
    case i_Sec_Rect_Concrete: Rectangular_Block(); break;
    case i_Sec_Drilled_Shaft: Drilled_Shaft_Block(bar_spacing); break;
    case i_Sec_Cased_Shaft: Cased_Shaft_Block(bar_spacing); break;
    case i_Sec_Cased_Shaft_Core: Cased_Shaft_With_Core_Block(bar_spacing); break;
    case i_Sec_Steel_Pipe: Steel_Pipe_Block(); break;
    default: Prestressed_Block(type); break;
  }
}

void Write_Rebar_Details_Table() {
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  const Section_Work_Table& w = Section_Work;
  Out_File& r = Report_File();
  r.Write_Line("Reinforcing Bar Details:");
  r.Blank_Lines(1);
  r.Write_Line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
  // Unit labels are set 8 characters wide at the columns of their headings.
  Line(r).A("  Number           Index").T(38).A(w.SecLblLen, 8).T(53).A(w.SecLblArea, 8).T(73).A(w.SecLblLen, 8)
      .T(89).A(w.SecLblLen, 8).end();
  r.Write_Line("----------     ------------     ------------     ------------     ------------     ------------");
  // Bars come from the section record, the count capped at kMaxBars.
  const int n = sec.i_Num_Bars < kMaxBars ? sec.i_Num_Bars : kMaxBars;
  for (int i = 1; i <= n; ++i) {
    // Each row: bar number in 5 columns, size index in 17, ten blanks, then diameter, area, X and
    // Y in F12.6 with five blanks between.
    Line(r).I(i, 5).I(sec.i_Bar_Size[i], 17).X(5).X(5).F(sec.Bar_Diameter[i], 12, 6).X(5).F(sec.Bar_Area[i], 12, 6)
        .X(5).F(sec.Bar_X[i], 12, 6).X(5).F(sec.Bar_Y[i], 12, 6).end();
  }
}

}  // namespace nelvo
