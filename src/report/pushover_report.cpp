// The pushover report: methods, control values and one row per step, with the
// plot records Line 16 (step counts) and Line 17 (one per step).
#include "report/pushover_report.h"

#include <array>
#include <string>
#include <string_view>

#include "report/echo_lines.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "tables/driver_results.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace nelvo {

namespace {

// Wide-report column count; kCells holds one extra entry so that columns can be indexed 1 to 8
// directly.
constexpr int kColumns = 8;
constexpr int kCellWidth = 10;

// Heading cells, 10 characters each; entry 0 unused. The first column shows
// only its first 8 characters.
constexpr std::array<Heading_Cells, kColumns + 1> kCells = {{
    {"", "", "", ""},
    {"Pushover  ", "  Point   ", " Number   ", " Number   "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
}};

static_assert(Cells_Have_Width(kCells, kCellWidth));

// Listed columns: all eight in the wide report, the first six in the narrow
// one (no depths), with the blanks between columns.
struct Layout {
  // Columns listed from the left: 8 in the wide report, 6 in the narrow one.
  int count;
  // Blanks before each column after the first. Wide: 8 + 7 × (1 + 10) = 85 characters per line.
  // Narrow: 8 + 5 × (4 + 10) = 78.
  int separator;
};

Layout Current_Layout() {
  // Any nonzero flag value selects the narrow layout, not only 1.
  if (Run_Options.b_PrintNarrowReport != 0) return {6, 4};
  return {kColumns, 1};
}

// Decides both the unit row of the heading and whether depths in the rows are divided by 12.
bool Is_US() { return Run_Options.IUNITS == i_Units_USCS; }

void Write_Methods_And_Controls() {
  const auto& po = Pushover_Control;
  Out_File& r = Report_File();
  r.Write_Line("Computation Methods Used for Push-over Analyses:");
  // An unrecognised code writes no method line. For the distribution switch below, it also skips
  // the blank line that follows.
  switch (po.i_PO_BC_Type) {
    case 0: r.Write_Line(" - Computations use free-head conditions"); break;
    case 1: r.Write_Line(" - Computations use fixed-head conditions"); break;
    case 2: r.Write_Line(" - Computations use both free-head and fixed-head conditions"); break;
    default: break;
  }
  switch (po.i_PO_Distribution) {
    case 0: r.Write_Line(" - Computations use a logarithmic distribution of pile-head deflections"); r.Blank_Lines(1); break;
    case 1: r.Write_Line(" - Computations use an arithmetic distribution of pile-head deflections"); r.Blank_Lines(1); break;
    case 2: r.Write_Line(" - Computations use user-defined pile-head deflections"); r.Blank_Lines(1); break;
    default: break;
  }
  Echo_Integer_Line("Number of push-over steps", po.i_Num_PO_Steps);
  const std::string length = Trimmed_Both(Unit_Labels.UnitLblLen);
  const std::string force = Trimmed_Both(Unit_Labels.UnitLblForce);
  // The minimum is read from PO_Defl_2 and the maximum from PO_Defl_1.
  Echo_Value_Line("Minimum pushover deflection", po.PO_Defl_2, length);
  Echo_Value_Line("Maximum pushover deflection", po.PO_Defl_1, length);
  Echo_Value_Line("Axial thrust force for pushover analysis", po.PO_Axial, force);
  r.Blank_Lines(2);
}

void Write_Table_Heading(const Layout& layout) {
  Out_File& r = Report_File();
  const bool us = Is_US();
  // Three heading rows. The unit system is passed with the row index so that the unit row can
  // differ between US and SI runs.
  for (int row = 0; row < 3; ++row) {
    for (int c = 1; c <= layout.count; ++c) {
      const std::string_view cell = kCells[c].Row(row, us);
      if (c == 1) {
        // The first cell is cut to 8 characters, for example "Pushover  " to "Pushover". This
        // matches the 8-character step-number cell of the data rows.
        r.Append(cell.substr(0, 8));
      } else {
        Write_Blanks(layout.separator);
        Write_Centered_Text(cell, kCellWidth);
      }
    }
    End_Report_Line();
  }
  // Eight dashes under the first column, then a separator and 10 dashes for each further column.
  r.Append("--------");
  for (int c = 2; c <= layout.count; ++c) {
    Write_Blanks(layout.separator);
    r.Append(std::string(kCellWidth, '-'));
  }
  End_Report_Line();
}

// Row of step k. In the fixed-head block of a run with both heads the blanks
// follow every cell instead of preceding all but the first.
void Write_Row(const Layout& layout, int k, bool second_block) {
  const auto& res = Pushover_Results;
  Out_File& r = Report_File();
  // US depths are divided by 12 before printing, so 240 becomes 20.0.
  const double depth_scale = Is_US() ? 12.0 : 1.0;  // report depths in feet
  for (int c = 1; c <= layout.count; ++c) {
    // In the first block the separator precedes cells 2 onward. In the second block it is written
    // after every cell instead (see the end of the loop).
    if (!second_block && c > 1) Write_Blanks(layout.separator);
    switch (c) {
      case 1:
        // The step number takes 5 characters plus 3 blanks, filling the 8-character first column.
        r.Append(Fmt_I(k, 5) + "   ");
        break;
      case 2:
        // Every row of the second block is labelled fixed-head. In the first block, load-case type
        // 5 gives "Fixed-head", type 4 gives " Free-head", and any other type writes nothing in
        // the cell.
        if (second_block || Load_Cases.i_LC_Type[k] == 5)
          r.Append("Fixed-head");
        else if (Load_Cases.i_LC_Type[k] == 4)
          r.Append(" Free-head");
        break;
      case 3: Write_Number(res.PO_Top_Y[k], kCellWidth); break;
      case 4: Write_Number(res.PO_Top_V[k], kCellWidth); break;
      case 5: Write_Number(res.PO_Mmax[k], kCellWidth); break;
      case 6: Write_Number(res.PO_Vmax[k], kCellWidth); break;
      case 7: Write_Number(res.PO_X_Mmax[k] / depth_scale, kCellWidth); break;
      default: Write_Number(res.PO_X_Vmax[k] / depth_scale, kCellWidth); break;
    }
    if (second_block) Write_Blanks(layout.separator);
  }
  End_Report_Line();
}

// Depths in inches in US runs, like every depth of the plot file.
void Write_Line_17(int k) {
  const auto& res = Pushover_Results;
  // One plot record per listed row, with the same k as the row. It also carries PO_Top_M, which
  // the report table does not show. Depths are passed unscaled.
  Plot_Record()
      .Int(k)
      .Int(Load_Cases.i_LC_Type[k])
      .Real(res.PO_Top_Y[k])
      .Real(res.PO_Top_M[k])
      .Real(res.PO_Mmax[k])
      .Real(res.PO_Top_V[k])
      .Real(res.PO_X_Mmax[k])
      .Real(res.PO_X_Vmax[k])
      .Label(Unit_Variant(Run_Options.IUNITS,
                          "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft",
                          "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)"));
}

}  // namespace

void Write_Pushover_Results() {
  // Nothing is written, not even the heading, when pushover computation is off.
  if (Run_Options.b_ComputePushover == 0) return;
  const auto& po = Pushover_Control;
  const auto& res = Pushover_Results;
  const Layout layout = Current_Layout();

  Write_Centered_Heading("Results of Push-over Analysis");
  Write_Methods_And_Controls();
  Write_Table_Heading(layout);

  Plot_Record()
      .Int(res.i_PO_Free_Done)
      .Int(res.i_PO_Fixed_Done)
      .Int(po.i_PO_BC_Type)
      .Label("Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");

  // BC type 1 lists the fixed-head steps; types 0 and 2 list the free-head steps first.
  const int first_block = po.i_PO_BC_Type == 1 ? res.i_PO_Fixed_Done : res.i_PO_Free_Done;
  for (int k = 1; k <= first_block; ++k) {
    Write_Row(layout, k, false);
    Write_Line_17(k);
  }
  if (po.i_PO_BC_Type == 2) {
    // Fixed-head steps are stored after the free-head ones. For example, 10 free and 8 fixed give
    // k = 11 to 18 here.
    for (int k = res.i_PO_Free_Done + 1; k <= res.i_PO_Free_Done + res.i_PO_Fixed_Done; ++k) {
      Write_Row(layout, k, true);
      Write_Line_17(k);
    }
  }
}

}  // namespace nelvo
