// Integration of slice forces and moments, and the neutral-axis search that
// balances the section force against the axial thrust of a curve.
#include "section/section_integration.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "report_io/errors.h"
#include "report_io/files.h"
#include "section/materials.h"
#include "soil/soil_codes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// Cap on search iterations. At the 1000th, runtime error 16 is recorded, and the search returns
// only if that sets the error flag.
constexpr int kMaxSearchIterations = 1000;

// Clamping keeps every 1..N slice loop inside the arrays. For example, an i_Num_Slices of 0 gives
// 1 slice and one above kMaxSlices gives kMaxSlices.
int Num_Slices() { return std::clamp(Section_Work.i_Num_Slices, 1, kMaxSlices); }

// The point index is clamped to 0..kMaxMCPoints before it indexes the moment-curvature tables.
int Point_Index() { return std::clamp(MC_Work.i_MC_Point, 0, kMaxMCPoints); }

// Writes area times stress into force for slices first..last inclusive and sums them in slice
// order. When first > last it writes nothing and returns 0.
double Sum_Forces(const Slice_Array& area, const Slice_Array& stress, Slice_Array& force, int first, int last) {
  double total = 0.0;
  for (int i = first; i <= last; ++i) {
    force[i] = area[i] * stress[i];
    total += force[i];
  }
  return total;
}

// With no inner diameter the core force is zero and the per-slice core forces keep whatever they
// held.
void Compute_Core_Force() {
  auto& st = Slice_State;
  st.CoreForce = 0.0;
  if (Section_Work.InnerDiam <= 0.0) return;
  const int N = Num_Slices();
  // Both core bounds are clamped to 1..N. A top slice below the bottom slice gives an empty sum.
  const int first = std::clamp(Slice_Model.CoreTopSlice, 1, N);
  const int last = std::clamp(Slice_Model.CoreBotSlice, 1, N);
  st.CoreForce = Sum_Forces(Slice_Model.SliceCoreArea, st.CoreStress, st.CoreSliceForce, first, last);
}

void Compute_Core_Concrete_Force() {
  auto& st = Slice_State;
  const auto& w = Section_Work;
  st.CoreConcreteForce = 0.0;
  // Core law 1, or an unfilled core, gives zero force and leaves the per-slice core concrete
  // forces untouched.
  if (w.i_Core_Concrete_Law == 1 || w.b_Core_Filled == 0) return;
  st.CoreConcreteForce =
      Sum_Forces(Slice_Model.SliceCoreConcArea, st.CoreConcStress, st.CoreConcreteSliceForce, 1, Num_Slices());
}

// Compute_Concrete_Force and Compute_Rebar_Force in one pass: the two sums,
// each in slice order, side by side.
void Compute_Concrete_And_Rebar_Forces() {
  auto& st = Slice_State;
  const auto& m = Slice_Model;
  const int N = Num_Slices();
  double concrete = 0.0, rebar = 0.0;
  // The two running sums each add in slice order 1..N, so they equal what two separate Sum_Forces
  // passes would give.
  for (int i = 1; i <= N; ++i) {
    st.ConcreteSliceForce[i] = m.SliceConcArea[i] * st.ConcStress[i];
    concrete += st.ConcreteSliceForce[i];
    st.RebarSliceForce[i] = m.SliceBarArea[i] * st.BarStress[i];
    rebar += st.RebarSliceForce[i];
  }
  st.ConcreteForce = concrete;
  st.RebarForce = rebar;
}

// Compute_Concrete_Moment and Compute_Rebar_Moment in one pass: the two
// sums, each in slice order, side by side.
void Compute_Concrete_And_Rebar_Moments() {
  auto& st = Slice_State;
  const auto& m = Slice_Model;
  // Lever arms are measured from mid-depth, positive above it. With LoadDirDepth 24 and a slice
  // centred at depth 4, the arm is 12 - 4 = 8.
  const double half = m.LoadDirDepth / 2.0;
  const int N = Num_Slices();
  double concrete = 0.0, rebar = 0.0;
  for (int j = 1; j <= N; ++j) {
    // Concrete uses area times stress directly, while rebar reads RebarSliceForce. Those bar
    // forces must therefore come from the same evaluation, as Compute_Axial_Thrust_Force leaves
    // them.
    concrete += m.SliceConcArea[j] * st.ConcStress[j] * (half - m.SliceCenterDepth[j]);
    rebar += st.RebarSliceForce[j] * (half - m.SliceCenterDepth[j]);
  }
  st.ConcreteMoment = concrete;
  st.RebarMoment = rebar;
}

// Sum over the slices of force x lever arm about mid-depth.
double Moment_Of(const Slice_Array& force, int first, int last) {
  const double half = Slice_Model.LoadDirDepth / 2.0;
  double m = 0.0;
  for (int j = first; j <= last; ++j) m += force[j] * (half - Slice_Model.SliceCenterDepth[j]);
  return m;
}

// Same lever-arm sum over all N slices, forming each force from area and stress instead of a
// stored force table.
double Moment_Of(const Slice_Array& area, const Slice_Array& stress) {
  const double half = Slice_Model.LoadDirDepth / 2.0;
  const int N = Num_Slices();
  double m = 0.0;
  for (int j = 1; j <= N; ++j) m += area[j] * stress[j] * (half - Slice_Model.SliceCenterDepth[j]);
  return m;
}

// The slice tables, forces and marks as the search's last evaluation, at c
// with the trial depth `trial`, leaves them; the trial depth then moves on.
void Keep_Last_Evaluation(double c, double trial, double next_trial) {
  // Runs the full evaluation so the slice strains, stresses, forces and yield marks are those at c
  // with NA_Trial at trial. Only then does NA_Trial move to the next iterate.
  Slice_State.NA_Trial = trial;
  Compute_Axial_Thrust_Force(c);
  Slice_State.NA_Trial = next_trial;
}

}  // namespace

// Bar forces over all slices from the bar stresses already in Slice_State.
void Compute_Rebar_Force() {
  auto& st = Slice_State;
  st.RebarForce = Sum_Forces(Slice_Model.SliceBarArea, st.BarStress, st.RebarSliceForce, 1, Num_Slices());
}

void Compute_Casing_Force() {
  auto& st = Slice_State;
  // A casing without wall thickness zeroes every per-slice casing force, so the later casing
  // moment sum adds nothing stale.
  if (Section_Work.CasingThick <= 0.0) {
    st.CasingForce = 0.0;
    st.CasingSliceForce.fill(0.0);
    return;
  }
  st.CasingForce = Sum_Forces(Slice_Model.SliceCasingArea, st.CasingStress, st.CasingSliceForce, 1, Num_Slices());
}

void Compute_Axial_Thrust_Force(double c) {
  auto& st = Slice_State;
  const auto& mc = MC_Work;
  // The curvature comes from the current point and the thrust index i_MC_Thrust held in MC_Work,
  // not from a curve argument.
  const double phi =
      mc.MC_Curvature[Point_Index()][std::clamp(mc.i_MC_Thrust, 0, kMaxMCThrusts)];
  // Strains must come first: every stress routine below reads them.
  Compute_Slice_Strains(phi, c);
  const int comp = Section_Work.i_Composition;
  // Composition 9 is the bare pipe, whose whole force is the wall's.
  if (comp == 9) {
    Compute_Pipe_Stresses();
    st.CasingForce =
        Sum_Forces(Slice_Model.SliceCasingArea, st.CasingStress, st.CasingSliceForce, 1, Num_Slices());
    st.TotalAxialForce = st.CasingForce;
    return;
  }
  const bool concrete = comp == 1 || comp == 2 || comp == 3 || comp == 5 || comp == 6 || comp == 7 ||
                        comp == 10 || comp == 11;
  // Any composition that is neither 9 nor in the concrete list carries no axial force here.
  if (!concrete) {
    st.TotalAxialForce = 0.0;
    return;
  }
  // Every concrete composition has cover concrete and bars; the casing, the
  // steel core and its concrete fill come with some of them.
  const bool casing = comp == 6 || comp == 7;
  const bool core = comp == 2 || comp == 5 || comp == 7;
  const bool core_concrete = comp == 5 || comp == 7;
  // Stresses are computed before forces. The total is added in the fixed order concrete, casing,
  // bars, core, core concrete, and Total repeats that order so both give the same bits.
  Compute_Concrete_Stresses();
  Compute_Rebar_Stresses();
  Compute_Concrete_And_Rebar_Forces();
  double total = st.ConcreteForce;
  if (casing) {
    Compute_Pipe_Stresses();
    Compute_Casing_Force();
    total += st.CasingForce;
  }
  total += st.RebarForce;
  if (core) {
    Compute_Core_Stresses();
    Compute_Core_Force();
    total += st.CoreForce;
  }
  if (core_concrete) {
    Compute_Core_Concrete_Stresses();
    Compute_Core_Concrete_Force();
    total += st.CoreConcreteForce;
  }
  st.TotalAxialForce = total;
}

// Reads the slice model once. The bar-slice list and model_ok_ are not rebuilt by Take_Point, so
// the model must not change while this object is in use.
Axial_Force_Evaluator::Axial_Force_Evaluator() {
  const auto& m = Slice_Model;
  const int n = Num_Slices();
  // The shortcuts rest on strains that fall (or stay) from slice to slice
  // down the section, and on finite areas: a skipped slice would add a zero.
  bool ok = true;
  // The check stops at the first slice whose depth is not finite, lies above the previous one, or
  // has a non-finite concrete area.
  for (int i = 1; i <= n && ok; ++i)
    ok = std::isfinite(m.SliceCenterDepth[i]) && (i == 1 || m.SliceCenterDepth[i - 1] <= m.SliceCenterDepth[i]) &&
         std::isfinite(m.SliceConcArea[i]);
  model_ok_ = ok;
  // Records, in slice order, the slices with nonzero bar area, so bar loops can skip the rest.
  for (int i = 1; i <= n; ++i)
    if (m.SliceBarArea[i] != 0.0) bar_slices_[num_bar_slices_++] = i;
  // Captures the current point's curvature and material constants.
  Take_Point();
}

void Axial_Force_Evaluator::Take_Point() {
  const auto& w = Section_Work;
  const auto& mc = MC_Work;
  comp_ = w.i_Composition;
  n_ = Num_Slices();
  casing_ = comp_ == 6 || comp_ == 7;
  core_ = comp_ == 2 || comp_ == 5 || comp_ == 7;
  core_concrete_ = comp_ == 5 || comp_ == 7;
  // Same curvature lookup as Compute_Axial_Thrust_Force, so both paths use one phi.
  phi_ = mc.MC_Curvature[Point_Index()][std::clamp(mc.i_MC_Thrust, 0, kMaxMCThrusts)];
  depth_ = Slice_Model.LoadDirDepth;
  conc_init_ = w.Conc_Init_Strain;
  eps_crack_ = w.EpsCrack;
  cover_law_ = w.i_Cover_Concrete_Law;
  precracked_ = mc.b_Precracked != 0;
  // Packs fc, eps0 and the rupture value into the law object that the concrete shortcuts evaluate.
  concrete_ = laws::Make_Concrete_Law(w.SecFc, w.Eps0Concrete, w.FrConcrete);
  steel_law_ = w.i_Steel_Law;
  es_ = w.SecEs;
  fy_ = w.SecFy;
  steel_init_ = w.Steel_Init_Strain;
  // The deformed-bar yield stress is fetched only for steel law 9; other laws get 0, which Bars
  // passes to the prestress routine unused by law 9's rule.
  fy9_ = steel_law_ == 9 ? Deformed_Bar_Fy() : 0.0;
  any_bars_ = w.i_Num_Bars > 0;
  // The shortcuts also need a finite, non-negative curvature. With depths non-decreasing, (c -
  // depth) * phi then never rises down the section.
  const bool concrete = comp_ == 1 || comp_ == 2 || comp_ == 3 || comp_ == 5 || comp_ == 6 || comp_ == 7 ||
                        comp_ == 10 || comp_ == 11;
  // Finite steel constants keep every bar stress finite.
  fast_ = model_ok_ && (concrete || comp_ == 9) && std::isfinite(phi_) && phi_ >= 0.0 && std::isfinite(es_) &&
          std::isfinite(fy_) && std::isfinite(steel_init_);
}

// Strains are finite throughout when they are at both faces.
bool Axial_Force_Evaluator::Fast_At(double c) const {
  const auto& center = Slice_Model.SliceCenterDepth;
  // Strain is linear in depth, so when both face strains are finite every slice strain between
  // them is finite too. An overflowing product such as c = 1e308 sends the evaluation down the
  // full path.
  return fast_ && std::isfinite((c - center[1]) * phi_) && std::isfinite((c - center[n_]) * phi_);
}

double Axial_Force_Evaluator::Total(double c) const {
  // The full path also rewrites the slice tables, unlike the shortcut.
  if (!Fast_At(c)) {
    Compute_Axial_Thrust_Force(c);
    return Slice_State.TotalAxialForce;
  }
  if (comp_ == 9) return Casing(c);
  // The addition order mirrors Compute_Axial_Thrust_Force exactly, so the floating-point sums
  // agree.
  double total = Cover_Concrete(c);
  if (casing_) total += Casing(c);
  total += Bars(c);
  if (core_) total += Core(c);
  if (core_concrete_) total += Core_Concrete(c);
  return total;
}

// Evaluates the steel laws only for their yield flag and discards the stresses. Cover concrete and
// non-law-2 bars raise no mark here, just as in their shortcuts.
void Axial_Force_Evaluator::Raise_Marks(double c) const {
  if (!Fast_At(c)) {
    Compute_Axial_Thrust_Force(c);
    return;
  }
  const auto& w = Section_Work;
  const auto& m = Slice_Model;
  const auto& center = m.SliceCenterDepth;
  auto& st = Slice_State;
  if (comp_ == 9 || casing_) {
    bool yielded = false;
    for (int i = 1; i <= n_; ++i) laws::Steel_Elastic_Plastic(w.CasingE, w.CasingFy, (c - center[i]) * phi_, yielded);
    // The mark is only ever set to -1 here, never cleared.
    if (yielded) st.b_Steel_Yielded = -1;
    if (comp_ == 9) return;
  }
  if (steel_law_ == 2 && any_bars_) {
    // As in Bars: a slice yields only if a face slice does.
    bool yielded = false;
    laws::Steel_Elastic_Plastic(es_, fy_, (c - center[1]) * phi_, yielded);
    laws::Steel_Elastic_Plastic(es_, fy_, (c - center[n_]) * phi_, yielded);
    if (yielded) st.b_Steel_Yielded = -1;
  }
  // Only a core with a wall runs the steel law. A wall-less core uses stored stresses and so
  // raises nothing, as in Core.
  if (core_ && !(w.CoreThick <= 0.0)) {
    bool yielded = false;
    const int first = std::clamp(m.CoreTopSlice, 1, n_);
    const int last = std::clamp(m.CoreBotSlice, 1, n_);
    for (int i = first; i <= last; ++i) laws::Steel_Elastic_Plastic(w.CoreE, w.CoreFy, (c - center[i]) * phi_, yielded);
    if (yielded) st.b_Steel_Yielded = -1;
  }
}

void Axial_Force_Evaluator::Totals(double c, double h, double& at_c, double& below, double& above) const {
  // Lane order is c, c - h, c + h. The fallback below evaluates them in that order, so c + h is
  // the last one written to the slice tables.
  const double x[kLanes] = {c, c - h, c + h};
  // A pipe, or any depth whose strains would overflow, takes three separate Total calls. Each of
  // these may run the full evaluation.
  if (comp_ == 9 || !Fast_At(x[0]) || !Fast_At(x[1]) || !Fast_At(x[2])) {
    at_c = Total(x[0]);
    below = Total(x[1]);
    above = Total(x[2]);
    return;
  }
  // The three evaluations side by side: their sums are independent.
  double total[kLanes];
  double bars[kLanes];
  // The cover concrete and bars are evaluated for all lanes at once; the remaining materials are
  // then added per lane in Total's order.
  Cover_Concrete(x, total);
  Bars(x, bars);
  for (int l = 0; l < kLanes; ++l) {
    if (casing_) total[l] += Casing(x[l]);
    total[l] += bars[l];
    if (core_) total[l] += Core(x[l]);
    if (core_concrete_) total[l] += Core_Concrete(x[l]);
  }
  at_c = total[0];
  below = total[1];
  above = total[2];
}

// Relies on strains falling with depth. It stops at the first slice that carries nothing, leaves
// forces past that slice unwritten, and returns the count of slices written.
int Axial_Force_Evaluator::Cover_Concrete_Forces(double c, bool cracked, Slice_Array& forces) const {
  const auto& m = Slice_Model;
  const auto& area = m.SliceConcArea;
  const auto& center = m.SliceCenterDepth;
  int i = 1;
  // The slices in compression come first, the strains falling down the section.
#if defined(__SSE2__)
  const __m128d phi2 = _mm_set1_pd(phi_), x2 = _mm_set1_pd(c);
  // Takes slice pairs while both are in compression. The first pair that is not makes the scalar
  // loop resume at its first slice; with n_ = 5 and all slices compressed, the pairs are (1,2) and
  // (3,4), then slice 5 runs scalar.
  for (; i + 1 <= n_; i += 2) {
    __m128d sigma;
    if (!laws::Concrete_In_Compression_Pair(concrete_, _mm_mul_pd(_mm_sub_pd(x2, _mm_loadu_pd(&center[i])), phi2), sigma))
      break;
    _mm_storeu_pd(&forces[i], _mm_mul_pd(_mm_loadu_pd(&area[i]), sigma));
  }
#endif
  for (; i <= n_; ++i) {
    const double eps = (c - center[i]) * phi_;
    if (eps <= 0.0) {
      // A cracked slice carries nothing, and so does every slice below it:
      // their strains are no larger and the crack mark stays.
      if (cracked) break;
      const double sigma = laws::Parabola(eps, concrete_.fc, concrete_.eps0);
      // A tension stress below ft, or a precracked point, ends the sum at this slice without
      // counting it.
      if (sigma < concrete_.ft || precracked_) break;
      forces[i] = area[i] * sigma;
    } else {
      forces[i] = area[i] * laws::Concrete_In_Compression(concrete_, eps);
    }
  }
  // For example, a break at i = 4 returns 3: slices 1 to 3 hold forces.
  return i - 1;
}

void Axial_Force_Evaluator::Cover_Concrete(const double (&c)[kLanes], double (&total)[kLanes]) const {
  if (cover_law_ != 2) {
    for (int l = 0; l < kLanes; ++l) total[l] = Cover_Concrete(c[l]);
    return;
  }
  // The trial depth, and so the crack mark at the top, is the same for all.
  const double eps_b = (Slice_State.NA_Trial - depth_) * phi_ + conc_init_;
  const bool cracked = eps_b < eps_crack_;
  // The forces first, then the three sums side by side, each in slice order.
  Slice_Array f0, f1, f2;
  const int n0 = Cover_Concrete_Forces(c[0], cracked, f0);
  const int n1 = Cover_Concrete_Forces(c[1], cracked, f1);
  const int n2 = Cover_Concrete_Forces(c[2], cracked, f2);
  double t0 = 0.0, t1 = 0.0, t2 = 0.0;
  // The shared prefix is summed lane by lane, then each tail. Every lane still adds its own forces
  // in order 1..n, so each total matches the single-depth version.
  const int common = std::min({n0, n1, n2});
  for (int i = 1; i <= common; ++i) {
    t0 += f0[i];
    t1 += f1[i];
    t2 += f2[i];
  }
  for (int i = common + 1; i <= n0; ++i) t0 += f0[i];
  for (int i = common + 1; i <= n1; ++i) t1 += f1[i];
  for (int i = common + 1; i <= n2; ++i) t2 += f2[i];
  total[0] = t0;
  total[1] = t1;
  total[2] = t2;
}

void Axial_Force_Evaluator::Bars(const double (&c)[kLanes], double (&total)[kLanes]) const {
  if (steel_law_ != 2) {
    for (int l = 0; l < kLanes; ++l) total[l] = Bars(c[l]);
    return;
  }
  const auto& m = Slice_Model;
  const auto& area = m.SliceBarArea;
  const auto& center = m.SliceCenterDepth;
  bool yielded = false;
  for (int l = 0; l < kLanes; ++l) {
    // One flag gathers the face yields of all three lanes. The mark is raised if any lane yields,
    // as three separate Bars calls would do.
    laws::Steel_Elastic_Plastic(es_, fy_, (c[l] - center[1]) * phi_, yielded);
    laws::Steel_Elastic_Plastic(es_, fy_, (c[l] - center[n_]) * phi_, yielded);
  }
  double t0 = 0.0, t1 = 0.0, t2 = 0.0;
  for (int j = 0; j < num_bar_slices_; ++j) {
    const int i = bar_slices_[j];
    const double a = area[i], d = center[i];
    // Interior yields are not recorded, because the face checks above already cover them.
    bool unused = false;
    t0 += a * laws::Steel_Elastic_Plastic(es_, fy_, (c[0] - d) * phi_, unused);
    t1 += a * laws::Steel_Elastic_Plastic(es_, fy_, (c[1] - d) * phi_, unused);
    t2 += a * laws::Steel_Elastic_Plastic(es_, fy_, (c[2] - d) * phi_, unused);
  }
  // No bars means no mark, even if a face strain exceeds yield.
  if (yielded && any_bars_) Slice_State.b_Steel_Yielded = -1;
  total[0] = t0;
  total[1] = t1;
  total[2] = t2;
}

double Axial_Force_Evaluator::Cover_Concrete(double c) const {
  double total = 0.0;
  if (cover_law_ != 2) {
    const auto& area = Slice_Model.SliceConcArea;
    // Multiplying each area by zero, rather than returning 0, lets a non-finite area make the sum
    // NaN.
    for (int i = 1; i <= n_; ++i) total += area[i] * 0.0;
    return total;
  }
  const double eps_b = (Slice_State.NA_Trial - depth_) * phi_ + conc_init_;
  Slice_Array forces;
  // The crack mark passed in is computed from NA_Trial, not from c.
  const int n = Cover_Concrete_Forces(c, eps_b < eps_crack_, forces);
  for (int i = 1; i <= n; ++i) total += forces[i];
  return total;
}

double Axial_Force_Evaluator::Bars(double c) const {
  const auto& m = Slice_Model;
  const auto& area = m.SliceBarArea;
  const auto& center = m.SliceCenterDepth;
  double total = 0.0;
  if (steel_law_ == 2) {
    // The steel stress falls with depth too: a slice yields only if a face slice does.
    bool yielded = false;
    laws::Steel_Elastic_Plastic(es_, fy_, (c - center[1]) * phi_, yielded);
    laws::Steel_Elastic_Plastic(es_, fy_, (c - center[n_]) * phi_, yielded);
    for (int j = 0; j < num_bar_slices_; ++j) {
      const int i = bar_slices_[j];
      bool unused = false;
      total += area[i] * laws::Steel_Elastic_Plastic(es_, fy_, (c - center[i]) * phi_, unused);
    }
    if (yielded && any_bars_) Slice_State.b_Steel_Yielded = -1;
  } else if (steel_law_ >= 4 && steel_law_ <= 9) {
    for (int j = 0; j < num_bar_slices_; ++j) {
      const int i = bar_slices_[j];
      total += area[i] * fn_Prestress_Steel_Stress(steel_law_, (c - center[i]) * phi_ + steel_init_, fy9_);
    }
  } else {
    // Other steel laws contribute area times zero per slice.
    for (int i = 1; i <= n_; ++i) total += area[i] * 0.0;
  }
  return total;
}

double Axial_Force_Evaluator::Casing(double c) const {
  const auto& w = Section_Work;
  const auto& m = Slice_Model;
  const auto& center = m.SliceCenterDepth;
  // The pipe is summed whatever its wall; a casing of no wall carries nothing.
  const bool summed = comp_ == 9 || !(w.CasingThick <= 0.0);
  bool yielded = false;
  double total = 0.0;
  for (int i = 1; i <= n_; ++i) {
    // The stress is still evaluated for each slice when not summed, so the yield mark is raised
    // either way.
    const double sigma = laws::Steel_Elastic_Plastic(w.CasingE, w.CasingFy, (c - center[i]) * phi_, yielded);
    if (summed) total += m.SliceCasingArea[i] * sigma;
  }
  if (yielded) Slice_State.b_Steel_Yielded = -1;
  return total;
}

double Axial_Force_Evaluator::Core(double c) const {
  const auto& w = Section_Work;
  const auto& m = Slice_Model;
  const auto& center = m.SliceCenterDepth;
  const int first = std::clamp(m.CoreTopSlice, 1, n_);
  const int last = std::clamp(m.CoreBotSlice, 1, n_);
  // A core of no wall keeps the stresses its slices hold.
  const bool wall = !(w.CoreThick <= 0.0);
  // Without an inner diameter nothing is summed, though a walled core can still raise the yield
  // mark.
  const bool summed = !(w.InnerDiam <= 0.0);
  bool yielded = false;
  double total = 0.0;
  for (int i = first; i <= last; ++i) {
    const double sigma =
        wall ? laws::Steel_Elastic_Plastic(w.CoreE, w.CoreFy, (c - center[i]) * phi_, yielded) : Slice_State.CoreStress[i];
    if (summed) total += m.SliceCoreArea[i] * sigma;
  }
  if (yielded) Slice_State.b_Steel_Yielded = -1;
  return total;
}

double Axial_Force_Evaluator::Core_Concrete(double c) const {
  const auto& w = Section_Work;
  const auto& m = Slice_Model;
  const auto& area = m.SliceCoreConcArea;
  const auto& center = m.SliceCenterDepth;
  // Law 1, or an unfilled core, adds no force here.
  if (w.i_Core_Concrete_Law == 1 || w.b_Core_Filled == 0) return 0.0;
  double total = 0.0;
  if (w.i_Core_Concrete_Law != 2) {
    // Other laws leave the stresses the slices hold.
    for (int i = 1; i <= n_; ++i) total += area[i] * Slice_State.CoreConcStress[i];
    return total;
  }
  const double eps_b = (Slice_State.NA_Trial - depth_) * phi_ + conc_init_;
  // The crack mark starts from the bottom-face strain. The first tension slice below ft sets it,
  // and every later tension slice then carries zero.
  bool cracked = eps_b < eps_crack_;
  for (int i = 1; i <= n_; ++i) {
    const double eps = (c - center[i]) * phi_;
    double sigma = 0.0;
    if (eps <= 0.0) {
      if (!cracked) {
        sigma = laws::Parabola(eps, concrete_.fc, concrete_.eps0);
        if (sigma < concrete_.ft) {
          sigma = 0.0;
          cracked = true;
        }
      }
    } else if (eps <= laws::kEpsCrush) {
      // Negative parabola values are clamped to zero in compression.
      sigma = std::max(0.0, laws::Parabola(eps, concrete_.fc, concrete_.eps0));
    } else {
      sigma = laws::kResidualStress;
    }
    total += area[i] * sigma;
  }
  return total;
}

void Find_Neutral_Axis(int k) {
  // Builds a fresh evaluator from the slice model as it stands at each call. The second form lets
  // a caller reuse one across points.
  Axial_Force_Evaluator force;
  Find_Neutral_Axis(k, force);
}

void Find_Neutral_Axis(int k, Axial_Force_Evaluator& force) {
  auto& st = Slice_State;
  auto& mc = MC_Work;
  const int kk = std::clamp(k, 0, kMaxMCThrusts);
  const double P = mc.MC_Thrusts[kk];
  const double D = Slice_Model.LoadDirDepth;
  const bool inches = Run_Options.IUNITS == 1;
  // Step h and tolerance tol are given for inches. The other unit values are the inch ones times
  // 0.0254.
  const double h = inches ? 1.0e-7 : 2.54e-9;
  const double tol = inches ? 1.0e-6 : 2.54e-8;

  // Must run before any evaluation, since the curvature changes from point to point.
  force.Take_Point();
  // One evaluation at mid-depth: only the marks the laws raise count.
  st.NA_Trial = D / 2.0;
  force.Raise_Marks(D / 2.0);

  // Starts from the previous point's depth. Anything outside ±D restarts at mid-depth; with D =
  // 24, a previous depth of -30 becomes 12.
  double c = st.NA_Previous;
  if (std::fabs(c) > D) {
    c = D / 2.0;
    st.NA_Previous = c;
  }
  double c_best = c, f_best = 0.0;
  // Newton iteration on f(c) = section force − P, using a central-difference slope.
  for (int iter = 1;; ++iter) {
    st.NA_Trial = c;
    double at_c = 0.0, f_minus = 0.0, f_plus = 0.0;
    force.Totals(c, h, at_c, f_minus, f_plus);
    const double f = at_c - P;
    // Tracks the iterate with the smallest |f| seen, so a converged step with a worse residual can
    // go back to it.
    if (iter == 1 || std::fabs(f_best) > std::fabs(f)) {
      c_best = c;
      f_best = f;
    }
    const double slope = (f_plus - f_minus) / (2.0 * h);
    // For example, f = 50 and slope = 100 give dc = -0.5. A zero slope takes a fixed step of 1e-8.
    const double dc = slope != 0.0 ? -f / slope : 1.0e-8;
    const double c_new = c + dc;
    st.NA_Trial = c_new;
    // NA_Previous follows every iterate, so the next point starts its search from here.
    st.NA_Previous = c_new;
    if (iter == kMaxSearchIterations) {
      Out_File& r = Report_File();
      r.Write_Line("**** Runtime Error No. 16 ****");
      r.Blank_Lines(1);
      r.Write_Line("Location of neutral axis was not found within 1,000 iterations.");
      r.Write_Line("Convergence for location of neutral axis is not possible.");
      Record_Error_Code(Runtime_Error_Code(16), 216);
      // If recording the error does not set the error flag, the search keeps iterating past the
      // cap.
      if (Error_Set()) {
        Keep_Last_Evaluation(c + h, c, c_new);
        return;
      }
    }
    if (std::fabs(dc) > tol) {
      c = c_new;
      continue;
    }
    // The step is small but the residual is worse than the best seen: the search restarts from the
    // best depth.
    if (std::fabs(f) > std::fabs(f_best)) {
      c = c_best;
      st.NA_Previous = c_best;
      continue;
    }
    // Leaves the slice tables as the evaluation at c + h with NA_Trial at c, matching the last
    // evaluation of the fallback path. The stored depth is the final iterate c_new.
    Keep_Last_Evaluation(c + h, c, c_new);
    mc.MC_NA_Depth[Point_Index()][kk] = c_new;
    return;
  }
}

void Compute_Concrete_Moment() {
  Slice_State.ConcreteMoment = Moment_Of(Slice_Model.SliceConcArea, Slice_State.ConcStress);
}

void Compute_Concrete_Core_Moment() {
  Slice_State.CoreConcreteMoment = Moment_Of(Slice_Model.SliceCoreConcArea, Slice_State.CoreConcStress);
}

void Compute_Rebar_Moment() { Slice_State.RebarMoment = Moment_Of(Slice_State.RebarSliceForce, 1, Num_Slices()); }

void Compute_Casing_Moment() {
  Slice_State.CasingMoment = Moment_Of(Slice_State.CasingSliceForce, 1, Num_Slices());
}

// The pipe's wall is summed like a casing.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_Core_Moment() {
  const int N = Num_Slices();
  Slice_State.CoreMoment = Moment_Of(Slice_State.CoreSliceForce, std::clamp(Slice_Model.CoreTopSlice, 1, N),
                                     std::clamp(Slice_Model.CoreBotSlice, 1, N));
}

void Compute_Section_Moment(int k) {
  auto& st = Slice_State;
  auto& mc = MC_Work;
  const auto& w = Section_Work;
  const int i = Point_Index();
  const int kk = std::clamp(k, 0, kMaxMCThrusts);
  // Each material moment is zeroed first, so materials the composition lacks report zero.
  st.ConcreteMoment = st.RebarMoment = st.CasingMoment = st.CoreMoment = st.CoreConcreteMoment = 0.0;

  const int comp = w.i_Composition;
  double sum = 0.0;
  if (comp == 9) {
    Compute_Steel_Pipe_Moment();
    sum = st.CasingMoment;
  } else {
    // Requires ConcStress and RebarSliceForce from the same last evaluation.
    Compute_Concrete_And_Rebar_Moments();
    sum = st.ConcreteMoment + st.RebarMoment;
    if (comp == 2 || comp == 5 || comp == 7) {
      Compute_Core_Moment();
      sum += st.CoreMoment;
    }
    if (comp == 5 || comp == 7) {
      Compute_Concrete_Core_Moment();
      sum += st.CoreConcreteMoment;
    }
    if (comp == 6 || comp == 7) {
      Compute_Casing_Moment();
      sum += st.CasingMoment;
    }
  }
  // A concrete section's moment never falls along its curve; a pipe's may.
  if (comp != 9 && i > 1) sum = Max_Or_NaN(mc.MC_Moment[i - 1][kk], sum);
  mc.MC_Moment[i][kk] = sum;
  const double phi = mc.MC_Curvature[i][kk];
  mc.MC_EI[i][kk] = sum / phi;
  const double c = mc.MC_NA_Depth[i][kk];
  // Both edge strains are linear in c. With phi = 0.001, c = 10 and depth 24, the top is 0.01
  // (plus the initial concrete strain for concrete sections) and the bottom is -0.014.
  mc.MC_Top_Strain[i][kk] = comp == 9 ? phi * c : w.Conc_Init_Strain + phi * c;
  mc.MC_Bottom_Strain[i][kk] = phi * (c - Slice_Model.LoadDirDepth);
}

}  // namespace nelvo
