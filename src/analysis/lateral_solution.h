// One lateral solution of the pile for one pile-head condition and one axial
// thrust: node set-up, initial soil moduli and rock pass, head condition,
// bending stiffness, and the iteration of finite-difference passes with new
// soil moduli and stiffnesses until the deflections converge. The main
// load-case loop and the analysis drivers (pile-length study, pushover,
// pile-head stiffness, buckling) all solve through it; what differs between
// them is a parameter, and the presets below hold each user's values.
#pragma once

#include <string>

#include "analysis/nodal_ei.h"

namespace nelvo {

// Where the first p-y pass (Compute_PY_Curves_For_Layers) comes, if at all.
enum class Initial_PY_Pass { None, Before_Head_Condition, After_First_EI };

// Called after every finite-difference pass that passed the not-a-number test,
// before the convergence tests (the main loop writes its iteration trace here).
class Iteration_Observer {
 public:
  virtual ~Iteration_Observer() = default;
  virtual void After_Pass(int iteration) = 0;
};

struct Lateral_Solution_Params {
  double pile_length = 0.0;
  // Entry of Load_Cases whose head condition and axial load are solved (the
  // drivers write their steps into the table first).
  int load_case = 1;
  // LRFD combination solved instead of a Load_Cases entry (0: none): shear and
  // moment at the head with the factored loads, and the factored distributed
  // loads at the nodes (main loop of an LRFD run).
  int lrfd_combination = 0;
  // WNode from the distributed-load profile i_DistLoad_Set; otherwise WNode
  // keeps what it holds.
  bool recompute_dist_loads = true;
  // EINodeElastic starts from the elastic stiffness (main loop only).
  bool reset_elastic_ei = false;
  // Soil-movement profiles applied in this order when they have more than one
  // point (-1: none); when none applies every node's movement is 0.
  int soil_move_profile_a = -1;
  int soil_move_profile_b = -1;
  // The initial rock pass calls "Vuggy LS" layers, and "MassRock" layers too.
  bool mass_rock_in_first_pass = false;
  Initial_PY_Pass initial_py = Initial_PY_Pass::None;
  bool nan_test = true;
  // Excessive deflection is tested only after this many passes.
  int excess_deflection_start = 10;
  // Runtime message line written during the set-up ("" for none).
  std::string progress_line;
  Iteration_Observer* observer = nullptr;
};

enum class Lateral_Outcome {
  Converged,
  Error,              // a called routine recorded an error (i_Error_Number > 0)
  Not_A_Number,       // y(1) or dYmax is not a number (nothing written yet)
  Excess_Deflection,  // |y(1)| reached MaxDeflectionLimit while not converged
  Iteration_Limit     // IterationsLimit passes without convergence
};

struct Lateral_Result {
  Lateral_Outcome outcome = Lateral_Outcome::Error;
  int iterations = 0;  // the pass that converged or failed
};

// Solves with the current tables. Writes nothing of its own except the progress
// line; each user reports its failures in its own words.
Lateral_Result Solve_Lateral_Response(const Lateral_Solution_Params& params);

// Thrust curve of the current AxialLoad in Thrust_List (kips in US runs) and
// the stiffness update with it, sharing the memo of the solution's passes.
void Update_EI_For_Axial_Load(Nodal_EI_Memo& memo);

// The parameters of each user.
Lateral_Solution_Params Main_Loop_Params(int k);
Lateral_Solution_Params Length_Study_Params(int k, double trial_length);
Lateral_Solution_Params Pushover_Params(int step);
Lateral_Solution_Params Head_Stiffness_Params(int step);
Lateral_Solution_Params Buckling_Params(int step);

// Runtime message lines naming every node whose deflection, soil modulus or
// stiffness is not a number after the given iteration.
void Write_Not_A_Number_Listing(int iteration);

}  // namespace nelvo
