// The node grid of the lateral solution: per-node arrays and maps (Pile_Nodes),
// the scalars of the solution being computed (Pile_Solution), the record of one
// node's internal forces with the running maxima of a sweep (Node_Forces_Now),
// and the flag of the pile-head stiffness analysis.
//
// Node 1 is the pile head, node n = NumberPileIncrements + 1 (at most 501) the
// tip. The finite-difference scheme also uses two imaginary nodes above the head
// (0 and -1) and one below the tip (n + 1): every per-node array accepts indices
// -1 .. kNodeRoom, so YNode[0], YNode[-1] and YNode[n + 1] are ordinary entries
// and a look-up two nodes past any real node stays inside the array.
//
// Units: inches and pounds in US runs, metres and kilonewtons in SI runs;
// slopes in radians.
#pragma once

#include <array>
#include <cstddef>

namespace nelvo {

inline constexpr int kNodeRoom = 507;       // highest node index with storage
inline constexpr int kMaxLayerSlots = 80;   // room of the per-layer node maps
inline constexpr int kMaxSectionSlots = 20;

// A per-node array indexed from -1 to kNodeRoom (storage offset 2).
template <typename T>
struct Node_Array {
  static constexpr int kFirst = -1;
  static constexpr int kOffset = 2;
  std::array<T, kNodeRoom + kOffset + 1> v{};
  T& operator[](int i) { return v[static_cast<std::size_t>(i + kOffset)]; }
  const T& operator[](int i) const { return v[static_cast<std::size_t>(i + kOffset)]; }
  void fill(const T& x) { v.fill(x); }
};

struct Pile_Nodes_Table {
  Node_Array<double> XNode{};          // depth along the pile below the head
  Node_Array<double> XNodeVertical{};  // XNode * cos(BatterAngle)
  // Lateral deflection. YNode[0] and YNode[-1] are the imaginary nodes above the
  // head (y(0), y(-1)); YNode[n + 1] = 2 y(n) - y(n - 1) after every pass.
  Node_Array<double> YNode{};
  Node_Array<double> EsNode{};         // secant soil modulus (force / length^2)
  Node_Array<double> EINode{};         // bending stiffness used by the solver
  Node_Array<double> WNode{};          // lateral load per unit length at the node
  Node_Array<double> MomentNode{};     // kip-in in US runs right after Update_Nodal_EI
  Node_Array<double> ShearNode{};
  Node_Array<double> SlopeNode{};
  Node_Array<double> MomentCapNode{};  // nodes of elastic-plastic sections
  Node_Array<double> ShearCapNode{};
  Node_Array<double> EINodeElastic{};  // uncracked (first table point) or elastic EI
  Node_Array<double> YSoilNode{};      // lateral soil movement at the node

  // Node-to-section map and the node range of every section (1..20).
  Node_Array<int> i_SectionOfNode{};
  std::array<int, kMaxSectionSlots + 1> i_TopNodeInSection{};
  std::array<int, kMaxSectionSlots + 1> i_BottomNodeInSection{};

  // First and last node of every soil layer (0 when the layer holds no node),
  // filled by Assign_Nodes_To_Layers.
  std::array<int, kMaxLayerSlots + 1> i_TopNodeInLayer{};
  std::array<int, kMaxLayerSlots + 1> i_BottomNodeInLayer{};
};
extern Pile_Nodes_Table Pile_Nodes;

struct Pile_Solution_Table {
  double AxialLoad = 0.0;       // axial thrust Q, compression positive (lb, kN)
  double PileIncrement = 0.0;   // h
  int i_Number_of_Nodes = 0;    // n
  // Pile-head condition: 1 shear and moment, 2 shear and slope, 3 shear and
  // rotational stiffness, 4 deflection and moment, 5 deflection and slope.
  int i_Type_BC = 0;
  double BC_Deflection = 0.0;
  double BC_Shear = 0.0;        // types 4, 5 receive the computed head shear
  double BC_Moment = 0.0;       // types 2, 3, 5 receive the computed head moment
  double BC_Slope = 0.0;
  double BC_RotStiffness = 0.0; // moment per radian
  double TipShear = 0.0;        // from the tip-shear curve, signed like y(n)

  // Convergence measures of the last finite-difference pass.
  double dYmax = 0.0;
  int i_Node_dYmax = 0;
  double dYmax_Previous = 0.0;
  double Delta_dYmax = 0.0;
  double dYmax_Min = 0.0;       // smallest dYmax of the current case

  // Kept by the run between the section analysis and the load cases: the full
  // pile length (every case starts from it; the pile-length study changes
  // PileLength) and the p-y printing switch, given back for the first case only.
  double Full_PileLength = 0.0;
  int Saved_b_PrintPYCurves = 0;

  // Node range of the layer whose p-y model is called next.
  int i_FirstNodeOfLayer = 0;
  int i_LastNodeOfLayer = 0;

  // Equilibrium check: segment references, the last node's values, and the
  // largest imbalances with their nodes.
  double Eq_Moment_Ref = 0.0;   // M_a
  double Eq_Shear_Ref = 0.0;    // V_a
  double Eq_Slope_Ref = 0.0;    // S_a
  double Eq_Moment_Before = 0.0;  // M_b
  double Eq_Moment_Diff = 0.0;  // D of the last call
  double Eq_Slope = 0.0;        // S of the last call
  double Eq_Moment = 0.0;       // moment of the last node checked
  double Eq_Max_Moment_Imbalance = 0.0;
  int i_Eq_Max_Moment_Node = 0;
  double Eq_Max_Force_Imbalance = 0.0;
  int i_Eq_Max_Force_Node = 0;
};
extern Pile_Solution_Table Pile_Solution;

// One node's internal forces as Compute_Node_Forces leaves them, and the maxima
// of a sweep over the nodes (the callers clear the maxima before a sweep).
struct Node_Forces_Now_Table {
  double Current_Moment = 0.0;
  double Current_Shear = 0.0;
  double Current_Stress = 0.0;
  double Max_Moment = 0.0;        // signed, largest magnitude (kept by the caller)
  double Max_Stress = 0.0;        // kept by Compute_Node_Forces
  double Max_Shear = 0.0;         // signed, largest magnitude (kept by the caller)
  double Soil_Reaction = 0.0;     // p of the node last reported
  double Head_Slope = 0.0;        // slope at node 1
  double Current_Slope = 0.0;
  double Depth_Max_Moment = 0.0;  // XNode of the maximum moment
  double Depth_Max_Shear = 0.0;   // XNode of the maximum shear
};
extern Node_Forces_Now_Table Node_Forces_Now;

// Set while the pile-head stiffness analysis runs its steps (its base loads are
// KM_Base_Loads of the input controls).
struct KMatrix_Mode_Table {
  int b_KMatrix_Mode = 0;
};
extern KMatrix_Mode_Table KMatrix_Mode;

}  // namespace nelvo
