// Force and moment integration over the slice model, and the search for the
// neutral-axis depth at which the section carries the axial thrust of a curve.
#pragma once

#include <array>

#include "section/material_laws.h"
#include "tables/section_work.h"

namespace nelvo {

// Slice strains at depth c with the curvature of the current point
// (MC_Curvature(i_MC_Point, i_MC_Thrust)), the stresses and forces of the
// composition's materials, and TotalAxialForce. The concrete laws take the
// bottom-face strain at NA_Trial, which the search keeps at its iterate while
// it evaluates the neighbouring depths.
void Compute_Axial_Thrust_Force(double c);
void Compute_Rebar_Force();
void Compute_Casing_Force();

// The section force at trial neutral-axis depths, without the slice tables:
// Total(c) is the TotalAxialForce that Compute_Axial_Thrust_Force(c) would
// leave, to the last bit, and raises b_Steel_Yielded as that would; nothing
// else changes. Built from the slice model, which must then stay as it is;
// the curvature and the material constants are those of the point taken last
// (at construction or by Take_Point).
class Axial_Force_Evaluator {
 public:
  Axial_Force_Evaluator();
  void Take_Point();
  // Whether the point is evaluated without the slice tables.
  bool Shortcuts() const { return fast_; }
  double Total(double c) const;
  // Only the yield marks that Total(c) raises, for an evaluation whose force
  // is not used.
  void Raise_Marks(double c) const;
  // Total at c, c - h and c + h, each as if evaluated alone, in that order.
  void Totals(double c, double h, double& at_c, double& below, double& above) const;

 private:
  static constexpr int kLanes = 3;
  bool Fast_At(double c) const;
  double Cover_Concrete(double c) const;
  void Cover_Concrete(const double (&c)[kLanes], double (&total)[kLanes]) const;
  // The forces of slices 1..n, the slices that carry any, in slice order; returns n.
  int Cover_Concrete_Forces(double c, bool cracked, Slice_Array& forces) const;
  double Bars(double c) const;
  void Bars(const double (&c)[kLanes], double (&total)[kLanes]) const;
  double Casing(double c) const;
  double Core(double c) const;
  double Core_Concrete(double c) const;

  // False when a shortcut's premise fails (strains not falling with depth,
  // constants or areas not finite, a composition without concrete): the full
  // evaluation then runs.
  bool model_ok_ = false;
  bool fast_ = false;
  int comp_ = 0, n_ = 1;
  bool casing_ = false, core_ = false, core_concrete_ = false;
  double phi_ = 0.0;
  double depth_ = 0.0, conc_init_ = 0.0, eps_crack_ = 0.0;
  int cover_law_ = 0;
  bool precracked_ = false;
  laws::Concrete_Law concrete_{};
  int steel_law_ = 0;
  double es_ = 0.0, fy_ = 0.0, steel_init_ = 0.0, fy9_ = 0.0;
  bool any_bars_ = false;
  // Slices with bar area; the others add nothing to the bar force.
  std::array<int, kMaxSlices> bar_slices_{};
  int num_bar_slices_ = 0;
};

// Neutral-axis depth of point i_MC_Point of curve k at which the section force
// equals MC_Thrusts(k); stored in MC_NA_Depth(i_MC_Point, k). Records runtime
// error 16 when no depth is found within 1000 iterations. The second form
// evaluates with `force`, built for the slice model as it stands.
void Find_Neutral_Axis(int k);
void Find_Neutral_Axis(int k, Axial_Force_Evaluator& force);
// Moment, EI and the edge strains of point i_MC_Point of curve k from the
// forces of the last evaluation.
void Compute_Section_Moment(int k);

// Moments about mid-depth of each material from the last evaluation.
void Compute_Concrete_Moment();
void Compute_Rebar_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();
void Compute_Core_Moment();
void Compute_Concrete_Core_Moment();

}  // namespace nelvo
