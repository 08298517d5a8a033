// Reader of the SECTIONS section of the input data file (pile sections with
// their concrete, reinforcement and strands).
#pragma once

namespace nelvo {
void Read_Sections();
}
