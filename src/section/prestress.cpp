// Prestress losses and the initial strains of a prestressed pile section, with
// the axial capacities by the PCI equations and the report block that lists them.
#include "section/prestress.h"

#include <algorithm>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// Coefficient k of the PCI estimate Mn = k D As fpu, by section type.
struct Moment_Estimate {
  // k multiplies D As fpu, and label is the equation text printed with the estimate.
  double k;
  const char* label;
};
// Any other section type, including the -1 used for an invalid section index, gets k 0 and an
// empty label, so the printed moment capacity is 0.
Moment_Estimate Pci_Moment_Estimate(int section_type) {
  switch (section_type) {
    case i_Sec_Round_Prestressed:
    case i_Sec_Octagonal_Prestressed:
      return {0.32, "Mn = 0.32 D As fpu"};
    case i_Sec_Round_Prestressed_Void:
    case i_Sec_Octagonal_Prestressed_Void:
      return {0.34, "Mn = 0.34 D As fpu"};
    case i_Sec_Square_Prestressed:
      return {0.37, "Mn = 0.37 D As fpu"};
    case i_Sec_Square_Prestressed_Void:
      return {0.38, "Mn = 0.38 D As fpu"};
    default:
      return {0.0, ""};
  }
}

void Write_Area_Error(int n, const char* what, double value) {
  Out_File& r = Report_File();
  r.Write_Line("**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
  r.Blank_Lines(1);
  r.Write_Line("An error occurred in the computation of stresses due to prestressing.");
  r.Write_Line(std::string("The computed area of ") + what + " in the section is less than 0.0.");
  Line(r).A("The computed value is ").F(value, 0, 5).end();
  // The error is recorded under the runtime code n with the value 200 + n.
  Record_Error_Code(Runtime_Error_Code(n), 200 + n);
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
  auto& w = Section_Work;
  const auto& m = Slice_Model;
  // The slice count is clamped to 1 through kMaxSlices, so at least one slice is summed and no
  // index runs past the slice arrays.
  const int N = std::clamp(w.i_Num_Slices, 1, kMaxSlices);
  const bool si = Run_Options.IUNITS == i_Units_SI;

  MC_Work.i_MC_Point = 1;
  double Ac = 0.0, As = 0.0;
  for (int i = 1; i <= N; ++i) {
    Ac += m.SliceConcArea[i];
    As += m.SliceBarArea[i];
  }
  // The steel area is stored before the area checks, so it holds the sum even when an error return
  // follows.
  w.AsPrestress = As;
  // On a non-positive area the function reports error 14 or 15 and returns before touching the
  // slice strains or the initial strains.
  if (Ac <= 0.0) {
    Write_Area_Error(14, "concrete", Ac);
    return;
  }
  if (As <= 0.0) {
    Write_Area_Error(15, "steel", As);
    return;
  }
  for (int i = 1; i <= N; ++i) Slice_State.SliceStrain[i] = 0.0;

  // Initial prestress in pounds (US) or kN (SI); everything else in kips or kN.
  const double to_kips = si ? 1.0 : 1000.0;
  // Example: an initial force of 500000 lb with a loss of 0.2 gives Peff 400000 lb, which is 400
  // kips. With Ac 100 in² and Ec 4000 ksi, the concrete strain is 400/(100·4000) = 0.001.
  const double Peff = (1.0 - w.PrestressLoss) * w.PrestressInit;
  w.Conc_Init_Strain = Peff / (to_kips * Ac * w.EcConcrete);
  // The same effective force, spread over As·Es, gives the steel strain. It is negative, which
  // marks it as tensile.
  w.Steel_Init_Strain = -Peff / (to_kips * As * w.SecEs);
  const double eps_c = w.Conc_Init_Strain, eps_s = w.Steel_Init_Strain;
  // This equals Peff/(to_kips·Ac), 4 ksi in the example above.
  const double f_pc = eps_c * w.EcConcrete;
  const double Ag = Ac + As;
  w.Pn_Axial = (0.85 * w.SecFc - 0.60 * f_pc) * Ag;
  w.Nt_Tension = -As * w.SecFy;
  // The cracking load is a concrete term at the cracking strain plus a steel term at EpsCrack +
  // eps_s. Because eps_s is negative, it reduces the steel contribution.
  w.P_Cracking = Ac * w.EcConcrete * w.EpsCrack + (w.EpsCrack + eps_s) * As * w.SecEs;

  const int s = Run_State.i_Section;
  const int type = (s >= 1 && s <= kMaxSections) ? Pile_Sections.Section[s].i_Section_Type : -1;
  const Moment_Estimate est = Pci_Moment_Estimate(type);
  // D is the depth of the section in the loading direction. SecFy is printed as fpu in the
  // capacity block.
  const double Mn = est.k * m.LoadDirDepth * As * w.SecFy;

  // Everything above runs on each call, but the report block is written only once. The flag is set
  // nonzero so later calls stop here.
  if (w.b_Prestress_Reported != 0) return;
  w.b_Prestress_Reported = -1;

  Out_File& r = Report_File();
  const std::string force = w.SecLblForce;
  const std::string stress = Trimmed(w.SecLblStress);
  // The loss printed and used for the effective-force line comes from the section table when the
  // index is valid, and otherwise from the working value.
  const double loss = (s >= 1 && s <= kMaxSections) ? Pile_Sections.Section[s].PrestressLoss : w.PrestressLoss;
  r.Blank_Lines(1);
  r.Write_Line("Computation of Loss of Prestress:");
  r.Write_Line("---------------------------------");
  r.Blank_Lines(1);
  // Areas get 6 decimals in SI, since square metres give small numbers.
  const int area_decimals = si ? 6 : 3;
  // Dividing by to_kips turns a US force in pounds into kips for the report.
  Line(r).A("Initial Prestressing Force").T(56).A("= ").F(w.PrestressInit / to_kips, 12, 3).X(1).A(force).end();
  Line(r).A("Fraction of Loss of Prestress").T(56).A("= ").F(loss, 12, 3).end();
  Line(r)
      .A("Effective Prestressing Force After Losses")
      .T(56)
      .A("= ")
      .F(w.PrestressInit * (1.0 - loss) / to_kips, 12, 3)
      .X(1)
      .A(force)
      .end();
  Line(r).A("Area of Concrete, Ac      ").T(56).A("= ").F(Ac, 12, area_decimals).A(" sq.").A(w.SecLblLen).end();
  Line(r).A("Area of Steel, As         ").T(56).A("= ").F(As, 12, area_decimals).A(" sq.").A(w.SecLblLen).end();
  Line(r).A("Stress in Concrete After Losses, f_pc").T(56).A("= ").F(f_pc, 12, 3).X(1).A(stress).end();
  Line(r).A("Stress in Steel After Losses").T(56).A("= ").F(eps_s * w.SecEs, 12, 3).X(1).A(stress).end();
  Line(r).A("Compressive Strain in Concrete After Losses").T(56).A("= ").F(eps_c, 12, 7).end();
  Line(r).A("Tensile Strain in Steel After Losses").T(56).A("= ").F(eps_s, 12, 7).end();
  Line(r)
      .A("Axial Tension Load for Cracking of Concrete")
      .T(56)
      .A("= ")
      .F(w.P_Cracking, 12, 3)
      .X(1)
      .A(Trimmed(force))
      .end();
  r.Blank_Lines(1);
  r.Write_Line("Estimated Structural Capacities Computed Using PCI Equations:");
  r.Write_Line("-------------------------------------------------------------");
  r.Blank_Lines(1);
  Line(r).A("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag").T(56).A("= ").F(w.Pn_Axial, 12, 3).X(1).A(force).end();
  // This unfactored axial capacity is only printed and is not stored in Section_Work.
  Line(r)
      .A("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag")
      .T(56)
      .A("= ")
      .F((0.33 * w.SecFc - 0.27 * f_pc) * Ag, 12, 3)
      .X(1)
      .A(force)
      .end();
  Line(r).A("Axial Capacity in Tension, Nt = As fpu").T(56).A("= ").F(w.Nt_Tension, 12, 3).X(1).A(force).end();
  Line(r)
      .A("Nom. Moment Capacity, ")
      .A(est.label)
      .T(56)
      .A("= ")
      .F(Mn, 12, 3)
      .X(1)
      .A(Trimmed(Unit_Labels.UnitLblMoment8))
      .end();
  r.Blank_Lines(1);
  r.Write_Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
  r.Write_Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  r.Write_Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  r.Write_Line("zero. When input values for these factors are different, the estimated value ");
  r.Write_Line("of nominal moment capacity will differ from the capacity computed by Nelvo   ");
  r.Write_Line("and should be considered only as an approximate check.");
  r.Blank_Lines(1);
}

}  // namespace nelvo
