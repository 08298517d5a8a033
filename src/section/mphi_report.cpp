// Concrete properties, notes legend and the moment-curvature table of each
// curve. Table values are in the working units of the section analysis.
#include "section/mphi_report.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/run_options.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// Slot 0 is never used, so the arrays hold kSlots + 1 entries and column code n indexes
// kColumnText[n] directly.
constexpr int kSlots = 12;
// The notes column is written as its three flag characters with no width or gap, unlike every
// other column.
constexpr int kNotesColumn = 9;

// Column kinds 1..12: heading lines 1 and 2, US and SI unit lines (10
// characters each; the notes column has its own 3-character texts).
constexpr std::array<Heading_Cells, kSlots + 1> kColumnText = {{
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
}};

// The columns of a section's table, the cell width and the gap after a cell.
struct MPhi_Columns {
  // A slot from 1 to 12 holds a column code, and 0 marks an unused slot.
  std::array<int, kSlots + 1> code{};
  // The default cell is 13 wide with a 1-blank gap. The narrow layout widens this to 16 and 3.
  int width = 13;
  int gap = 1;
};

// Slots are filled in list order, so the order of a list is the left-to-right order of the
// columns, with the notes column (9) always last. A narrow report gets the same five columns
// whatever the composition. If no branch matches (for example composition 1 with steel law 1),
// every slot stays 0, and the headings and rows come out as empty lines.
MPhi_Columns Choose_Columns() {
  const auto& w = Section_Work;
  MPhi_Columns c;
  // The slot is incremented before the store, so the first code lands in slot 1 and slot 0 stays
  // unused. The longest list has 11 codes, which fits in the 12 slots.
  auto set = [&c](std::initializer_list<int> codes) {
    int slot = 0;
    for (int code : codes) c.code[++slot] = code;
  };
  if (Run_Options.b_PrintNarrowReport != 0) {
    set({1, 2, 3, 4, 9});
    c.width = 16;
    c.gap = 3;
    return c;
  }
  const int comp = w.i_Composition;
  if (comp == 9)
    set({1, 2, 3, 4, 12, 9});
  else if (comp == 7)
    set({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9});
  else if (comp == 6 && w.i_Steel_Law == 2)
    set({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
  else if (((comp == 1 || comp == 3) && w.i_Steel_Law == 2) || w.i_Steel_Law >= 3)
    set({1, 2, 3, 4, 5, 6, 7, 8, 9});
  return c;
}

// Index i is the point on the curve and k the thrust. Codes 10 and 12 both read the casing stress,
// so composition 9 shows it under the "Max Total Stress" heading. Code 9 and any unknown code give
// 0.0, but the row writer never passes the notes column here.
double Column_Value(int code, int i, int k) {
  const auto& mc = MC_Work;
  switch (code) {
    case 1: return mc.MC_Curvature[i][k];
    case 2: return mc.MC_Moment[i][k];
    case 3: return mc.MC_EI[i][k];
    case 4: return mc.MC_NA_Depth[i][k];
    case 5: return mc.MC_Top_Strain[i][k];
    case 6: return mc.MC_Bottom_Strain[i][k];
    case 7: return mc.MC_Max_Conc_Stress[i][k];
    case 8: return mc.MC_Max_Steel_Stress[i][k];
    case 10:
    case 12: return mc.MC_Max_Casing_Stress[i][k];
    case 11: return mc.MC_Max_Core_Stress[i][k];
    default: return 0.0;
  }
}

// One heading line: the notes column writes its own text, every other column
// its text centred in the cell and the gap.
void Heading_Line(const MPhi_Columns& c, std::string_view Heading_Cells::*text) {
  // The member pointer selects which of the four lines of kColumnText is written, so one loop
  // serves every heading line.
  Out_File& r = Report_File();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int code = c.code[slot];
    if (code == 0) continue;
    // The 3-character notes text is appended as is, with no centring and no gap, so it lines up
    // with the three flag characters of each row.
    if (code == kNotesColumn) {
      r.Append(kColumnText[code].*text);
      continue;
    }
    Write_Centered_Text(kColumnText[code].*text, c.width);
    Write_Blanks(c.gap);
  }
  End_Report_Line();
}

// Label, "= " at column 56, a 12-character number cell; then the unit through
// the trimmed-line writer, or nothing (strains).
void Property_Line(std::string_view label, double value, std::string_view unit) {
  // T(56) moves to column 56, and open() leaves the line unfinished so Write_Number can append the
  // number cell to it.
  Line(Report_File()).A(label).T(56).A("= ").open();
  Write_Number(value, 12);
  if (unit.empty())
    End_Report_Line();
  else
    Write_Trimmed_Line(unit);
}

}  // namespace

// The heading is always written, but the values only appear when the cover-concrete law is 2.
// Example: in US units, a SecFc of 5.0 ksi prints as 5000 with the US stress label.
void Write_Concrete_Properties() {
  const auto& w = Section_Work;
  Out_File& r = Report_File();
  r.Blank_Lines(1);
  r.Write_Line("Concrete Properties:");
  r.Write_Line("--------------------");
  r.Blank_Lines(1);
  if (w.i_Cover_Concrete_Law != 2) return;
  const bool us = w.i_Section_Units == 1;
  // US stresses are reported in psi, 1000 times the working ksi.
  const double stress_scale = us ? 1000.0 : 1.0;
  // In US units the label comes from Unit_Labels, to match the psi scaling. SI units use the
  // section's own stress label.
  const std::string stress_unit = us ? std::string(Unit_Labels.UnitLblStress) : w.SecLblStress;
  Property_Line("Compressive Strength of Concrete", stress_scale * w.SecFc, stress_unit);
  Property_Line("Modulus of Elasticity of Concrete", stress_scale * w.EcConcrete, stress_unit);
  Property_Line(w.i_Steel_Law == 2 ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete",
                stress_scale * w.FrConcrete, stress_unit);
  // Strains have no unit, so the empty unit ends the line right after the number.
  Property_Line("Compression Strain at Peak Stress", w.Eps0Concrete, "");
  Property_Line("Tensile Strain at Fracture of Concrete", w.EpsCrack, "");
  Property_Line("Maximum Coarse Aggregate Size", w.SecAggregateSize, w.SecLblLen);
}

// Only switch 1 outside a summary-only report writes anything. Composition 9 gets a short legend
// that explains only Y.
void Write_Run_Message_Notes(int sw) {
  if (sw != 1 || Run_Options.b_PrintSummaryOnly != 0) return;
  Out_File& r = Report_File();
  if (Section_Work.i_Composition == 9) {
    r.Blank_Lines(1);
    r.Write_Line("Definition of Run Messages:");
    r.Blank_Lines(1);
    r.Write_Line("   Y = part of pipe section has yielded.");
    return;
  }
  r.Blank_Lines(2);
  r.Write_Line("Definitions of Run Messages and Notes:");
  r.Write_Line("--------------------------------------");
  r.Blank_Lines(1);
  r.Write_Line("  C = concrete in section has cracked in tension.");
  r.Write_Line("  Y = stress in reinforcing steel has reached yield stress.");
  r.Write_Line("  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
  r.Write_Line("      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
  r.Write_Line("      concrete more than 0.003. See ACI 318, Section 10.3.4.");
  r.Write_Line("  Z = depth of tensile zone in concrete section is less than 10 percent of ");
  r.Write_Line("      section depth.");
  r.Blank_Lines(1);
  r.Write_Line("Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
  r.Write_Line("Position of neutral axis is measured from edge of compression side of pile.");
  r.Write_Line("Compressive stresses and strains are positive in sign.");
  r.Write_Line("Tensile stresses and strains are negative in sign.");
}

void Write_MPhi_Table_Heading(int /*mode*/) {
  if (Run_Options.b_PrintSummaryOnly != 0) return;
  const auto& mc = MC_Work;
  // mode is not used. The thrust index is clamped into the bounds of MC_Thrusts, so an
  // out-of-range index still reads an existing entry.
  const int k = std::clamp(mc.i_MC_Thrust, 0, kMaxMCThrusts);
  Out_File& r = Report_File();
  r.Blank_Lines(2);
  Line(r).A("Axial Thrust Force = ").F(mc.MC_Thrusts[k], 10, 3).X(1).A(Section_Work.SecLblForce, 8).end();
  r.Blank_Lines(1);
  Write_MPhi_Column_Headings();
}

void Write_MPhi_Column_Headings() {
  const MPhi_Columns c = Choose_Columns();
  Heading_Line(c, &Heading_Cells::line1);
  Heading_Line(c, &Heading_Cells::line2);
  // A unit line is written only when IUNITS is 1 or 2. Any other value leaves the headings with
  // two lines.
  if (Run_Options.IUNITS == 1) Heading_Line(c, &Heading_Cells::us_unit);
  if (Run_Options.IUNITS == 2) Heading_Line(c, &Heading_Cells::si_unit);
  Out_File& r = Report_File();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int code = c.code[slot];
    if (code == 0) continue;
    if (code == kNotesColumn) {
      r.Append("---");
      continue;
    }
    // The rule under each column is as wide as the cell and followed by the same gap, so it lines
    // up with the rows.
    r.Append(std::string(static_cast<size_t>(c.width), '-'));
    Write_Blanks(c.gap);
  }
  End_Report_Line();
}

const std::string& MPhi_Cell_Texts::Cell(int code, int i, double x, int width, char decimal) {
  // Curvature is cached per row, since every curve of a section steps through the same curvatures.
  // Each other column keeps one entry, the text last written for it, so that entry is reused only
  // when a value repeats from one row to the next. Both indexes are clamped to the array bounds.
  Entry& e = code == 1 ? curvature_[std::clamp(i, 0, kMaxMCPoints)] : above_[std::clamp(code, 0, kColumnCodes)];
  // Comparing bit patterns means values that compare equal but differ in bits, such as 0.0 and
  // -0.0, each get their own text.
  const auto bits = std::bit_cast<std::uint64_t>(x);
  // The text is rebuilt when the value, the width or the decimal sign changes. For example, a
  // moment of 1234.5 written at rows 7 and 8 with the same width formats only once.
  if (!e.set || e.bits != bits || e.width != width || e.decimal != decimal) {
    e.text = Number_Cell(x, width, decimal);
    e.set = true;
    e.bits = bits;
    e.width = width;
    e.decimal = decimal;
  }
  return e.text;
}

void Write_MPhi_Table_Rows(int k) {
  // A fresh cache per call means nothing is reused from earlier curves.
  MPhi_Cell_Texts texts;
  Write_MPhi_Table_Rows(k, texts);
}

void Write_MPhi_Table_Rows(int k, MPhi_Cell_Texts& texts) {
  const auto& mc = MC_Work;
  // A curve index outside 1 to kMaxMCThrusts writes no rows.
  if (k < 1 || k > kMaxMCThrusts) return;
  const MPhi_Columns c = Choose_Columns();
  Out_File& r = Report_File();
  // The decimal sign comes from the report file and is part of the cache key.
  const char decimal = r.Decimal();
  // The gap string is built once per table, and max keeps a negative gap from making a bad length.
  const std::string gap(static_cast<size_t>(std::max(c.gap, 0)), ' ');
  // A curve with 0 points writes no rows. The count is capped at the size of the point arrays.
  const int n = std::clamp(mc.MC_Num_Points[k], 0, kMaxMCPoints);
  for (int i = 1; i <= n; ++i) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int code = c.code[slot];
      if (code == 0) continue;
      if (code == kNotesColumn) {
        // The three one-character flags are written in the order C, Y/Z, T, filling the
        // 3-character "Run Msg" column.
        const char notes[3] = {mc.MC_Flag_C[i][k], mc.MC_Flag_YZ[i][k], mc.MC_Flag_T[i][k]};
        r.Append(std::string_view(notes, 3));
        continue;
      }
      r.Append(texts.Cell(code, i, Column_Value(code, i, k), c.width, decimal));
      if (!gap.empty()) r.Append(gap);
    }
    End_Report_Line();
  }
}

}  // namespace nelvo
