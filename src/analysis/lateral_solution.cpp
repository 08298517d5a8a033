// The lateral solution procedure shared by the load-case loop and the analysis
// drivers, and the parameter presets of each of them.
#include "analysis/lateral_solution.h"

#include <cmath>

#include "analysis/fd_pass.h"
#include "analysis/lrfd_loads.h"
#include "analysis/nodal_ei.h"
#include "analysis/nodal_loads.h"
#include "analysis/node_forces.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "section/section_at_depth.h"
#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil/soil_codes.h"
#include "tables/depth_terms.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/lrfd_results.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Initial soil modulus of a node at or below the ground surface, the same
// number in both unit systems; nodes above the ground start with none.
constexpr double kInitialSoilModulus = 50000.0;

void Set_Up_Nodes(const Lateral_Solution_Params& p) {
  auto& nodes = Pile_Nodes;
  auto& sol = Pile_Solution;
  const int n = sol.i_Number_of_Nodes;
  const double h = p.pile_length / Run_Options.NumberPileIncrements;
  sol.PileIncrement = h;
  const double cos_batter = std::cos(Ground_Geometry.BatterAngle);
  for (int i = 1; i <= n; ++i) {
    nodes.XNode[i] = (i - 1) * h;
    nodes.XNodeVertical[i] = nodes.XNode[i] * cos_batter;
  }
  // The tip lies at the pile length exactly (its vertical depth is kept), so
  // that the tip node's load and properties are those of the tip.
  if (nodes.XNode[n] != p.pile_length) nodes.XNode[n] = p.pile_length;
  for (int i = 1; i <= n; ++i) {
    if (p.recompute_dist_loads) nodes.WNode[i] = fn_Dist_Load_at_Node(nodes.XNode[i], Run_State.i_DistLoad_Set);
    Set_Section_Properties_At_Depth(nodes.XNode[i]);
    nodes.EINode[i] = Section_At_Depth.EIAtDepth;
    if (p.reset_elastic_ei) nodes.EINodeElastic[i] = Section_At_Depth.EIAtDepth;
  }
  Assign_Nodes_To_Sections(n);
  Assign_Nodes_To_Layers(n);
  // Every solution of an LRFD run averages the distributed loads of each load
  // type over the new grid; only the main loop factors them into WNode.
  if (Run_Options.b_UseLRFD != 0) Compute_LRFD_Distributed_Loads();

  bool moved = false;
  for (int profile : {p.soil_move_profile_a, p.soil_move_profile_b}) {
    if (profile < 0 || profile > kMaxSoilMoveProfiles) continue;
    if (Soil_Movements.i_SoilMove_NPts[profile] > 1) {
      Set_Soil_Movement_At_Nodes(n, profile);
      moved = true;
    }
  }
  // The p-y models always subtract the soil movement: none must be left over
  // from an earlier case or run.
  if (!moved) nodes.YSoilNode.fill(0.0);
  if (!p.progress_line.empty()) Message_File().Write_Line(p.progress_line);
  nodes.YNode.fill(0.0);
  if (p.lrfd_combination > 0) {
    nodes.WNode.fill(0.0);
    for (int i = 1; i <= n; ++i) nodes.WNode[i] = fn_LRFD_Load_at_Node(i, p.lrfd_combination);
  }
}

// Initial moduli, then the rock models that start from zero deflection: once
// for every layer of those models that holds nodes, without rock bookkeeping
// (the dispatch passes keep it). False after an error.
bool Initial_Soil_Moduli(const Lateral_Solution_Params& p) {
  auto& nodes = Pile_Nodes;
  auto& sol = Pile_Solution;
  const double ground = Soil_Layers.GroundSurfaceDepth;
  for (int i = 1; i <= sol.i_Number_of_Nodes; ++i)
    nodes.EsNode[i] = nodes.XNodeVertical[i] < ground ? 0.0 : kInitialSoilModulus;
  const int layers = Soil_Layers.i_Number_of_Layers;
  for (int L = 1; L <= layers && L <= kMaxLayerSlots; ++L) {
    if (nodes.i_TopNodeInLayer[L] == 0) continue;
    const bool vuggy = Layer_Code_Is(L, "Vuggy LS");
    const bool massive = p.mass_rock_in_first_pass && Layer_Code_Is(L, "MassRock");
    if (!vuggy && !massive) continue;
    sol.i_FirstNodeOfLayer = nodes.i_TopNodeInLayer[L];
    sol.i_LastNodeOfLayer = nodes.i_BottomNodeInLayer[L];
    if (vuggy)
      Compute_PY_Vuggy_Limestone(L);
    else
      Compute_PY_Massive_Rock(L);
    if (Error_Set()) return false;
  }
  return true;
}

void Set_Head_Condition(int k, int lrfd_combination) {
  auto& sol = Pile_Solution;
  const auto& lc = Load_Cases;
  sol.TipShear = 0.0;
  if (lrfd_combination > 0 && lrfd_combination <= kMaxLRFDCombos) {
    const auto& f = LRFD_Factored;
    sol.i_Type_BC = 1;
    sol.AxialLoad = f.LRFD_Factored_Axial[lrfd_combination];
    sol.BC_Shear = f.LRFD_Factored_Shear[lrfd_combination];
    sol.BC_Moment = f.LRFD_Factored_Moment[lrfd_combination];
    return;
  }
  sol.i_Type_BC = lc.i_LC_Type[k];
  sol.AxialLoad = lc.LC_Axial[k];
  const double v1 = lc.LC_Value1[k];
  const double v2 = lc.LC_Value2[k];
  switch (sol.i_Type_BC) {
    case 1: sol.BC_Shear = v1; sol.BC_Moment = v2; break;
    case 2: sol.BC_Shear = v1; sol.BC_Slope = v2; break;
    case 3: sol.BC_Shear = v1; sol.BC_RotStiffness = v2; break;
    case 4: sol.BC_Deflection = v1; sol.BC_Moment = v2; break;
    case 5: sol.BC_Deflection = v1; sol.BC_Slope = v2; break;
    default: break;
  }
}

bool Stiffness_Follows_Tables() {
  return Run_Options.i_Analysis_Type >= i_Full_Analysis && Run_Options.IterationsLimit >= 1;
}

}  // namespace

void Update_EI_For_Axial_Load(Nodal_EI_Memo& memo) {
  // The tables are in kips in US runs.
  const double p = Run_Options.IUNITS == i_Units_USCS ? Pile_Solution.AxialLoad / 1000.0 : Pile_Solution.AxialLoad;
  const int count = Thrust_List.i_Num_Thrusts < kMaxThrusts ? Thrust_List.i_Num_Thrusts : kMaxThrusts;
  const int t = Choose_Thrust_Curve(Thrust_List.Thrust_List.data(), count, p);
  Update_Nodal_EI(t, p, memo);
}

Lateral_Result Solve_Lateral_Response(const Lateral_Solution_Params& p) {
  const Depth_Terms_Scope depth_terms;
  auto& sol = Pile_Solution;
  Lateral_Result result;
  Set_Up_Nodes(p);
  if (!Initial_Soil_Moduli(p)) return result;
  if (p.initial_py == Initial_PY_Pass::Before_Head_Condition) Compute_PY_Curves_For_Layers(1);
  Set_Head_Condition(p.load_case, p.lrfd_combination);
  Nodal_EI_Memo ei_memo;
  if (Stiffness_Follows_Tables()) {
    Update_EI_For_Axial_Load(ei_memo);
    if (Error_Set()) return result;
  }
  // Not tested here: an error of the first p-y pass stops the run after the
  // first finite-difference pass.
  if (p.initial_py == Initial_PY_Pass::After_First_EI) Compute_PY_Curves_For_Layers(1);

  const int limit = Run_Options.IterationsLimit;
  for (int it = 1; it <= limit; ++it) {
    result.iterations = it;
    Clear_Node_Force_Maxima();
    Solve_FD_Pass(it);
    if (Error_Set()) return result;
    const double y_top = Pile_Nodes.YNode[1];
    if (p.nan_test && (std::isnan(y_top) || std::isnan(sol.dYmax))) {
      result.outcome = Lateral_Outcome::Not_A_Number;
      return result;
    }
    sol.dYmax_Min = it == 1 ? sol.dYmax : Min_Or_NaN(sol.dYmax_Min, sol.dYmax);
    if (p.observer != nullptr) p.observer->After_Pass(it);

    const double tolerance = Run_Options.ConvergenceTolerance;
    const double change = std::fabs(sol.dYmax);
    if (tolerance >= change && it > 5) {
      result.outcome = Lateral_Outcome::Converged;
      return result;
    }
    if (tolerance < change && it > p.excess_deflection_start &&
        std::fabs(y_top) >= Run_Options.MaxDeflectionLimit) {
      result.outcome = Lateral_Outcome::Excess_Deflection;
      return result;
    }
    Dispatch_PY_Generators();
    if (Error_Set()) return result;
    if (Stiffness_Follows_Tables()) {
      Update_EI_For_Axial_Load(ei_memo);
      if (Error_Set()) return result;
    }
  }
  result.outcome = Lateral_Outcome::Iteration_Limit;
  result.iterations = limit;
  return result;
}

void Write_Not_A_Number_Listing(int iteration) {
  const auto& nodes = Pile_Nodes;
  Out_File& m = Message_File();
  for (int i = 1; i <= Pile_Solution.i_Number_of_Nodes; ++i) {
    if (std::isnan(nodes.YNode[i]))
      Line(m).A("Iteration ").I(iteration, 0).A(", computed deflection Y is not-a-number at node ").I(i, 0).end();
    if (std::isnan(nodes.EsNode[i]))
      Line(m).A("Iteration ").I(iteration, 0).A(", computed soil modulus Es is not-a-number at node ").I(i, 0).end();
    if (std::isnan(nodes.EINode[i]))
      Line(m).A("Iteration ").I(iteration, 0).A(", computed EI is not-a-number at node ").I(i, 0).end();
  }
}

namespace {
// The movement profile load case k uses: the one profile under "ONE", the
// case's own under "ALL".
void Use_Case_Soil_Movement(Lateral_Solution_Params& p, int k) {
  if (Run_Options.b_SoilMoveOne != 0) p.soil_move_profile_a = 0;
  if (Run_Options.b_SoilMoveAll != 0) p.soil_move_profile_b = k;
}
}  // namespace

Lateral_Solution_Params Main_Loop_Params(int k) {
  Lateral_Solution_Params p;
  p.pile_length = Pile_Sections.PileLength;
  p.load_case = k;
  p.recompute_dist_loads = Run_Options.b_UseLRFD == 0;
  if (Run_Options.b_UseLRFD != 0) p.lrfd_combination = k;
  p.reset_elastic_ei = true;
  Use_Case_Soil_Movement(p, k);
  p.mass_rock_in_first_pass = true;
  p.initial_py = Initial_PY_Pass::After_First_EI;
  p.nan_test = true;
  p.excess_deflection_start = 10;
  p.progress_line = "Computing lateral response of pile for load number " + Fmt_I(k, 0);
  return p;
}

Lateral_Solution_Params Length_Study_Params(int k, double trial_length) {
  Lateral_Solution_Params p;
  p.pile_length = trial_length;
  p.load_case = k;
  p.recompute_dist_loads = Run_Options.b_UseLRFD == 0;
  Use_Case_Soil_Movement(p, k);  // the study solves the case's own loading
  p.initial_py = Initial_PY_Pass::Before_Head_Condition;
  p.nan_test = false;
  return p;
}

namespace {
Lateral_Solution_Params Driver_Params(int step) {
  Lateral_Solution_Params p;
  p.pile_length = Pile_Sections.PileLength;
  p.load_case = step;
  // Every step sets its own load term from the distributed-load set the driver
  // chooses, never one left over from the last load case.
  p.recompute_dist_loads = Run_Options.b_UseLRFD == 0;
  // The one movement profile, and only in a run that asks for soil movements.
  if (Soil_Movement_Used()) p.soil_move_profile_a = 0;
  return p;
}
}  // namespace

Lateral_Solution_Params Pushover_Params(int step) { return Driver_Params(step); }

Lateral_Solution_Params Head_Stiffness_Params(int step) {
  Lateral_Solution_Params p = Driver_Params(step);
  p.excess_deflection_start = 5;
  return p;
}

Lateral_Solution_Params Buckling_Params(int step) {
  Lateral_Solution_Params p = Driver_Params(step);
  p.initial_py = Initial_PY_Pass::Before_Head_Condition;
  p.nan_test = false;
  return p;
}

}  // namespace nelvo
