// "Program Options and Settings": one report line per option of the OPTIONS
// section. It also replaces a convergence tolerance that is not greater than 0
// by the default (1.0E-06 in, or 2.54E-08 m), which the iterations then use.
#pragma once

namespace nelvo {

void Echo_Program_Options();

}  // namespace nelvo
