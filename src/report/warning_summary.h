// The warning summary at the end of the report.
#pragma once

#include <string_view>

namespace nelvo {

void Write_Warning_Summary();

// The text lines of a warning number ("" entries are empty lines); empty when
// the number has no text.
struct Warning_Text {
  int number;
  const char* const* lines;
  int count;
};
const Warning_Text* Find_Warning_Text(int number);

}  // namespace nelvo
