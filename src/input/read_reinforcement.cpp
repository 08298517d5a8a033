// The concrete, reinforcing-bar and prestressing-strand lines of a section of
// the SECTIONS data, stored into the section being read (Run_State.i_Section).
// Option lines match their keyword exactly from column 1 (trailing blanks
// allowed); SI dimensions are converted from millimetres while reading.
#include "input/read_reinforcement.h"

#include <cstdint>
#include <string>

#include "report_io/errors.h"
#include "input/input_file.h"
#include "input/free_format.h"
#include "input/section_input.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "section/bar_layout.h"
#include "section/materials.h"
#include "section/strands.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

using namespace section_input;

// An unrecognised concrete option line: the report gets the text and the line
// block; the runtime message file the line block, preceded by the text when
// `text_in_messages` (the stress-strain option).
void Report_Concrete_Option_Error(const char* text, const std::string& line, bool text_in_messages) {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    if (f == &Report_File() || text_in_messages) {
      f->Blank_Lines(1);
      f->Write_Line(text);
    }
    Write_Line_Block(*f, line);
  }
  Record_Error_Code(Input_Error_Code(99), 199);
}

void Report_Curve_Sequence_Error(int expected, int found, const std::string& line) {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Blank_Lines(1);
    f->Write_Line("INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
    f->Blank_Lines(1);
    Line(*f).A("Expecting line no. ").I(expected, 0).A(" but line no. ").I(found, 0).A(" was read").end();
    f->Blank_Lines(2);
    Write_Line_Block(*f, line);
  }
  Record_Error_Code(Input_Error_Code(99), 199);
}

// Strand type outside the catalogue, or a size code the type does not list.
bool Check_Strand_Code(int strand_type, int size, int strand) {
  if (Strand_Size_Known(strand_type, size)) return true;
  Report_Error_95("INPUT ERROR - Unrecognized strand type " + Fmt_I(strand_type, 0) + " or strand size code " +
                  Fmt_I(size, 0) + " for strand no. " + Fmt_I(strand, 0));
  return false;
}

// A circular cage: bar yield stress; modulus; bundles; bars per bundle; bar
// diameter; bar area; clear cover; cage offset along y. One value per line.
void Read_Rebar_In_Circle(int k) {
  double fy = 0, es = 0, db = 0, ab = 0, cover = 0, offset = 0;
  int nb = 0, nl = 0;
  if (!Read_Real("rebar yield stress", fy) || !Read_Real("rebar modulus", es) ||
      !Read_Int("number of bar bundles", nb) || !Read_Int("bars per bundle", nl) ||
      !Read_Real("bar diameter", db) || !Read_Real("bar area", ab) || !Read_Real("cover thickness", cover) ||
      !Read_Real("cage offset", offset))
    return;
  if (Si_Run()) {
    db /= kMm;
    cover /= kMm;
    offset /= kMm;
    ab /= kMm2;
  }
  // Bundle counts and sizes outside their ranges are the layout's own errors;
  // within them, the bars must still fit the bar lists.
  const int64_t bars = static_cast<int64_t>(nb) * nl;
  if (nb >= 1 && nb <= kMaxBars && nl >= 1 && nl <= 3 &&
      !Check_Count({kSectionKeyword, "bar bundles x bars per bundle"}, static_cast<int>(bars), kMaxBars,
                   "number of bars (bundles x bars per bundle)"))
    return;
  if (!Require_Positive(k, {{"modulus of the reinforcing bars", es},
                            {"yield stress of the reinforcing bars", fy},
                            {"bar diameter", db},
                            {"bar area", ab},
                            {"cover thickness", cover}}))
    return;

  Pile_Section& s = Pile_Sections.Section[k];
  s.b_Rebar_In_Circle = -1;
  s.RebarYieldStress = fy;
  s.RebarModulus = es;
  s.i_Num_Bundles = nb;
  s.i_Bars_Per_Bundle = nl;
  s.BarDiameter = db;
  s.BarArea = ab;
  s.CoverThickness = cover;
  s.CageOffset = offset;
  s.i_Num_Bars = (bars >= -kMaxBars * 3 && bars <= kMaxBars * 3) ? static_cast<int>(bars) : 0;
  for (int i = 1; i <= s.i_Num_Bars && i <= kMaxBars; ++i) {
    s.Bar_Diameter[i] = db;
    s.Bar_Area[i] = ab;
  }
  bool ok = false;
  Autoposition_Bars_In_Circle(s.Bar_X, s.Bar_Y, s.SectionDiameter, s.CoverThickness, s.BarDiameter,
                              s.i_Num_Bundles, s.i_Bars_Per_Bundle, ok);
  if (!ok) return;
  if (s.CageOffset != 0.0)
    for (int i = 1; i <= s.i_Num_Bars; ++i) s.Bar_Y[i] += s.CageOffset;
}

// Bars listed one by one: bar yield stress; modulus; number of bars (at most
// 300), one value per line; then one line per bar: bar number (not checked),
// size code, diameter (in / mm), area (in^2 / mm^2), x, y (in / mm).
void Read_Rebar_List(int k) {
  double fy = 0, es = 0;
  int n = 0;
  if (!Read_Real("rebar yield stress", fy) || !Read_Real("rebar modulus", es) ||
      !Read_Count("number of bars", n, kMaxBars))
    return;
  // A list of no bars leaves the steel values unused.
  if (n > 0 && !Require_Positive(k, {{"modulus of the reinforcing bars", es},
                                     {"yield stress of the reinforcing bars", fy}}))
    return;
  Pile_Section& s = Pile_Sections.Section[k];
  s.b_Rebar_In_Circle = 0;
  s.RebarYieldStress = fy;
  s.RebarModulus = es;
  s.i_Num_Bars = n;
  for (int i = 1; i <= n; ++i) {
    int number = 0, size = 0;
    double d = 0, a = 0, x = 0, y = 0;
    if (!Read_Values({kSectionKeyword, "bar line"}, number, size, d, a, x, y)) return;
    if (Si_Run()) {
      d /= kMm;
      x /= kMm;
      y /= kMm;
      a /= kMm2;
    }
    // Coordinates keep their sign; size and area divide the steel ratio and the
    // bar slices.
    const std::string bar = "of bar " + Fmt_I(i, 0);
    if (!Require_Positive(k, {{"diameter " + bar, d}, {"area " + bar, a}})) return;
    s.i_Bar_Size[i] = size;
    s.Bar_Diameter[i] = d;
    s.Bar_Area[i] = a;
    s.Bar_X[i] = x;
    s.Bar_Y[i] = y;
  }
}

// Auto-positioned strands: strand type (0 to 5); size code; number of strands
// (at most 150); prestressing force (lb / kN); loss of prestress (fraction);
// cover over the strands (in / mm); pattern (0 circle, 1 square with the extra
// strands in the rows, 2 square with the extra strands on the sides). One value
// per line. Square patterns need an even number of at least 4 strands.
void Read_Autopositioned_Strands(int k) {
  int type = 0, size = 0, n = 0, pattern = 0;
  double force = 0, loss = 0, cover = 0;
  if (!Read_Int("strand type", type) || !Read_Int("strand size code", size) ||
      !Read_Count("number of strands", n, kMaxStrandSizes) || !Read_Real("prestressing force", force) ||
      !Read_Real("loss of prestress", loss) || !Read_Real("cover over strands", cover) ||
      !Read_Int("strand pattern", pattern))
    return;
  if (Si_Run()) cover /= kMm;
  if (!Check_Strand_Code(type, size, 1)) return;
  if (!Require_Positive(k, "cover over the strands", cover)) return;
  if (pattern < 0 || pattern > 2) {
    Report_Error_95("INPUT ERROR - Unrecognized strand pattern " + Fmt_I(pattern, 0) + " for section " +
                    Fmt_I(k, 0) + "; the patterns are 0 (circle), 1 and 2 (square)");
    return;
  }
  if (pattern != 0 && (n < 4 || n % 2 != 0)) {
    Report_Error_95("INPUT ERROR - A square strand pattern needs an even number of at least 4 strands; " +
                    Fmt_I(n, 0) + " strands were given for section " + Fmt_I(k, 0));
    return;
  }

  Pile_Section& s = Pile_Sections.Section[k];
  s.b_Autoposition_Strands = -1;
  s.i_Strand_Type = type;
  s.i_Strand_Size = size;
  s.i_Num_Strands = n;
  s.PrestressForce = force;
  s.PrestressLoss = loss;
  s.StrandCover = cover;
  s.i_Strand_Pattern = pattern;
  for (int i = 1; i <= n; ++i) {
    s.i_Strand_Sizes[i] = size;
    Set_Strand_Properties(i, type, size);
  }
  s.StrandDiameter = s.Bar_Diameter[1];
  s.StrandArea = s.Bar_Area[1];
  bool ok = false;
  switch (pattern) {
    case 0:
      Autoposition_Bars_In_Circle(s.Bar_X, s.Bar_Y, s.SectionDiameter, s.StrandCover, s.StrandDiameter, n, 1, ok);
      break;
    case 1:
      Autoposition_Strands_Square_Rows(s.Bar_X, s.Bar_Y, s.SectionDiameter, s.StrandCover, s.StrandDiameter, n, ok);
      break;
    default:
      Autoposition_Strands_Square_Sides(s.Bar_X, s.Bar_Y, s.SectionDiameter, s.StrandCover, s.StrandDiameter, n,
                                        ok);
      break;
  }
}

// Manually positioned strands: strand type (0 to 5); number of strands (at most
// 150); prestressing force; loss of prestress, one value per line; then one line
// per strand: strand number (must run 1, 2, ...), size code, x, y (in / mm).
void Read_Manual_Strands(int k) {
  int type = 0, n = 0;
  double force = 0, loss = 0;
  if (!Read_Int("strand type", type) || !Read_Count("number of strands", n, kMaxStrandSizes) ||
      !Read_Real("prestressing force", force) || !Read_Real("loss of prestress", loss))
    return;
  if (type < 0 || type > 5) {
    Check_Strand_Code(type, 0, 1);
    return;
  }
  Pile_Section& s = Pile_Sections.Section[k];
  s.b_Autoposition_Strands = 0;
  s.i_Strand_Type = type;
  s.i_Num_Strands = n;
  s.PrestressForce = force;
  s.PrestressLoss = loss;
  for (int i = 1; i <= n; ++i) {
    int number = 0, size = 0;
    double x = 0, y = 0;
    if (!Read_Values({kSectionKeyword, "strand line"}, number, size, x, y)) return;
    if (Si_Run()) {
      x /= kMm;
      y /= kMm;
    }
    if (!Check_Strand_Code(type, size, i)) return;
    s.i_Strand_Sizes[i] = size;
    s.Bar_X[i] = x;
    s.Bar_Y[i] = y;
    Set_Strand_Properties(i, type, size);
    if (number != i) {
      Report_File().Write_Line("INPUT ERROR - Input lines out-of-order for strand no. " + Fmt_I(i, 0));
      Record_Error_Code(Input_Error_Code(95), 195);
      return;
    }
  }
}

}  // namespace

// Concrete: compressive strength f'c (psi / kPa); maximum aggregate size
// (in / mm); tensile-strength option line ("Use default concrete tensile
// strength", or "Override concrete tensile strength" and a line with the
// strength); stress-strain option line ("Use internal stress-strain curve for
// concrete", or "Input stress-strain curve for concrete", a line with the number
// of points and one line per point: point number (must run 1, 2, ...), two
// curve values).
void Read_Concrete_Properties() {
  const int k = Run_State.i_Section;
  Progress("Reading concrete property data for Section ", k);
  Pile_Section& s = Pile_Sections.Section[k];
  double fc = 0.0, aggregate = 0.0;
  if (!Read_Real("concrete strength", fc)) return;
  // Below the minimum the cracking strain of the concrete law is the root of a
  // negative number.
  const double fc_min = Minimum_Concrete_Strength();
  if (!(fc >= fc_min)) {
    Report_Value_Out_Of_Range({kSectionKeyword, "concrete strength"},
                              "concrete compressive strength of section " + Fmt_I(k, 0), fc,
                              Block_Number(fc_min) + (Si_Run() ? " kPa" : " psi") + " or more");
    return;
  }
  s.ConcreteStrength = fc;
  if (!Read_Real("maximum aggregate size", aggregate)) return;
  // The bar spacing is divided by it; 0 leaves the ratio out.
  if (!Require_Not_Negative(k, "maximum aggregate size", aggregate, "not given")) return;
  s.AggregateSize = Si_Run() ? aggregate / kMm : aggregate;

  std::string line;
  if (!Read_Option_Line("concrete tensile strength option", line)) return;
  if (Line_Is(line, "Use default concrete tensile strength")) {
    s.b_Override_Tensile_Strength = 0;
  } else if (Line_Is(line, "Override concrete tensile strength")) {
    double ft = 0.0;
    if (!Read_Real("concrete tensile strength", ft)) return;
    s.b_Override_Tensile_Strength = -1;
    s.ConcreteTensileStrength = ft;
  } else {
    Report_Concrete_Option_Error("INPUT ERROR - Unrecognized command for concrete tensile strength option", line,
                                 false);
    return;
  }

  if (!Read_Option_Line("concrete stress-strain option", line)) return;
  if (Line_Is(line, "Use internal stress-strain curve for concrete")) {
    s.b_Input_Concrete_Curve = 0;
  } else if (Line_Is(line, "Input stress-strain curve for concrete")) {
    int n = 0;
    if (!Read_Count("number of concrete stress-strain points", n, kMaxConcreteCurvePoints)) return;
    s.b_Input_Concrete_Curve = -1;
    s.i_Num_Concrete_Curve_Points = n;
    for (int i = 1; i <= n; ++i) {
      int number = 0;
      double v1 = 0.0, v2 = 0.0;
      if (!Read_Values({kSectionKeyword, "concrete stress-strain point"}, number, v1, v2)) return;
      s.Concrete_Curve_Value1[i] = v1;
      s.Concrete_Curve_Value2[i] = v2;
      if (number != i) {
        Report_Curve_Sequence_Error(i, number, Input_Last_Line());
        return;
      }
    }
  } else {
    Report_Concrete_Option_Error("INPUT ERROR - Unrecognized input for concrete stress-strain option", line, true);
  }
}

// Rebar: first option line ("No rebar", "Rebar Arrangement Same As Section
// Above" or "Rebar Arrangement Not Same As Section Above"), then the
// arrangement line ("Rebar in circle" or "Rebar in noncircular pattern") and its
// lines (Read_Rebar_In_Circle, Read_Rebar_List).
void Read_Rebar() {
  const int k = Run_State.i_Section;
  Progress("Reading rebar property data for Section ", k);
  Pile_Section& s = Pile_Sections.Section[k];
  std::string line;
  if (!Read_Option_Line("rebar option", line)) return;
  if (Line_Is(line, "No rebar")) {
    s.i_Num_Bars = 0;
    return;
  }
  if (!Line_Is(line, "Rebar Arrangement Same As Section Above") &&
      !Line_Is(line, "Rebar Arrangement Not Same As Section Above")) {
    Report_Error_95("INPUT ERROR - Unrecognized command for rebar continuation from section above option");
    return;
  }
  if (!Read_Option_Line("rebar arrangement", line)) return;
  if (Line_Is(line, "Rebar in circle")) {
    Read_Rebar_In_Circle(k);
  } else if (Line_Is(line, "Rebar in noncircular pattern")) {
    Read_Rebar_List(k);
  } else {
    // Without this the section would keep the bars of an earlier section or run.
    Report_Error_95("INPUT ERROR - Unrecognized command for rebar arrangement option "
                    "(Rebar in circle or Rebar in noncircular pattern)",
                    line);
  }
}

// Strands: option line ("Autoposition strands" or "Manually-positioned
// strands") and its lines (Read_Autopositioned_Strands, Read_Manual_Strands).
void Read_Strands() {
  const int k = Run_State.i_Section;
  Progress("Reading prestressing strand data for Section ", k);
  std::string line;
  if (!Read_Option_Line("strand option", line)) return;
  if (Line_Is(line, "Autoposition strands")) {
    Read_Autopositioned_Strands(k);
  } else if (Line_Is(line, "Manually-positioned strands")) {
    Read_Manual_Strands(k);
  } else {
    // No strand has been read yet: the message names strand 0.
    Out_File& r = Report_File();
    r.Write_Line("INPUT ERROR - Unrecognized input for strand no. " + Fmt_I(0, 0));
    r.Blank_Lines(1);
    Record_Error_Code(Input_Error_Code(95), 195);
  }
}

}  // namespace nelvo
