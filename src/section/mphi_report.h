// Report blocks of the moment-curvature computation: the concrete properties,
// the legend of the point notes, and per curve the column headings and rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/section_work.h"

namespace nelvo {

// Texts of table cells already formatted, kept across the tables of one
// section: a cell of the same value (bit for bit), width and decimal sign has
// the same text. Every curve of a section steps through the same curvatures,
// and a column often repeats its value from one row to the next (a moment that
// holds, a stress at yield).
class MPhi_Cell_Texts {
 public:
  // The text of the cell of value x in column `code` of row i.
  const std::string& Cell(int code, int i, double x, int width, char decimal);

 private:
  struct Entry {
    bool set = false;
    std::uint64_t bits = 0;
    int width = 0;
    char decimal = '.';
    std::string text;
  };
  static constexpr int kColumnCodes = 12;
  std::array<Entry, kMaxMCPoints + 1> curvature_{};  // by row
  std::array<Entry, kColumnCodes + 1> above_{};      // by column: the row written last
};

// "Concrete Properties:" with the parameters of the concrete law in use.
void Write_Concrete_Properties();
// The legend of the notes C, Y, T, Z (switch 1, not in a summary-only report).
void Write_Run_Message_Notes(int sw);
// The thrust line and the column headings of curve MC_Work.i_MC_Thrust (mode 1,
// not in a summary-only report).
void Write_MPhi_Table_Heading(int mode);
// The four heading lines of the columns of the section.
void Write_MPhi_Column_Headings();
// One row per point of curve k, in the columns of the section. The second
// form reuses the texts of cells written before for the same section.
void Write_MPhi_Table_Rows(int k);
void Write_MPhi_Table_Rows(int k, MPhi_Cell_Texts& texts);

}  // namespace nelvo
