/*
 * Writes values in free form and the block for an elevation whose layer interface cannot be found,
 * on the report file only; the block ends by recording run error 999 for the caller to test.
 */
#include "soil/profile_diagnostics.h"

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"

namespace nelvo {

std::string Free_Form(double x) { return " " + Fmt_F(x, 0, 6); }
std::string Free_Form(int i) { return " " + Fmt_I(i, 0); }
// A flag prints as T or F after the blank, so its column matches the numeric lines.
std::string Free_Form(bool b) { return b ? " T" : " F"; }

void Report_Interface_Not_Found(const Interface_Flag_Labels& labels, double x, bool at_node, bool at_tip,
                                int ktop, int kbot, double dist_bottom, double dist_top) {
  Out_File& f = Report_File();
  f.Blank_Lines(2);
  f.Write_Line("Internal error in function C (undrained shear strength)");
  f.Write_Line("The layer interface cannot be located");
  f.Write_Line("Please contact Zorbek for support");
  f.Blank_Lines(1);
  Line(f).A("Elevation             = ").A(Free_Form(x)).end();
  Line(f).A(labels.at_interface).A(Free_Form(at_node)).end();
  // The middle-of-layer flag prints as the negation of at_node, so these two lines always
  // disagree.
  Line(f).A(labels.in_middle).A(Free_Form(!at_node)).end();
  Line(f).A(labels.at_tip).A(Free_Form(at_tip)).end();
  Line(f).A("b_AtNode              = ").A(Free_Form(at_node)).end();
  Line(f).A("Layer index above     = ").A(Free_Form(ktop)).end();
  Line(f).A("Layer index below     = ").A(Free_Form(kbot)).end();
  // These two distances show how far the elevation lay from the bottom of the layer above and from
  // the top of the layer below.
  Line(f).A("DABS(X-XLayerBottom(KTOP))    = ").A(Free_Form(dist_bottom)).end();
  Line(f).A("DABS(X-XLayerTop(KBOT))    = ").A(Free_Form(dist_top)).end();
  // The code is recorded last, so the whole block is already on the report when the error is set.
  Record_Error_Code("RUN00999", 999);
}

}  // namespace nelvo
