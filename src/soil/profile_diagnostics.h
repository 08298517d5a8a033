// Pieces shared by the diagnostic blocks of the soil and rock strength
// profiles: values in free form and the interface-not-found block.
#pragma once

#include <string>
#include <string_view>

namespace nelvo {

// A value in free form: a blank, then the number (six decimals for reals) or
// T/F for a flag.
std::string Free_Form(double x);
std::string Free_Form(int i);
std::string Free_Form(bool b);

// Labels of the three position flags of the interface-not-found block; the
// soil and rock profiles name them differently.
struct Interface_Flag_Labels {
  std::string_view at_interface;
  std::string_view in_middle;
  std::string_view at_tip;
};

// The interface-not-found block on the report (internal error 999), with the
// last pair of layers tried and its two distances.
void Report_Interface_Not_Found(const Interface_Flag_Labels& labels, double x, bool at_node, bool at_tip,
                                int ktop, int kbot, double dist_bottom, double dist_top);

}  // namespace nelvo
