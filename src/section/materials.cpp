// Stress-strain laws of the slice model: concrete (parabola with a straight
// descending branch and a tension cut-off), reinforcing bars, prestressing
// strands and bars, and the steel of cores, casings and pipes.
#include "section/materials.h"

#include <algorithm>
#include <cmath>

#include "section/material_laws.h"

#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// kPa per ksi: the concrete and strand formulas are written in ksi.
constexpr double kKsiToKpa = 6894.757291;
// Tensile strength of concrete, fr = -factor sqrt(1000 f'c) ksi: the larger
// factor goes with steel law 2.
constexpr double kTensileFactorLaw2 = 0.0075;
constexpr double kTensileFactor = 0.004;
using laws::kEpsCrush;
using laws::kResidualStress;
using laws::Parabola;
using laws::Steel_Elastic_Plastic;

int Num_Slices() { return std::clamp(Section_Work.i_Num_Slices, 1, kMaxSlices); }
bool Si_Run() { return Run_Options.IUNITS == i_Units_SI; }

double Current_Curvature() {
  const auto& mc = MC_Work;
  const int i = std::clamp(mc.i_MC_Point, 0, kMaxMCPoints);
  const int k = std::clamp(mc.i_MC_Thrust, 0, kMaxMCThrusts);
  return mc.MC_Curvature[i][k];
}

// Bottom-face strain of the current trial state, prestress strain included.
double Bottom_Face_Strain() {
  return (Slice_State.NA_Trial - Slice_Model.LoadDirDepth) * Current_Curvature() +
         Section_Work.Conc_Init_Strain;
}

}  // namespace

double Deformed_Bar_Fy() {
  const int s = Run_State.i_Section;
  if (s < 1 || s > kMaxSections) return 150.0;
  const int size = Pile_Sections.Section[s].i_Strand_Sizes[1];
  if (size == 0) return 157.0;
  if (size == 2 || size == 4) return 160.0;
  return 150.0;
}

void Compute_Slice_Strains(double phi, double c) {
  const int N = Num_Slices();
  for (int i = 1; i <= N; ++i) Slice_State.SliceStrain[i] = (c - Slice_Model.SliceCenterDepth[i]) * phi;
}

void Set_Concrete_Law_Params(int law) {
  auto& w = Section_Work;
  if (law == 1) {
    w.EcConcrete = 0.0;
    return;
  }
  if (law != 2) return;
  // The formulas take f'c in ksi; SI values are converted in and out.
  const double to_ksi = Si_Run() ? 1.0 / kKsiToKpa : 1.0;
  const double from_ksi = Si_Run() ? kKsiToKpa : 1.0;
  const double fc = w.SecFc * to_ksi;
  const double s = std::sqrt(1000.0 * fc);  // sqrt(f'c) with f'c in psi
  const double ec = 57.0 * s;               // 57000 sqrt(f'c) psi
  const double fr = w.i_Steel_Law == 2 ? -kTensileFactorLaw2 * s : -kTensileFactor * s;
  const double eps0 = 1.7 * fc / ec;
  w.EcConcrete = ec * from_ksi;
  w.FrConcrete = fr * from_ksi;
  w.Eps0Concrete = eps0;
  // Strain at which the tension branch of the parabola reaches the tensile
  // strength; the reader keeps f'c at or above Minimum_Concrete_Strength, where
  // the root is 0 but for rounding.
  w.EpsCrack = -(1.0 - std::sqrt(std::max(0.0, 1.0 + fr / fc))) * eps0;
}

double Minimum_Concrete_Strength() {
  // 1 + fr / f'c >= 0 with fr = -k sqrt(1000 f'c): f'c >= 1000 k^2 ksi.
  const double fc_ksi = 1000.0 * kTensileFactorLaw2 * kTensileFactorLaw2;
  return Si_Run() ? fc_ksi * kKsiToKpa : fc_ksi * 1000.0;
}

void Compute_Concrete_Stresses() {
  const auto& w = Section_Work;
  auto& st = Slice_State;
  const int N = Num_Slices();
  if (w.i_Cover_Concrete_Law != 2) {
    for (int i = 1; i <= N; ++i) st.ConcStress[i] = 0.0;
    return;
  }
  const laws::Concrete_Law law = laws::Make_Concrete_Law(w.SecFc, w.Eps0Concrete, w.FrConcrete);
  const double eps_b = Bottom_Face_Strain();
  auto& mc = MC_Work;
  mc.MC_Bottom_Strain[std::clamp(mc.i_MC_Point, 0, kMaxMCPoints)][std::clamp(mc.i_MC_Thrust, 0, kMaxMCThrusts)] =
      eps_b;
  const bool precracked = mc.b_Precracked != 0;
  bool cracked = eps_b < w.EpsCrack;
  int i = 1;
#if defined(__SSE2__)
  // From the top, two slices at a time while both are in compression, which
  // leaves the crack mark as it is.
  for (__m128d sigma; i + 1 <= N && laws::Concrete_In_Compression_Pair(law, _mm_loadu_pd(&st.SliceStrain[i]), sigma);
       i += 2)
    _mm_storeu_pd(&st.ConcStress[i], sigma);
#endif
  for (; i <= N; ++i) {
    const double eps = st.SliceStrain[i];
    double sigma = 0.0;
    if (eps <= 0.0) {
      if (!cracked) {
        sigma = Parabola(eps, law.fc, law.eps0);
        if (sigma < law.ft || precracked) {
          sigma = 0.0;
          cracked = true;
        }
      }
    } else {
      sigma = laws::Concrete_In_Compression(law, eps);
    }
    st.ConcStress[i] = sigma;
  }
  st.b_Concrete_Cracked = cracked ? -1 : 0;
}

void Compute_Core_Concrete_Stresses() {
  const auto& w = Section_Work;
  auto& st = Slice_State;
  const int N = Num_Slices();
  if (w.i_Core_Concrete_Law != 2) return;
  const double fc = w.SecFc, eps0 = w.Eps0Concrete, ft = w.FrConcrete;
  bool cracked = Bottom_Face_Strain() < w.EpsCrack;
  if (cracked) st.b_Concrete_Cracked = -1;
  for (int i = 1; i <= N; ++i) {
    const double eps = st.SliceStrain[i];
    double sigma = 0.0;
    if (eps <= 0.0) {
      if (!cracked) {
        sigma = Parabola(eps, fc, eps0);
        if (sigma < ft) {
          sigma = 0.0;
          cracked = true;
          st.b_Concrete_Cracked = -1;
        }
      }
    } else if (eps <= kEpsCrush) {
      // The core concrete follows the parabola only. Past 2 eps0 the parabola
      // would give tension under compression; the confined core then carries
      // nothing rather than a tensile stress.
      sigma = std::max(0.0, Parabola(eps, fc, eps0));
    } else {
      sigma = kResidualStress;
    }
    st.CoreConcStress[i] = sigma;
  }
}

double fn_Prestress_Steel_Stress(int law, double eps, double fy9) {
  const double a = std::fabs(eps);
  const double sign = eps < 0.0 ? -1.0 : 1.0;
  double sigma = 0.0;
  switch (law) {
    case 4:  // 250 ksi strand
      sigma = (eps > -0.0076 && eps <= 0.0076) ? 28500.0 * eps : sign * (250.0 - 0.04 / (a - 0.0064));
      break;
    case 5:  // 270 ksi strand
      sigma = (eps >= -0.0086 && eps <= 0.0086) ? 28500.0 * eps : sign * (270.0 - 0.04 / (a - 0.007));
      break;
    case 6:  // 300 ksi strand
      sigma = (eps > -0.0088846 && eps <= 0.0088846) ? 28500.0 * eps : sign * (300.0 - 0.0835 / (a - 0.0071));
      break;
    case 7:  // smooth bar 145 ksi
      sigma = (eps >= -0.005 && eps <= 0.005) ? 29000.0 * eps : sign * 145.0;
      break;
    case 8: {  // smooth bar 160 ksi
      const double ey = 160.0 / 29000.0;
      sigma = (eps >= -ey && eps <= ey) ? 29000.0 * eps : sign * 160.0;
      break;
    }
    case 9: {  // deformed bar
      const double ey = fy9 / 29000.0;
      sigma = (eps >= -ey && eps <= ey) ? 29000.0 * eps : sign * fy9;
      break;
    }
    default:
      return 0.0;
  }
  return Si_Run() ? sigma * kKsiToKpa : sigma;
}

void Compute_Rebar_Stresses() {
  const auto& w = Section_Work;
  auto& st = Slice_State;
  const int N = Num_Slices();
  st.BarStress.fill(0.0);
  const int law = w.i_Steel_Law;
  if (law == 2) {
    bool yielded = false;
    for (int i = 1; i <= N; ++i) st.BarStress[i] = Steel_Elastic_Plastic(w.SecEs, w.SecFy, st.SliceStrain[i], yielded);
    if (yielded && w.i_Num_Bars > 0) st.b_Steel_Yielded = -1;
  } else if (law >= 4 && law <= 9) {
    const double fy9 = law == 9 ? Deformed_Bar_Fy() : 0.0;
    for (int i = 1; i <= N; ++i)
      st.BarStress[i] = fn_Prestress_Steel_Stress(law, st.SliceStrain[i] + w.Steel_Init_Strain, fy9);
  }
}

void Compute_Core_Stresses() {
  const auto& w = Section_Work;
  auto& st = Slice_State;
  if (w.CoreThick <= 0.0) return;
  const int N = Num_Slices();
  const int first = std::clamp(Slice_Model.CoreTopSlice, 1, N);
  const int last = std::clamp(Slice_Model.CoreBotSlice, 1, N);
  bool yielded = false;
  for (int i = first; i <= last; ++i) st.CoreStress[i] = Steel_Elastic_Plastic(w.CoreE, w.CoreFy, st.SliceStrain[i], yielded);
  if (yielded) st.b_Steel_Yielded = -1;
}

void Compute_Pipe_Stresses() {
  const auto& w = Section_Work;
  auto& st = Slice_State;
  const int N = Num_Slices();
  bool yielded = false;
  for (int i = 1; i <= N; ++i)
    st.CasingStress[i] = Steel_Elastic_Plastic(w.CasingE, w.CasingFy, st.SliceStrain[i], yielded);
  if (yielded) st.b_Steel_Yielded = -1;
}

}  // namespace nelvo
