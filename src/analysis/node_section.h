// The pile section of a node as the lateral solution needs it: its type code, and
// whether it is an elastic (11) or elastic-plastic (12) section.
#pragma once

#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"

namespace nelvo {

// Section number of node i, kept inside 1..20 so that a stale map entry can
// never index past the section records.
inline int Section_Of_Node(int i) {
  const int s = Pile_Nodes.i_SectionOfNode[i];
  return s < 1 ? 1 : (s > kMaxSections ? kMaxSections : s);
}

inline int Section_Type_Of_Node(int i) { return Pile_Sections.Section[Section_Of_Node(i)].i_Section_Type; }

inline bool Node_Is_Elastic_Type(int i) {
  const int t = Section_Type_Of_Node(i);
  return t == i_Sec_Elastic || t == i_Sec_Elastic_Plastic;
}

}  // namespace nelvo
