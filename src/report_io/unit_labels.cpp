// Unit labels (placeholder until the full table lands).
#include "report_io/unit_labels.h"

namespace nelvo {
Unit_Labels_Table Unit_Labels;
void Set_Unit_Labels(int) {}
}  // namespace nelvo
