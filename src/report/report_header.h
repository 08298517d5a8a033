// The top of the report: the title frame with the release, the block naming the
// four files of the run (copied to the runtime message file), and the date and
// time of the analysis, the one line of the report that changes between runs.
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

void Write_Report_Header();
void Echo_Date_Time();

// Writes a text of up to 256 characters as one to four report lines of at most
// 80 characters (the narrow file block).
void Write_Path_Text(std::string_view text);

// The parts of a file name, blank-padded to fixed widths: drive designator
// (3, such as "C:"; blank where the name has none), directory up to and
// including the last separator (256), base name up to the last dot (256) and
// extension from the last dot (cut to 5).
struct Path_Parts {
  std::string drive;
  std::string directory;
  std::string base;
  std::string extension;
};
Path_Parts Split_File_Name(std::string_view name);

// The date line for a given local date and time (Echo_Date_Time takes the
// platform's clock); nothing is written for a month outside 1 to 12.
void Write_Date_Time_Line(int year, int month, int day, int hour, int minute, int second);

}  // namespace nelvo
