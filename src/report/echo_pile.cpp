// "Pile Structural Properties and Geometry": the pile summary, the table of pile
// widths versus depth, the block of every section of types 0 to 10 and 14, and
// the check that every width is positive. The blocks of types 11 to 13 are in
// echo_given_sections.cpp.
#include "report/echo_pile.h"

#include <array>
#include <string_view>

#include "report_io/errors.h"
#include "report/echo_lines.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Pairs a report label with a pointer-to-member of Pile_Section, so a single table can say which
// field each dimension line reads.
struct Dimension_Line {
  std::string_view label;
  double Pile_Section::*field;
};

// The dimensions array has room for three lines, but count says how many are used. Unused entries
// are value-initialised and never read, because the print loop stops at count.
struct Section_Description {
  std::string_view text;  // follows "   Section " and the section number
  std::array<Dimension_Line, 3> dimensions;
  int count;
};

// Types 0 to 10; type 3 has two descriptions (filled or void core).
const Section_Description& Description(int type, const Pile_Section& s) {
  // The entry at index i describes section type i; Description indexes this array directly with
  // the type number, so the order must follow the type codes.
  static const std::array<Section_Description, 11> kTypes = {{
      {" is a rectangular concrete pile", {}, 0},
      {" is a round drilled shaft, bored pile, or CIDH pile", {{{"   Shaft Diameter", &Pile_Section::SectionDiameter}}}, 1},
      {" is a drilled shaft with permanent casing", {{{"   Casing outside diameter", &Pile_Section::SectionDiameter}}}, 1},
      {" is a drilled shaft with casing and concrete-filled core",
       {{{"   Section Diameter", &Pile_Section::SectionDiameter}}}, 1},
      {" is a steel pipe pile", {{{"   Pile diameter", &Pile_Section::SectionDiameter}}}, 1},
      {" is a round prestressed concrete pile", {{{"   Pile Diameter", &Pile_Section::SectionDiameter}}}, 1},
      {" is a circular prestressed concrete pile with void",
       {{{"   Pile Diameter", &Pile_Section::SectionDiameter}, {"   Void Diameter", &Pile_Section::VoidDiameter}}}, 2},
      {" is a square prestressed concrete pile",
       {{{"   Pile Width", &Pile_Section::SectionDiameter}, {"   Corner Chamfer", &Pile_Section::CornerChamfer}}}, 2},
      {" is a square prestressed concrete pile with void",
       {{{"   Pile Width", &Pile_Section::SectionDiameter},
         {"   Void Diameter", &Pile_Section::VoidDiameter},
         {"   Corner Chamfer", &Pile_Section::CornerChamfer}}}, 3},
      {" is an octagonal prestressed concrete pile", {{{"   Pile Width", &Pile_Section::SectionDiameter}}}, 1},
      {" is an octagonal prestressed concrete pile with void",
       {{{"   Pile Width", &Pile_Section::SectionDiameter}, {"   Void Diameter", &Pile_Section::VoidDiameter}}}, 2},
  }};
  // Replaces entry 3 when the core of a cased shaft is not filled with concrete; both texts print
  // the same single diameter line.
  static const Section_Description kVoidCore = {" is a drilled shaft with casing and void core",
                                                {{{"   Section Diameter", &Pile_Section::SectionDiameter}}}, 1};
  // Only the cased-shaft-with-core type looks at b_FillCoreWithConcrete. Every other type goes
  // straight to its table entry.
  if (type == i_Sec_Cased_Shaft_Core && !Is_Set(s.b_FillCoreWithConcrete)) return kVoidCore;
  return kTypes[static_cast<size_t>(type)];
}

// Writes the section heading and the length, then count dimension lines read through the stored
// member pointers. The shear capacity is shown clamped at zero: an input of -5 shows 0, and NaN
// also shows 0 because NaN > 0 is false.
void Echo_Computed_Section(int k) {
  const Pile_Section& s = Pile_Sections.Section[k];
  const Section_Description& d = Description(s.i_Section_Type, s);
  const std::string length = Trimmed(Unit_Labels.UnitLblLen);
  Line(Report_File()).A("   Section ").I(k, 0).A(d.text).end();
  Echo_Value_Line("   Length of section", s.SectionLength, Trimmed(Unit_Labels.UnitLblFt));
  for (int i = 0; i < d.count; ++i) Echo_Value_Line(d.dimensions[i].label, s.*(d.dimensions[i].field), length);
  Echo_Value_Line("   Shear capacity of section", s.Shear_Capacity > 0.0 ? s.Shear_Capacity : 0.0,
                  Trimmed(Unit_Labels.UnitLblForce));
}

// The micropile block prints its own "Section type" line and no shear capacity.
void Echo_Micropile_Section(int k) {
  const Pile_Section& s = Pile_Sections.Section[k];
  Echo_Text_Line("   Section type", "= Micropile");
  Echo_Value_Line("   Length of section", s.SectionLength, Trimmed(Unit_Labels.UnitLblFt));
  Echo_Value_Line("   Section Width", s.SectionDiameter, Trimmed(Unit_Labels.UnitLblLen));
}

// Depths are printed as given. Widths are printed in inches for USCS and converted to millimetres
// for SI. A units code that is neither gets no units header row. Points are 1-based.
void Write_Width_Table() {
  const Section_Profile_Table& p = Section_Profile;
  Out_File& r = Report_File();
  const bool si = Run_Options.IUNITS == i_Units_SI;
  r.Write_Line("            Depth Below           Pile    ");
  r.Write_Line("Point        Pile Head          Diameter  ");
  if (Run_Options.IUNITS == i_Units_USCS) r.Write_Line(" No.            feet             inches   ");
  if (si) r.Write_Line("               meters         millimeters ");
  r.Write_Line("-----      -------------     -------------");
  // Caps the rows at kMaxSectionPoints. A count of zero or less prints the headers and no rows.
  const int n = p.i_Num_Section_Points < kMaxSectionPoints ? p.i_Num_Section_Points : kMaxSectionPoints;
  for (int i = 1; i <= n; ++i) {
    Line line(r);
    line.I(i, 3).X(8).F(p.Depth[i], 10, 3).X(5);
    if (si)
      line.F(p.Width[i] * 1000.0, 13, 2);  // metres to millimetres
    else
      line.F(p.Width[i], 13, 4);
    line.end();
  }
}

// True when every width of the profile is greater than 0 (NaN is not).
bool Widths_Positive() {
  // Uses the same cap and 1-based range as Write_Width_Table, so it checks exactly the printed
  // rows. With no points it returns true.
  const Section_Profile_Table& p = Section_Profile;
  const int n = p.i_Num_Section_Points < kMaxSectionPoints ? p.i_Num_Section_Points : kMaxSectionPoints;
  for (int i = 1; i <= n; ++i)
    if (!(p.Width[i] > 0.0)) return false;
  return true;
}

}  // namespace

// Writes the pile summary, the width table and one block per section, then the width check.
// Run_State.i_Section is set to each section number before its block, because the given-bending
// blocks take no argument and write the section named by Run_State.i_Section.
void Echo_Pile_Properties() {
  Out_File& r = Report_File();
  const Pile_Sections_Table& ps = Pile_Sections;
  Write_Centered_Heading("Pile Structural Properties and Geometry");
  Echo_Integer_Line("Number of pile sections defined ", ps.i_Num_Sections);
  Line(r).A("Total length of pile ").T(56).A("= ").F(ps.PileLength, 12, 3).X(1).A(Unit_Labels.UnitLblFt).end();
  Line(r).A("Depth of ground surface below top of pile").T(56).A("= ").F(Soil_Layers.GroundSurfaceDepth, 12, 4).X(1)
      .A(Trimmed(Unit_Labels.UnitLblFt)).end();
  r.Blank_Lines(1);
  // Shows the stored point count, which may exceed the number of rows the table prints.
  Line(r).A("Pile diameters used for p-y curve computations are defined using ")
      .I(Section_Profile.i_Num_Section_Points, 0).A(" points.").end();
  r.Blank_Lines(1);
  r.Write_Line("p-y curves are computed using pile diameter values interpolated with depth over ");
  r.Write_Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
  r.Blank_Lines(1);
  Write_Width_Table();

  r.Blank_Lines(2);
  r.Write_Line("Input Structural Properties for Pile Sections:");
  r.Write_Line("----------------------------------------------");
  // Blocks are capped at kMaxSections, so a larger i_Num_Sections prints only the first
  // kMaxSections sections.
  const int sections = ps.i_Num_Sections < kMaxSections ? ps.i_Num_Sections : kMaxSections;
  for (int k = 1; k <= sections; ++k) {
    Run_State.i_Section = k;
    r.Blank_Lines(1);
    Line(r).A("Pile Section No. ").I(k, 0).A(":").end();
    r.Blank_Lines(1);
    const int type = ps.Section[k].i_Section_Type;
    // A type outside the listed cases, including the given-bending types when their codes differ,
    // gets only the "Pile Section No." heading and no block.
    if (type >= i_Sec_Rect_Concrete && type <= i_Sec_Octagonal_Prestressed_Void)
      Echo_Computed_Section(k);
    else if (type == i_Sec_Elastic)
      Echo_Elastic_Section();
    else if (type == i_Sec_Elastic_Plastic)
      Echo_Elastic_Plastic_Section();
    else if (type == i_Sec_User_Bending)
      Echo_User_Bending_Section();
    else if (type == i_Sec_Micropile)
      Echo_Micropile_Section(k);
  }
  // Leaves i_Section one past the stored section count. It uses the uncapped count, not the loop
  // limit.
  Run_State.i_Section = ps.i_Num_Sections + 1;

  // The error block goes to both the report and the message file with codes INP00027 and 127. The
  // early return skips the two closing blank lines.
  if (!Widths_Positive()) {
    const std::initializer_list<std::string_view> block = {
        "",
        "**** Input Data Error No. 27 ****",
        "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.",
        "",
        "Solution: NONE of these values may be zero. Correct the pile property ",
        "          data in your input data.",
        ""};
    Write_Report_And_Messages(block);
    Record_Error_Code("INP00027", 127);
    return;
  }
  r.Blank_Lines(2);
}

}  // namespace nelvo
