// Echo blocks of the sections whose bending is given rather than computed from
// materials: elastic (type 11), elastic with a moment capacity (12) and input
// bending curves (13). The type-13 block also completes the curves: curvature
// from moment and EI, or EI from moment and curvature, which the section
// analysis then reads.
#include <string>
#include <string_view>

#include "report/echo_lines.h"
#include "report/echo_pile.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// The unit cells of these blocks, built from the run's unit labels.
struct Unit_Cells {
  // One ready-made unit label per quantity echoed in these blocks, so each line only picks its
  // cell.
  std::string depth, length, area, inertia, modulus, pole_modulus, ei, moment, force;
};

// Compound cells are built from the trimmed base labels: with a length label "in", area becomes
// "sq. in" and inertia "in^4". The pole modulus is force over length squared, and EI is force
// times length squared, joined by the run's slash and dash labels.
Unit_Cells Cells() {
  const Unit_Labels_Table& u = Unit_Labels;
  Unit_Cells c;
  c.depth = Trimmed(u.UnitLblFt);
  c.length = Trimmed(u.UnitLblLen);
  c.force = Trimmed(u.UnitLblForce);
  c.area = "sq. " + c.length;
  c.inertia = c.length + "^4";
  c.modulus = Trimmed(u.UnitLblStress);
  c.pole_modulus = c.force + Trimmed(u.UnitLblSlash) + c.length + "^2";
  c.ei = c.force + Trimmed(u.UnitLblDash) + c.length + "^2";
  c.moment = Trimmed(u.UnitLblMoment);
  return c;
}

// Indexed by Run_State.i_Section, so the caller must set the current section before any echo
// routine runs. The user-bending echo writes through this reference.
Pile_Section& Current_Section() { return Pile_Sections.Section[Run_State.i_Section]; }

// Embedded pole: eleven lines; the modulus cell differs between types 11 and 12.
void Pole_Lines(const Pile_Section& s, const Unit_Cells& c, const std::string& modulus_cell) {
  // The two EI lines are not stored values but products computed here. For example, an inertia of
  // 100 and a modulus of 29000 print 2,900,000.
  Echo_Value_Line("   Length of section", s.SectionLength, c.depth);
  Echo_Value_Line("   Diameter of drilled hole", s.SectionDiameter, c.length);
  Echo_Value_Line("   Diameter of pole at top of section", s.WidthTop, c.length);
  Echo_Value_Line("   Diameter of pole at bottom of section", s.WidthBottom, c.length);
  Echo_Value_Line("   Area of pole at top of section", s.AreaTop, c.area);
  Echo_Value_Line("   Area of pole area at bottom of section", s.AreaBottom, c.area);
  Echo_Value_Line("   Moment of inertia of pole at top of section", s.InertiaTop, c.inertia);
  Echo_Value_Line("   Moment of inertia of pole at bottom of section", s.InertiaBottom, c.inertia);
  Echo_Value_Line("   Elastic modulus of pole", s.ElasticModulus, modulus_cell);
  Echo_Value_Line("   Computed EI at top of section", s.InertiaTop * s.ElasticModulus, c.ei);
  Echo_Value_Line("   Computed EI at bottom of section", s.InertiaBottom * s.ElasticModulus, c.ei);
}

// H-pile (strong or weak axis): eight lines.
void H_Pile_Lines(const Pile_Section& s, const Unit_Cells& c) {
  // Only the top fields are echoed, because an H-pile is not tapered: width, depth, area and
  // inertia each come from the *Top member.
  Echo_Value_Line("   Length of section", s.SectionLength, c.depth);
  Echo_Value_Line("   Flange Width", s.WidthTop, c.length);
  Echo_Value_Line("   Section Depth", s.DepthTop, c.length);
  Echo_Value_Line("   Flange Thickness", s.FlangeThickness, c.length);
  Echo_Value_Line("   Web Thickness", s.WebThickness, c.length);
  Echo_Value_Line("   Section Area", s.AreaTop, c.area);
  Echo_Value_Line("   Moment of Inertia", s.InertiaTop, c.inertia);
  Echo_Value_Line("   Elastic Modulus", s.ElasticModulus, c.modulus);
}

// Rectangular (1), circular (2) and pipe (3): eight lines for the circle, with
// the two section depths of the rectangle or the two wall thicknesses of the
// pipe after the widths.
void Tapered_Shape_Lines(int shape, const Pile_Section& s, const Unit_Cells& c) {
  Echo_Value_Line("   Length of section", s.SectionLength, c.depth);
  Echo_Value_Line("   Width of top of section", s.WidthTop, c.length);
  Echo_Value_Line("   Width of bottom of section", s.WidthBottom, c.length);
  // The circle prints eight lines. The rectangle and the pipe print ten, because
  // DepthTop/DepthBottom are printed as section depths for the rectangle and as wall thicknesses
  // for the pipe.
  if (shape == i_Shape_Rectangular) {
    Echo_Value_Line("   Top Section Depth", s.DepthTop, c.length);
    Echo_Value_Line("   Bottom Section Depth", s.DepthBottom, c.length);
  } else if (shape == i_Shape_Pipe) {
    Echo_Value_Line("   Wall Thickness at Top", s.DepthTop, c.length);
    Echo_Value_Line("   Wall Thickness at Bottom", s.DepthBottom, c.length);
  }
  Echo_Value_Line("   Top Area", s.AreaTop, c.area);
  Echo_Value_Line("   Bottom Area", s.AreaBottom, c.area);
  Echo_Value_Line("   Moment of Inertia at Top", s.InertiaTop, c.inertia);
  Echo_Value_Line("   Moment of Inertia at Bottom", s.InertiaBottom, c.inertia);
  Echo_Value_Line("   Elastic Modulus", s.ElasticModulus, c.modulus);
}

void Elastic_Stiffness_Lines(const Pile_Section& s, const Unit_Cells& c) {
  // As in the pole block, these stiffnesses are inertia times modulus computed at echo time.
  Echo_Value_Line("   Top Elastic Bending Stiffness", s.InertiaTop * s.ElasticModulus, c.ei);
  Echo_Value_Line("   Bot Elastic Bending Stiffness", s.InertiaBottom * s.ElasticModulus, c.ei);
}

void User_Table_Row(int j, double moment, double ei, double curvature) {
  // Row layout: three blanks, the point number in four columns, and seven blanks. Then come three
  // numbers of width 20, separated by five blanks, matching the dashed rule under the table
  // headings.
  Line(Report_File()).X(3).I(j, 4).X(7).open();
  Write_Number(moment, 20);
  Write_Blanks(5);
  Write_Number(ei, 20);
  Write_Blanks(5);
  Write_Number(curvature, 20);
  End_Report_Line();
}

}  // namespace

void Echo_Elastic_Section() {
  const Pile_Section& s = Current_Section();
  const Unit_Cells c = Cells();
  Line(Report_File()).A("   Section ").I(Run_State.i_Section, 0).A(" is an elastic pile").end();
  // An unrecognised shape code falls to default and echoes only the heading line.
  switch (s.i_Elastic_Shape) {
    case i_Shape_Embedded_Pole:
      Echo_Text_Line("   Cross-sectional Shape      ", "= Embedded Pole");
      // The type-11 pole labels its modulus as force per length squared, whereas the type-12 pole
      // uses the stress label.
      Pole_Lines(s, c, c.pole_modulus);
      break;
    case i_Shape_H_Weak:
      Echo_Text_Line("   Cross-sectional Shape      ", "=   Weak H-Pile");
      H_Pile_Lines(s, c);
      break;
    case i_Shape_H_Strong:
      Echo_Text_Line("   Cross-sectional Shape      ", "= Strong H-Pile");
      H_Pile_Lines(s, c);
      break;
    case i_Shape_Pipe:
      Echo_Text_Line("   Cross-sectional Shape", "=   Circular Pipe");
      Tapered_Shape_Lines(i_Shape_Pipe, s, c);
      break;
    case i_Shape_Circular:
      Echo_Text_Line("   Cross-sectional Shape", "=   Circular Pile");
      Tapered_Shape_Lines(i_Shape_Circular, s, c);
      break;
    case i_Shape_Rectangular:
      Echo_Text_Line("   Cross-sectional shape", "=     rectangular");
      Tapered_Shape_Lines(i_Shape_Rectangular, s, c);
      break;
    // Unknown shapes write only the heading line.
    default:
      break;
  }
}

void Echo_Elastic_Plastic_Section() {
  const Pile_Section& s = Current_Section();
  const Unit_Cells c = Cells();
  Line(Report_File()).A("   Section ").I(Run_State.i_Section, 0)
      .A(" is an elastic pile with a specified moment capacity").end();
  switch (s.i_Elastic_Shape) {
    case i_Shape_Embedded_Pole:
      Echo_Text_Line("   Cross-sectional Shape   ", "=   Embedded Pole");
      Pole_Lines(s, c, c.modulus);
      Echo_Value_Line("   Plastic moment capacity at top of section", s.MomentCapTop, c.moment);
      Echo_Value_Line("   Plastic moment capacity at bottom of section", s.MomentCapBottom, c.moment);
      break;
    case i_Shape_H_Weak:
    case i_Shape_H_Strong:
      Echo_Text_Line("   Cross-sectional Shape   ",
                     s.i_Elastic_Shape == i_Shape_H_Weak ? "=     Weak H-Pile" : "=   Strong H-Pile");
      H_Pile_Lines(s, c);
      Echo_Value_Line("   Plastic Moment Capacity", s.MomentCapTop, c.moment);
      Elastic_Stiffness_Lines(s, c);
      break;
    case i_Shape_Pipe:
    case i_Shape_Circular:
    case i_Shape_Rectangular:
      Echo_Text_Line("   Cross-sectional Shape", s.i_Elastic_Shape == i_Shape_Pipe       ? "=   Circular Pipe"
                                                 : s.i_Elastic_Shape == i_Shape_Circular ? "=        Circular"
                                                                                         : "=     rectangular");
      Tapered_Shape_Lines(s.i_Elastic_Shape, s, c);
      Echo_Value_Line("   Plastic Moment Capacity at Top", s.MomentCapTop, c.moment);
      Echo_Value_Line("   Plastic Moment Capacity at Bottom", s.MomentCapBottom, c.moment);
      Elastic_Stiffness_Lines(s, c);
      break;
    default:
      break;
  }
  // Both shear lines print 0 unless the top capacity is positive. A bottom capacity given alone is
  // therefore shown as 0.
  const bool given = s.Shear_Capacity > 0.0;
  Echo_Value_Line("   Shear Capacity at top of section ", given ? s.Shear_Capacity : 0.0, c.force);
  Echo_Value_Line("   Shear Capacity at bottom of section", given ? s.ShearCapBottom : 0.0, c.force);
}

void Echo_User_Bending_Section() {
  Pile_Section& s = Current_Section();
  const Unit_Cells c = Cells();
  Out_File& r = Report_File();
  // The two flags are tested separately: a unit option that is neither setting prints no unit row
  // under the table headings.
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool si = Run_Options.IUNITS == i_Units_SI;
  Line(r).A("   Section ").I(Run_State.i_Section, 0).A(" is a pile with user-defined nonlinear bending properties").end();
  Echo_Value_Line("   Length of section", s.SectionLength, c.depth);
  Echo_Value_Line("   Section diameter", s.SectionDiameter, c.length);
  Echo_Value_Line("   Shear capacity of section", s.Shear_Capacity > 0.0 ? s.Shear_Capacity : 0.0, c.force);
  Echo_Integer_Line("   Number of axial thrust force values", s.i_Num_User_Thrusts);

  // Thrust and point counts are clamped to the table sizes, and the arrays are used from index 1.
  // The "Number of axial thrust force values" line above still prints the unclamped count.
  const int thrusts = s.i_Num_User_Thrusts < kMaxUserThrusts ? s.i_Num_User_Thrusts : kMaxUserThrusts;
  for (int k = 1; k <= thrusts; ++k) {
    // The point count shown in each curve's heading is this clamped value.
    const int n = s.i_Num_User_Points[k] < kMaxUserPoints ? s.i_Num_User_Points[k] : kMaxUserPoints;
    auto& M = s.User_Moment[k];
    auto& EI = s.User_EI[k];
    auto& Phi = s.User_Curvature[k];
    r.Blank_Lines(1);
    Line(r).A("   Axial Thrust Force No. (").I(k, 0).A(")").T(56).A("= ").open();
    Write_Number(s.User_Thrust[k], 12);
    Line(r).X(1).A(c.force).end();

    // When both curve flags are set, this block first fills the curvatures. The moment-curvature
    // block below then recomputes EI from them, so both results stay in the section data.
    if (Is_Set(s.b_User_MEI)) {
      Line(r).A("   Number of Moment-vs.-EI Points on Curve ").I(k, 0).T(56).A("= ").I(n, 15).end();
      r.Blank_Lines(1);
      r.Write_Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
      if (us) r.Write_Line("    No.              in-lbs                  lb-in2                  radians/inch   ");
      if (si) r.Write_Line("    No.            kN-meters                 kN-m2                  radians/meter   ");
      r.Write_Line("   -----      --------------------     --------------------     --------------------");
      for (int j = 1; j <= n; ++j) {
        // A point without stiffness can only be an unbent origin: no curvature.
        Phi[j] = EI[j] != 0.0 ? M[j] / EI[j] : 0.0;
        User_Table_Row(j, M[j], EI[j], Phi[j]);
      }
    }
    if (Is_Set(s.b_User_MCurvature)) {
      // Zero curvature gives EI 0 rather than a division by zero. Example: point 2 with M = 1000
      // and curvature 0.001 gets EI 1e6; an origin point 1 then receives that 1e6 on the next
      // line.
      for (int j = 1; j <= n; ++j) EI[j] = Phi[j] != 0.0 ? M[j] / Phi[j] : 0.0;
      // A curve that starts at the origin takes the stiffness of its second
      // point there (a one-point curve has no second point to lend).
      if (n >= 2 && EI[1] == 0.0) EI[1] = EI[2];
      Line(r).A("   Number of Moment-vs.-Curvature Points on Curve ").I(k, 0).T(56).A("= ").I(n, 15).end();
      r.Blank_Lines(1);
      r.Write_Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
      if (us) r.Write_Line("    No.              in-lbs                   lb-in2                 radians/inch   ");
      if (si) r.Write_Line("    No.            kN-meters                  kN-m2                 radians/meter   ");
      r.Write_Line("   -----      --------------------     --------------------     --------------------");
      // Printed after the EI fill, so the table shows the completed stiffnesses, including the one
      // copied to the first point.
      for (int j = 1; j <= n; ++j) User_Table_Row(j, M[j], EI[j], Phi[j]);
    }
  }
  // This trailing blank line is written even when there are no thrust curves.
  r.Blank_Lines(1);
}

}  // namespace nelvo
