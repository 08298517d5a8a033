// The pile-section tables and the section working record, one instance each,
// alive for the life of the library.
#include "tables/pile_sections.h"
#include "tables/section_work.h"

namespace nelvo {

Pile_Sections_Table Pile_Sections;
Section_Profile_Table Section_Profile;
Section_Work_Table Section_Work;

}  // namespace nelvo
