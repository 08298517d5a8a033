// The summary of pile-head responses: the conventional table built from a
// column catalogue, or the fixed LRFD table with the factored loads; plot
// Line 13 per case; the largest pile-head deflection and rotation; and in LRFD
// runs the choice of the performance table's columns and its evaluation.
#include "report/pile_head_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "report/lrfd_performance.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "tables/case_results.h"
#include "tables/load_cases.h"
#include "tables/lrfd_results.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Catalogue of the conventional table: heading rows 1 and 2, the US and SI
// unit rows (10-character cells).
constexpr std::string_view kBlank = "          ";
// Indexed directly by column id 1 to 11, entry 0 unused. Each entry holds two heading texts and a
// US and an SI unit text; Row picks one using the row and the run's units.
constexpr std::array<Heading_Cells, 12> kColumns = {{
    {"", "", "", ""},
    {"Load      ", "Case      ", " No.      ", " No.      "},
    {"Load      ", "Type      ", " 1        ", " 1        "},
    {kBlank, " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {kBlank, " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
}};

// Load labels by pile-head condition type 1..5: load 1 (US, SI), load 2 (US, SI).
struct Load_Labels {
  std::string_view load1_us, load1_si, load2_us, load2_si;
};
// Indexed by pile-head condition type, entry 0 being the blanks Labels_Of returns for types
// outside 1 to 5. Each text is 10 characters; column 2 prints only its first 5.
constexpr std::array<Load_Labels, 6> kLoadLabels = {{
    {kBlank, kBlank, kBlank, kBlank},
    {"V, lb     ", "V, kN     ", " M, in-lb ", "  M, kN-m "},
    {"V, lb     ", "V, kN     ", "  S, rad  ", "  S, rad  "},
    {"V, lb     ", "V, kN     ", "R, in-lb/r", " R, kN-m/r"},
    {"y, in     ", "y, m      ", " M, in-lb ", "  M, kN-m "},
    {"y, in     ", "y, m      ", "  S, rad  ", "  S, rad  "},
}};

// Wide order: case, load 1 label and value, load 2 label and value, axial load, deflection, then
// rotation (10), maximum shear (9) and maximum moment (8).
constexpr std::array<int, 10> kWideColumns = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
// The narrow layout drops the load columns and shows the numeric load type (id 11) in their place.
constexpr std::array<int, 6> kNarrowColumns = {1, 11, 7, 10, 9, 8};

// Ids of the performance table's columns; the shear lists are chosen only when pile section 1 has
// a shear capacity.
constexpr std::array<int, 11> kLRFDWide = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<int, 15> kLRFDWideShear = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
constexpr std::array<int, 6> kLRFDNarrowMoment = {1, 2, 3, 4, 5, 7};
constexpr std::array<int, 6> kLRFDNarrowShear = {1, 2, 12, 13, 8, 15};

bool US() { return Run_Options.IUNITS == i_Units_USCS; }
// Clamped to the case result slots; the same count drives the table rows and the plot records.
int Case_Count() { return std::clamp(Load_Cases.i_Num_Load_Cases, 0, kCaseResultSlots); }

const Load_Labels& Labels_Of(int k) {
  const int type = Load_Cases.i_LC_Type[k];
  return kLoadLabels[type >= 1 && type <= 5 ? type : 0];
}

void Write_Heading_Cell(int id, int row, int w) {
  // The fixed widths below match Write_Dash_Cell: 4 for ids 1 and 11, 5 for id 2, 10 for id 4, w
  // for the rest.
  const std::string_view cell = kColumns[id].Row(row, US());
  Out_File& r = Report_File();
  switch (id) {
    case 1:
      r.Append(cell.substr(0, 4));
      break;
    case 2:
      r.Append(cell.substr(0, 5));
      break;
    case 4:
      Write_Centered_Text(cell, 10);
      break;
    case 11:
      r.Append(cell);
      break;
    default:
      Write_Centered_Text(cell, w);
      break;
  }
}

void Write_Dash_Cell(int id, int w) {
  // Example: id 2 gives 5 dashes, and in a narrow run id 7 gives 12.
  const int n = id == 1 || id == 11 ? 4 : id == 2 ? 5 : id == 4 ? 10 : w;
  Report_File().Append(std::string(n, '-'));
}

void Write_Value_Cell(int id, int k, int w) {
  const auto& lc = Load_Cases;
  const Load_Labels& labels = Labels_Of(k);
  Out_File& r = Report_File();
  switch (id) {
    case 1:
      r.Append(Fmt_I(k, 3) + " ");
      break;
    case 2:
      // The first 5 label characters, such as "V, lb" for type 1 in US runs, fill the 5-character
      // column.
      r.Append((US() ? labels.load1_us : labels.load1_si).substr(0, 5));
      break;
    case 3:
      Write_Number(lc.LC_Value1[k], w);
      break;
    case 4:
      // The load 2 label is written at its full 10 characters, the width its heading is centered
      // in.
      r.Append(US() ? labels.load2_us : labels.load2_si);
      break;
    case 5:
      Write_Number(lc.LC_Value2[k], w);
      break;
    case 6:
      Write_Number(lc.LC_Axial[k], w);
      break;
    case 7:
      Write_Number(Case_Summary.HeadDeflection[k], w);
      break;
    case 8:
      Write_Number(Case_Summary.MaxMoment[k], w);
      break;
    case 9:
      Write_Number(Case_Summary.MaxShear[k], w);
      break;
    case 10:
      Write_Number(Case_Summary.HeadSlope[k], w);
      break;
    case 11:
      // 3 digits plus a blank fill the 4-character column of id 11.
      r.Append(Fmt_I(lc.i_LC_Type[k], 3) + " ");
      break;
    default:
      break;
  }
}

template <size_t N>
void Write_Conventional_Heading(const std::array<int, N>& columns, int w, int g) {
  Out_File& r = Report_File();
  r.Write_Line("Definitions of Pile-head Loading Conditions:");
  r.Blank_Lines(1);
  // Definitions appear only for the US and SI unit codes; any other IUNITS value goes straight to
  // the column headings.
  if (Run_Options.IUNITS == i_Units_USCS) {
    r.Write_Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    r.Write_Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
    r.Write_Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    r.Write_Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
    r.Write_Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    r.Blank_Lines(2);
  } else if (Run_Options.IUNITS == i_Units_SI) {
    r.Write_Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    r.Write_Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
    r.Write_Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
    r.Write_Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
    r.Write_Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    r.Blank_Lines(2);
  }
  // Three heading lines are written, rows 0 to 2 of each column entry.
  for (int row = 0; row < 3; ++row) {
    for (size_t c = 0; c < N; ++c) {
      if (c > 0) Write_Blanks(g);
      Write_Heading_Cell(columns[c], row, w);
    }
    End_Report_Line();
  }
  for (size_t c = 0; c < N; ++c) {
    if (c > 0) Write_Blanks(g);
    Write_Dash_Cell(columns[c], w);
  }
  End_Report_Line();
}

template <size_t N>
void Write_Conventional_Row(const std::array<int, N>& columns, int k, int w, int g) {
  for (size_t c = 0; c < N; ++c) {
    if (c > 0) Write_Blanks(g);
    Write_Value_Cell(columns[c], k, w);
  }
  End_Report_Line();
}

// Fixed text rather than catalogue cells; its dash runs match the cell widths of Write_LRFD_Row.
void Write_LRFD_Heading(bool narrow) {
  Out_File& r = Report_File();
  if (narrow) {
    r.Write_Line("                         Maximum        Maximum                 ");
    r.Write_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
    r.Write_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
    r.Write_Line(US() ? " No.      inches         in-lbs           lbs          radians  "
                      : " No.      meters          kN-m            kN           radians  ");
    r.Write_Line("----   ------------   ------------   ------------   ------------");
    return;
  }
  r.Write_Line("                                                                          Maximum        Maximum                    ");
  if (US()) {
    r.Write_Line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
    r.Write_Line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
    r.Write_Line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
  } else {
    r.Write_Line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
    r.Write_Line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
    r.Write_Line(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
  }
  r.Write_Line("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

void Write_LRFD_Row(int k, bool narrow) {
  Report_File().Append(Fmt_I(k, 3) + " ");
  const auto& f = LRFD_Factored;
  // Each cell is 2 blanks plus w: narrow 2 + 13 = 15, matching three blanks and 12 dashes; wide 2
  // + 14 = 16, matching two blanks and 14 dashes.
  const int w = narrow ? 13 : 14;
  auto cell = [w](double x) {
    Write_Blanks(2);
    Write_Number(x, w);
  };
  // Factored shear, moment and axial load appear only in the wide table and only for combinations
  // within the factored arrays; a case beyond kMaxLRFDCombos gets a shorter row.
  if (!narrow && k <= kMaxLRFDCombos) {
    cell(f.LRFD_Factored_Shear[k]);
    cell(f.LRFD_Factored_Moment[k]);
    cell(f.LRFD_Factored_Axial[k]);
  }
  cell(Case_Summary.HeadDeflection[k]);
  cell(Case_Summary.MaxMoment[k]);
  cell(Case_Summary.MaxShear[k]);
  cell(Case_Summary.HeadSlope[k]);
  End_Report_Line();
}

// F15.d of the value with its leading blanks dropped.
std::string Left_F(double x, int d) {
  std::string s = Fmt_F(x, 15, d, Report_File().Decimal());
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

template <size_t N>
void Set_LRFD_Columns(const std::array<int, N>& columns, int gap) {
  auto& ev = LRFD_Evaluation;
  ev.LRFD_Table_Columns.fill(0);
  // Slot 0 stays 0 and ids start at slot 1, where Column_Count reads; the zero-fill ends the list
  // after the last id, and ids beyond the array's last slot are not copied.
  for (size_t c = 0; c < N && c + 1 < ev.LRFD_Table_Columns.size(); ++c) ev.LRFD_Table_Columns[c + 1] = columns[c];
  // Every LRFD layout uses 12-character cells; only the gap differs, 1 in wide runs and 4 in
  // narrow ones.
  ev.Cell_Width = 12;
  ev.Gap = gap;
}

void Write_LRFD_Performance() {
  Write_Centered_Heading("LRFD Performance by Load Case Combination");
  const bool shear = Pile_Sections.Section[1].b_Shear_Capacity_Given != 0;
  // Wide runs print one table whose columns include shear when section 1 has a shear capacity;
  // narrow runs print a moment table, then a separate shear table. Each table call re-evaluates
  // and restarts its fail count.
  if (Run_Options.b_PrintNarrowReport == 0) {
    if (shear)
      Set_LRFD_Columns(kLRFDWideShear, 1);
    else
      Set_LRFD_Columns(kLRFDWide, 1);
    Write_LRFD_Performance_Table();
  } else {
    Set_LRFD_Columns(kLRFDNarrowMoment, 4);
    Write_LRFD_Performance_Table();
    Report_File().Blank_Lines(1);
    if (shear) {
      Set_LRFD_Columns(kLRFDNarrowShear, 4);
      Write_LRFD_Performance_Table();
    }
  }
  // Written after the last table, from the evaluation that table left behind.
  Write_LRFD_Governing_Case();
}

}  // namespace

void Write_Pile_Head_Summary() {
  const bool lrfd = Run_Options.b_UseLRFD != 0;
  const bool narrow = Run_Options.b_PrintNarrowReport != 0;
  const int cases = Case_Count();
  Write_Centered_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                              : "Summary of Pile-head Responses for Conventional Analyses");
  // Conventional cell width and gap: 12 and 3 narrow, 10 and 1 wide; the LRFD rows set their own
  // widths.
  const int w = narrow ? 12 : 10;
  const int g = narrow ? 3 : 1;
  if (!lrfd) {
    if (narrow)
      Write_Conventional_Heading(kNarrowColumns, w, g);
    else
      Write_Conventional_Heading(kWideColumns, w, g);
  } else {
    Write_LRFD_Heading(narrow);
  }

  // Both keep their sign and are compared by magnitude, so -0.5 beats 0.3 and prints as -0.5; with
  // no cases both stay 0.
  double largest_deflection = 0.0;
  double largest_rotation = 0.0;
  for (int k = 1; k <= cases; ++k) {
    if (lrfd)
      Write_LRFD_Row(k, narrow);
    else if (narrow)
      Write_Conventional_Row(kNarrowColumns, k, w, g);
    else
      Write_Conventional_Row(kWideColumns, k, w, g);
    // The earlier case stays on equal magnitudes.
    if (std::fabs(Case_Summary.HeadDeflection[k]) > std::fabs(largest_deflection))
      largest_deflection = Case_Summary.HeadDeflection[k];
    if (std::fabs(Case_Summary.HeadSlope[k]) > std::fabs(largest_rotation)) largest_rotation = Case_Summary.HeadSlope[k];
  }

  const std::string_view label =
      Unit_Variant(Run_Options.IUNITS, "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
                   "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
  // One plot record per case, after all rows: pile-head shear, deflection, maximum moment, maximum
  // shear and rotation, in that order.
  for (int k = 1; k <= cases; ++k)
    Plot_Record()
        .Real(Case_Summary.HeadShear[k])
        .Real(Case_Summary.HeadDeflection[k])
        .Real(Case_Summary.MaxMoment[k])
        .Real(Case_Summary.MaxShear[k])
        .Real(Case_Summary.HeadSlope[k])
        .Label(label);

  Out_File& r = Report_File();
  r.Blank_Lines(2);
  // Every unit code other than SI is labelled inches.
  Line(r)
      .A("Maximum pile-head deflection = ")
      .A(Left_F(largest_deflection, 10))
      .A(Run_Options.IUNITS == i_Units_SI ? " meters" : " inches")
      .end();
  // The degree value is the radians times 180 over pi; 0.01 rad prints as 0.572958 deg with 6
  // decimals.
  Line(r)
      .A("Maximum pile-head rotation   = ")
      .A(Left_F(largest_rotation, 10))
      .A(" radians = ")
      .A(Left_F(largest_rotation * 180.0 / 3.141592654, 6))
      .A(" deg. ")
      .end();

  // The LRFD evaluation comes last, after the summary totals, and is written only in LRFD runs.
  if (lrfd) Write_LRFD_Performance();
}

}  // namespace nelvo
