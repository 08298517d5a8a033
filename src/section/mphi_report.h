// Report blocks of the moment-curvature computation: the concrete properties,
// the legend of the point notes, and per curve the column headings and rows.
#pragma once

namespace nelvo {

// "Concrete Properties:" with the parameters of the concrete law in use.
void Write_Concrete_Properties();
// The legend of the notes C, Y, T, Z (switch 1, not in a summary-only report).
void Write_Run_Message_Notes(int sw);
// The thrust line and the column headings of curve MC_Work.i_MC_Thrust (mode 1,
// not in a summary-only report).
void Write_MPhi_Table_Heading(int mode);
// The four heading lines of the columns of the section.
void Write_MPhi_Column_Headings();
// One row per point of curve k, in the columns of the section.
void Write_MPhi_Table_Rows(int k);

}  // namespace nelvo
