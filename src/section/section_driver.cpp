// Section analysis driver. This build analyses the sections given by elastic
// properties (types 11 and 12); a section that needs the slice model or input
// bending curves stops the run with an internal error that names its type.
#include "section/section_driver.h"

#include <string>

#include "engine/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "section/elastic_sections.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

void Set_Cell(std::string& cell, std::string_view text) {
  const size_t width = cell.size();
  cell.assign(text.substr(0, width));
  cell.resize(width, ' ');
}

// The section analysis reports in kips and inches (US) or kN and metres (SI);
// another unit system keeps the labels of the previous call.
void Set_Section_Unit_Labels() {
  const int units = Run_Options.IUNITS;
  if (units != 1 && units != 2) return;
  const bool us = units == 1;
  auto& w = Section_Work;
  Set_Cell(w.SecLblLen, us ? "in" : "m");
  Set_Cell(w.SecLblStress, us ? "ksi" : "kPa");
  Set_Cell(w.SecLblForce, us ? "kips" : "kN");
  Set_Cell(w.SecLblArea, us ? "sq. in." : "sq. m");
  Set_Cell(w.SecLblInertia, us ? "in^4" : "m^4");
  auto& u = Unit_Labels;
  Set_Cell(u.UnitLblStress, us ? "psi" : "kPa");
  Set_Cell(u.UnitLblForce, us ? "lbs" : "kN");
  Set_Cell(u.UnitLblMoment8, us ? "in-kip" : "kN-m");
  Set_Cell(u.UnitLblEI, us ? "kip-in^2" : "kN-m^2");
}

}  // namespace

void Compute_Nonlinear_Bending_Stiffness() {
  if (Pile_Sections.i_Num_Sections < 1) Pile_Sections.i_Num_Sections = 1;
  const int s = Run_State.i_Section;
  if (s < 1 || s > kMaxSections) return;
  Set_Section_Unit_Labels();
  const int type = Pile_Sections.Section[s].i_Section_Type;
  switch (type) {
    case i_Sec_Elastic:
      Write_Elastic_MEI_Records(s);
      return;
    case i_Sec_Elastic_Plastic:
      Compute_Elastic_Plastic_Section(s);
      return;
    default: {
      const std::string text = "Internal error: the bending-stiffness analysis of pile section " + Fmt_I(s, 0) +
                               " (section type " + Fmt_I(type, 0) + ") is not available in this build.";
      for (Out_File* f : {&Report_File(), &Message_File()}) {
        f->Blank_Lines(2);
        f->Write_Line(text);
        f->Blank_Lines(1);
      }
      Record_Error_Code("RUN00999", 999);
      return;
    }
  }
}

}  // namespace nelvo
