// Integration of slice forces and moments, and the neutral-axis search that
// balances the section force against the axial thrust of a curve.
#include "section/section_integration.h"

#include <algorithm>
#include <cmath>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "section/materials.h"
#include "soil/soil_codes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

constexpr int kMaxSearchIterations = 1000;

int Num_Slices() { return std::clamp(Section_Work.i_Num_Slices, 1, kMaxSlices); }

int Point_Index() { return std::clamp(MC_Work.i_MC_Point, 0, kMaxMCPoints); }

double Sum_Forces(const Slice_Array& area, const Slice_Array& stress, Slice_Array& force, int first, int last) {
  double total = 0.0;
  for (int i = first; i <= last; ++i) {
    force[i] = area[i] * stress[i];
    total += force[i];
  }
  return total;
}

void Compute_Concrete_Force() {
  auto& st = Slice_State;
  st.ConcreteForce = Sum_Forces(Slice_Model.SliceConcArea, st.ConcStress, st.ConcreteSliceForce, 1, Num_Slices());
}

void Compute_Core_Force() {
  auto& st = Slice_State;
  st.CoreForce = 0.0;
  if (Section_Work.InnerDiam <= 0.0) return;
  const int N = Num_Slices();
  const int first = std::clamp(Slice_Model.CoreTopSlice, 1, N);
  const int last = std::clamp(Slice_Model.CoreBotSlice, 1, N);
  st.CoreForce = Sum_Forces(Slice_Model.SliceCoreArea, st.CoreStress, st.CoreSliceForce, first, last);
}

void Compute_Core_Concrete_Force() {
  auto& st = Slice_State;
  const auto& w = Section_Work;
  st.CoreConcreteForce = 0.0;
  if (w.i_Core_Concrete_Law == 1 || w.b_Core_Filled == 0) return;
  st.CoreConcreteForce =
      Sum_Forces(Slice_Model.SliceCoreConcArea, st.CoreConcStress, st.CoreConcreteSliceForce, 1, Num_Slices());
}

// Sum over the slices of force x lever arm about mid-depth.
double Moment_Of(const Slice_Array& force, int first, int last) {
  const double half = Slice_Model.LoadDirDepth / 2.0;
  double m = 0.0;
  for (int j = first; j <= last; ++j) m += force[j] * (half - Slice_Model.SliceCenterDepth[j]);
  return m;
}

double Moment_Of(const Slice_Array& area, const Slice_Array& stress) {
  const double half = Slice_Model.LoadDirDepth / 2.0;
  const int N = Num_Slices();
  double m = 0.0;
  for (int j = 1; j <= N; ++j) m += area[j] * stress[j] * (half - Slice_Model.SliceCenterDepth[j]);
  return m;
}

}  // namespace

void Compute_Rebar_Force() {
  auto& st = Slice_State;
  st.RebarForce = Sum_Forces(Slice_Model.SliceBarArea, st.BarStress, st.RebarSliceForce, 1, Num_Slices());
}

void Compute_Casing_Force() {
  auto& st = Slice_State;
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
  const double phi =
      mc.MC_Curvature[Point_Index()][std::clamp(mc.i_MC_Thrust, 0, kMaxMCThrusts)];
  Compute_Slice_Strains(phi, c);
  const int comp = Section_Work.i_Composition;
  if (comp == 9) {
    Compute_Pipe_Stresses();
    st.CasingForce =
        Sum_Forces(Slice_Model.SliceCasingArea, st.CasingStress, st.CasingSliceForce, 1, Num_Slices());
    st.TotalAxialForce = st.CasingForce;
    return;
  }
  const bool concrete = comp == 1 || comp == 2 || comp == 3 || comp == 5 || comp == 6 || comp == 7 ||
                        comp == 10 || comp == 11;
  if (!concrete) {
    st.TotalAxialForce = 0.0;
    return;
  }
  // Every concrete composition has cover concrete and bars; the casing, the
  // steel core and its concrete fill come with some of them.
  const bool casing = comp == 6 || comp == 7;
  const bool core = comp == 2 || comp == 5 || comp == 7;
  const bool core_concrete = comp == 5 || comp == 7;
  Compute_Concrete_Stresses();
  Compute_Concrete_Force();
  double total = st.ConcreteForce;
  if (casing) {
    Compute_Pipe_Stresses();
    Compute_Casing_Force();
    total += st.CasingForce;
  }
  Compute_Rebar_Stresses();
  Compute_Rebar_Force();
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

void Find_Neutral_Axis(int k) {
  auto& st = Slice_State;
  auto& mc = MC_Work;
  const int kk = std::clamp(k, 0, kMaxMCThrusts);
  const double P = mc.MC_Thrusts[kk];
  const double D = Slice_Model.LoadDirDepth;
  const bool inches = Run_Options.IUNITS == 1;
  const double h = inches ? 1.0e-7 : 2.54e-9;
  const double tol = inches ? 1.0e-6 : 2.54e-8;

  // One evaluation at mid-depth: only the marks the laws raise count.
  st.NA_Trial = D / 2.0;
  Compute_Axial_Thrust_Force(D / 2.0);

  double c = st.NA_Previous;
  if (std::fabs(c) > D) {
    c = D / 2.0;
    st.NA_Previous = c;
  }
  double c_best = c, f_best = 0.0;
  for (int iter = 1;; ++iter) {
    st.NA_Trial = c;
    Compute_Axial_Thrust_Force(c);
    const double f = st.TotalAxialForce - P;
    Compute_Axial_Thrust_Force(c - h);
    const double f_minus = st.TotalAxialForce;
    Compute_Axial_Thrust_Force(c + h);
    const double f_plus = st.TotalAxialForce;
    if (iter == 1 || std::fabs(f_best) > std::fabs(f)) {
      c_best = c;
      f_best = f;
    }
    const double slope = (f_plus - f_minus) / (2.0 * h);
    const double dc = slope != 0.0 ? -f / slope : 1.0e-8;
    const double c_new = c + dc;
    st.NA_Trial = c_new;
    st.NA_Previous = c_new;
    if (iter == kMaxSearchIterations) {
      Out_File& r = Report_File();
      r.Write_Line("**** Runtime Error No. 16 ****");
      r.Blank_Lines(1);
      r.Write_Line("Location of neutral axis was not found within 1,000 iterations.");
      r.Write_Line("Convergence for location of neutral axis is not possible.");
      Record_Error_Code(Runtime_Error_Code(16), 216);
      if (Error_Set()) return;
    }
    if (std::fabs(dc) > tol) {
      c = c_new;
      continue;
    }
    if (std::fabs(f) > std::fabs(f_best)) {
      c = c_best;
      st.NA_Previous = c_best;
      continue;
    }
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
  st.ConcreteMoment = st.RebarMoment = st.CasingMoment = st.CoreMoment = st.CoreConcreteMoment = 0.0;

  const int comp = w.i_Composition;
  double sum = 0.0;
  if (comp == 9) {
    Compute_Steel_Pipe_Moment();
    sum = st.CasingMoment;
  } else {
    Compute_Concrete_Moment();
    Compute_Rebar_Moment();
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
  mc.MC_Top_Strain[i][kk] = comp == 9 ? phi * c : w.Conc_Init_Strain + phi * c;
  mc.MC_Bottom_Strain[i][kk] = phi * (c - Slice_Model.LoadDirDepth);
}

}  // namespace nelvo
