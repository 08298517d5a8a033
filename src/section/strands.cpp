// Strand catalogue, strand report, and axial and tensile capacities.
#include "section/strands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

constexpr double kPiOver4 = 0.7853981633974483;
constexpr double kInchToMetre = 0.0254;
// Used at SecFy as psi times 6894.75729 over 1000. Example: 270000 psi becomes about 1861584 in SI
// runs and 270 ksi in US runs.
constexpr double kPsiToKpa = 6894.75729;

// One catalogue entry, in US units.
struct Strand_Size {
  double diameter;  // in
  double area;      // sq. in.
  double fpu;       // psi; used only by deformed bars, whose strength depends on size
};

// Catalogue by strand type: PCI 250, PCI 270, PCI 300 seven-wire strands, smooth
// 145 and 160 ksi bars, deformed bars.
constexpr Strand_Size kPci250[] = {{0.34, 0.058, 0}, {0.25, 0.036, 0},    {0.3125, 0.058, 0}, {0.375, 0.08, 0},
                                   {0.4375, 0.108, 0}, {0.5, 0.144, 0}, {0.6, 0.216, 0}};
constexpr Strand_Size kPci270[] = {{0.34, 0.058, 0},  {0.375, 0.085, 0},  {0.4375, 0.115, 0}, {0.5, 0.153, 0},
                                   {0.5, 0.167, 0},   {0.5625, 0.192, 0}, {0.6, 0.217, 0},    {0.7, 0.294, 0}};
constexpr Strand_Size kPci300[] = {
    {0.375, 0.085, 0}, {0.438, 0.115, 0}, {0.5, 0.153, 0}, {0.5, 0.167, 0}, {0.6, 0.217, 0}};
constexpr Strand_Size kSmoothBars[] = {{0.75, 0.442, 0}, {0.875, 0.601, 0}, {1.0, 0.785, 0},
                                       {1.125, 0.994, 0}, {1.25, 1.227, 0},  {1.375, 1.485, 0}};
constexpr Strand_Size kDeformedBars[] = {{0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0},
                                         {1.0, 0.85, 160000.0},   {1.25, 1.25, 150000.0},
                                         {1.25, 1.25, 160000.0},  {1.375, 1.58, 150000.0}};

// num_sizes must match the length of the sizes array, because the size checks rely on it.
struct Strand_Type {
  const Strand_Size* sizes;
  int num_sizes;
  double fpu;          // psi; 0 for deformed bars (by size)
  double modulus_us;   // ksi
  double modulus_si;   // kPa, stored values
};

// Stored SI moduli (not the exact conversion of 28000 and 29000 ksi).
constexpr Strand_Type kStrandTypes[6] = {
    {kPci250, 7, 250000.0, 28000.0, 193053204.0},    {kPci270, 8, 270000.0, 28000.0, 193053204.0},
    {kPci300, 5, 300000.0, 28000.0, 193053204.0},    {kSmoothBars, 6, 145000.0, 29000.0, 199947761.3},
    {kSmoothBars, 6, 160000.0, 29000.0, 199947761.3}, {kDeformedBars, 6, 0.0, 29000.0, 199947761.3}};

// Each text starts with "=" so it reads in the value column of the report.
constexpr const char* kStrandTypeText[6] = {"=    PCI 250",          "=    PCI 270",
                                            "=    PCI 300",          "= Smooth 145 ksi bars",
                                            "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};

bool Si_Run() { return Run_Options.IUNITS == i_Units_SI; }

// Total area of the bars or strands of Section_Work, kept in AsTotal.
double Set_Total_Bar_Area() {
  Section_Work_Table& w = Section_Work;
  // The count is capped at kMaxBars. A negative count sums nothing, giving zero.
  const int n = w.i_Num_Bars < kMaxBars ? w.i_Num_Bars : kMaxBars;
  double as = 0.0;
  for (int i = 1; i <= n; ++i) as += w.BarArea[i];
  w.AsTotal = as;
  return as;
}

constexpr const char* kConcreteCapacityText = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";

}  // namespace

bool Strand_Size_Known(int strand_type, int size) {
  return strand_type >= 0 && strand_type <= 5 && size >= 0 && size < kStrandTypes[strand_type].num_sizes;
}

void Set_Strand_Properties(int i, int strand_type, int size) {
  if (strand_type < 0 || strand_type > 5) return;
  const int s = Run_State.i_Section;
  if (s < 1 || s > kMaxSections) return;
  Pile_Section& sec = Pile_Sections.Section[s];
  const Strand_Type& t = kStrandTypes[strand_type];
  const bool size_known = size >= 0 && size < t.num_sizes;
  // Deformed bars take fpu from their size, so an unknown size leaves the old fpu in place. Other
  // types take the type-wide fpu.
  if (strand_type == 5) {
    if (size_known) sec.StrandFpu = t.sizes[size].fpu;
  } else {
    sec.StrandFpu = t.fpu;
  }
  // The modulus is chosen by the run's units on every call.
  sec.StrandModulus = Si_Run() ? t.modulus_si : t.modulus_us;
  // An unknown size leaves the strand's diameter and area as they were (also
  // unscaled in SI runs, so a stale value is never converted twice).
  if (!size_known || i < 1 || i > kMaxBars) return;
  double d = t.sizes[size].diameter;
  double a = t.sizes[size].area;
  // In SI runs, inches become metres and square inches become square metres. Example: 0.5 in and
  // 0.153 sq in give 0.0127 m and about 9.87e-5 m^2.
  if (Si_Run()) {
    d *= kInchToMetre;
    a *= kInchToMetre * kInchToMetre;
  }
  sec.Bar_Diameter[i] = d;
  sec.Bar_Area[i] = a;
}

void Write_Strand_Details() {
  const Pile_Section& sec = Pile_Sections.Section[Run_State.i_Section];
  Section_Work_Table& w = Section_Work;
  const bool si = Si_Run();
  // The section's strand data is copied into Section_Work before anything is written.
  w.PrestressInit = sec.PrestressForce;
  w.PrestressLoss = sec.PrestressLoss;
  w.SecCover = sec.StrandCover;
  w.SecEs = sec.StrandModulus;
  w.SecFy = si ? sec.StrandFpu * kPsiToKpa / 1000.0 : sec.StrandFpu / 1000.0;
  // This gives steel laws 4..9. Only laws 4 to 6 print a stress-strain equation, and
  // Initialize_Section_Strains treats them all as prestressed.
  w.i_Steel_Law = 4 + sec.i_Strand_Type;

  Out_File& r = Report_File();
  r.Blank_Lines(1);
  r.Write_Line("Prestressing Strand Details:");
  r.Write_Line("----------------------------");
  r.Blank_Lines(1);
  // The type line is printed only for a type in the catalogue.
  if (sec.i_Strand_Type >= 0 && sec.i_Strand_Type <= 5)
    Line(r).A("Strand Type").T(56).A(kStrandTypeText[sec.i_Strand_Type]).end();
  Line(r).A("Yield Stress, fpu").T(56).A("= ").F(w.SecFy, 10, 0).X(1).A(Trimmed(w.SecLblStress)).end();
  switch (w.i_Steel_Law) {
    case 4:
      r.Write_Line("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
      r.Write_Line("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
      break;
    case 5:
      r.Write_Line("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
      r.Write_Line("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
      break;
    case 6:
      r.Write_Line("Stress-strain curve defined using grade 300 equation");
      r.Write_Line("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
      break;
    default:
      break;
  }
  // Only up to kMaxBars strands are copied and listed, while the count line shows the unclamped
  // number.
  const int n = sec.i_Num_Strands < kMaxBars ? sec.i_Num_Strands : kMaxBars;
  Line(r).A("Number of Reinforcing Strands").T(56).A("= ").I(sec.i_Num_Strands, 10).end();
  w.i_Num_Bars = n;
  Line(r).A("Cross-sectional Area of Single Strand").T(56).A("= ").F(sec.StrandArea, 10, si ? 7 : 3).X(1)
      .A(Trimmed(w.SecLblArea)).end();
  Line(r).A("Concrete Cover Thickness Over Strands").T(56).A("= ").F(sec.StrandCover, 10, si ? 5 : 3).X(1)
      .A(Trimmed(w.SecLblLen)).end();
  r.Blank_Lines(1);
  r.Write_Line("Prestressing Strand Geometry:");
  r.Write_Line("-----------------------------");
  r.Blank_Lines(1);
  r.Write_Line("Strand     Diameter       Area            X             Y");
  const std::string len = Trimmed(Unit_Labels.UnitLblLen);
  Line(r).A("  No.").T(12).A(len).T(29).A("sq. ").A(len).T(43).A(len).T(57).A(len).end();
  r.Write_Line("------    ---------    ----------    ----------    ----------");
  const int d = si ? 6 : 3;
  for (int i = 1; i <= n; ++i) {
    w.BarDiam[i] = sec.Bar_Diameter[i];
    w.BarX[i] = sec.Bar_X[i];
    w.BarY[i] = sec.Bar_Y[i];
    // With autopositioning, every strand takes the common StrandArea. Otherwise each keeps its own
    // listed area.
    w.BarArea[i] = sec.b_Autoposition_Strands ? sec.StrandArea : sec.Bar_Area[i];
    Line(r).I(i, 4).F(w.BarDiam[i], 14, d).F(w.BarArea[i], 14, d).F(w.BarX[i], 14, d).F(w.BarY[i], 14, d).end();
  }
}

void Compute_Axial_Structural_Capacities() {
  Section_Work_Table& w = Section_Work;
  Out_File& r = Report_File();
  r.Blank_Lines(1);
  r.Write_Line("Axial Structural Capacities:");
  r.Write_Line("----------------------------");
  r.Blank_Lines(1);

  // This also stores AsTotal for later use.
  const double as = Set_Total_Bar_Area();
  const double D = w.SecDepth, W = w.SecWidth, t = w.CasingThick;
  const double Dc = w.InnerDiam, tc = w.CoreThick;
  const double fc = w.SecFc, fy = w.SecFy;
  double pn = 0.0;
  const char* text = nullptr;
  switch (w.i_Composition) {
    case 1:
      // Example: a 12 by 12 section with As=1, fc=5 and fy=60 gives 0.85*5*143 + 60 = 667.75.
      pn = 0.85 * fc * (D * W - as) + fy * as;
      text = kConcreteCapacityText;
      break;
    case 3:
      // A round section with any steel law other than 2 gets no capacity and no line.
      if (w.i_Steel_Law == 2) {
        pn = 0.85 * fc * (kPiOver4 * D * D - as) + fy * as;
        text = kConcreteCapacityText;
      }
      break;
    case 6: {
      const double ain = kPiOver4 * (D - 2.0 * t) * (D - 2.0 * t);
      // The casing ring carries CasingFy. The concrete inside the ring is taken net of the bars.
      pn = (kPiOver4 * D * D - ain) * w.CasingFy + 0.85 * fc * (ain - as) + fy * as;
      text = kConcreteCapacityText;
      break;
    }
    case 7: {
      const double ain = kPiOver4 * (D - 2.0 * t) * (D - 2.0 * t);
      const double acas = kPiOver4 * D * D - ain;
      const double acore = kPiOver4 * (Dc * Dc - (Dc - 2.0 * tc) * (Dc - 2.0 * tc));
      // A filled core counts its steel ring once and its inside as concrete.
      const double ac = w.b_Core_Filled ? ain - acore - as : ain - kPiOver4 * Dc * Dc - as;
      pn = w.CasingFy * acas + w.CoreFy * acore + fy * as + 0.85 * fc * ac;
      text = kConcreteCapacityText;
      break;
    }
    case 9:
      pn = kPiOver4 * w.CasingFy * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
      text = "Nom. Axial Structural Capacity = Fy As";
      break;
    default:
      break;
  }
  // Compositions without a formula (2, 5, 10, 11 and the rest) return here, leaving Pn_Axial as it
  // was and writing no line.
  if (text == nullptr) return;
  w.Pn_Axial = pn;
  Line(r).A(text).T(56).A("= ").F(pn, 12, 3).X(1).A(w.SecLblForce, 8).end();
}

void Compute_Tensile_Capacities() {
  Section_Work_Table& w = Section_Work;
  const double fc = w.SecFc;
  if (fc <= 0.0) {
    // A section without concrete (steel pipe): no concrete constants.
    w.FrConcrete = w.EcConcrete = w.Eps0Concrete = w.EpsCrack = 0.0;
  } else if (Si_Run()) {
    // -7.5 sqrt(f'c) and 57000 sqrt(f'c) with f'c in psi, results in kPa.
    w.FrConcrete = -51.71067969876 * std::sqrt(0.145037738 * fc);
    w.EcConcrete = 393001.165710576 * std::sqrt(0.145037738 * fc);
  } else {
    // The same laws with f'c in ksi.
    w.FrConcrete = -0.0075 * std::sqrt(1000.0 * fc);
    w.EcConcrete = 57.0 * std::sqrt(1000.0 * fc);
  }
  if (fc > 0.0) {
    // Example (US units): fc=4 gives Fr=-0.474, Ec=3605 and Eps0=0.001886, so EpsCrack =
    // -0.001886*(1-0.9388) = -0.000115. The negative sign marks tension.
    w.Eps0Concrete = 1.7 * fc / w.EcConcrete;
    // The reader keeps f'c at or above the strength where the root is 0; the
    // SI constants may leave it a rounding below.
    w.EpsCrack = -w.Eps0Concrete * (1.0 - std::sqrt(std::max(0.0, 1.0 + w.FrConcrete / fc)));
  }

  const double as = Set_Total_Bar_Area();
  const double D = w.SecDepth, W = w.SecWidth, t = w.CasingThick;
  const double Dc = w.InnerDiam, tc = w.CoreThick;
  const double fy = w.SecFy, ec = w.EcConcrete, es = w.SecEs;
  // Every composition except 1 starts with P_Cracking at zero, so any that sets none reports none.
  if (w.i_Composition != 1) w.P_Cracking = 0.0;
  bool cracking_line = true;
  bool tension_line = true;
  switch (w.i_Composition) {
    case 1: {
      const double ac = D * W - as;
      w.AcNet = ac;
      // This is the transformed axial stiffness times the cracking strain. Example: 12 by 12,
      // As=1, Es=29000 and Ec=3605 give 544515 * -0.000115, about -62.8.
      w.P_Cracking = (es * as + ec * ac) * w.EpsCrack;
      // Tensile capacities are stored as negative values.
      w.Nt_Tension = -fy * as;
      break;
    }
    case 3:
      if (w.i_Steel_Law == 2) {
        const double ac = kPiOver4 * D * D - as;
        w.AcNet = ac;
        w.P_Cracking = (es * as + ec * ac) * w.EpsCrack;
        w.Nt_Tension = -fy * as;
      } else {
        cracking_line = tension_line = false;
      }
      break;
    case 6: {
      const double acas = kPiOver4 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
      const double ac = kPiOver4 * D * D - acas - as;
      w.AcNet = ac;
      w.P_Cracking = (w.CasingE * acas + es * as + ec * ac) * w.EpsCrack;
      w.Nt_Tension = -(w.CasingFy * acas + fy * as);
      break;
    }
    case 7: {
      const double acas = kPiOver4 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
      const double acore = kPiOver4 * (Dc * Dc - (Dc - 2.0 * tc) * (Dc - 2.0 * tc));
      // A filled core counts its inside as concrete. A hollow core also removes the inside of the
      // core wall.
      const double ac = w.b_Core_Filled
                            ? kPiOver4 * D * D - acas - acore - as
                            : kPiOver4 * (D * D - (Dc - 2.0 * tc) * (Dc - 2.0 * tc)) - acas - acore - as;
      w.AcNet = ac;
      w.P_Cracking = w.EpsCrack * (w.CasingE * acas + w.CoreE * acore + es * as + ec * ac);
      w.Nt_Tension = -(w.CasingFy * acas + w.CoreFy * acore + fy * as);
      break;
    }
    case 9:
      // The steel pipe has a tensile capacity but no cracking load.
      w.Nt_Tension = -kPiOver4 * w.CasingFy * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
      cracking_line = false;
      break;
    default:
      cracking_line = tension_line = false;
      break;
  }
  Out_File& r = Report_File();
  if (cracking_line)
    Line(r).A("Tensile Load for Cracking of Concrete").T(56).A("= ").F(w.P_Cracking, 12, 3).X(1)
        .A(w.SecLblForce, 8).end();
  if (tension_line) {
    Line(r).A("Nominal Axial Tensile Capacity").T(56).A("= ").F(w.Nt_Tension, 12, 3).X(1)
        .A(w.SecLblForce, 8).end();
    r.Blank_Lines(1);
  }
}

}  // namespace nelvo
