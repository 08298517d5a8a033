// The working data of the pile section analysis, shared by the slicing, the
// material laws, the force and moment integration and the moment-curvature
// computation:
//   Section_Work  the description of the pile section being analysed, rebuilt
//                 by the section driver for every section (a field that a
//                 section type does not set keeps the previous section's value);
//   Slice_Model   the cross-section cut into slices across the loading direction;
//   Slice_State   strains, stresses, forces and moments of the last evaluation;
//   MC_Work       the moment-curvature work tables of the curves being built,
//                 with the thrusts handed over by the driver.
// Working units: kips, inches and ksi in US runs; kN, metres and kPa in SI
// runs, unless a field says otherwise. Depths are measured from the
// compression edge; strains, stresses and forces are positive in compression.
// Arrays are indexed from 1 (SliceY from 0). Flags are -1 true, 0 false.
#pragma once

#include <array>
#include <string>

#include "tables/pile_sections.h"

namespace nelvo {

struct Section_Work_Table {
  int i_Num_Slices = 100;
  int i_Max_Curve_Points = 150;
  double pi = 3.141592653589793;
  int i_Section_Kind = 0;
  int i_Composition = 0;          // 1 to 11: the model the slicing builds
  int i_Steel_Law = 0;            // 1 pipe, 2 bars, 4 to 9 strand types 0 to 5
  int i_Cover_Concrete_Law = 2;
  int i_Core_Concrete_Law = 1;
  int b_Prestress_Reported = 0;
  int i_Section_Units = 1;        // 1 US, 2 SI
  double SecStation = 0.0;
  double SecAngle = 0.0;
  double SecDepth = 0.0;          // depth in the loading direction (diameter, width)
  double SecWidth = 0.0;          // width across the loading direction
  double SecFc = 0.0;
  double SecFy = 0.0;             // bars: yield stress; strands: fpu
  double SecEs = 0.0;
  double SecCover = 0.0;
  double SecBarArea1 = 0.0;       // one bar of a circular arrangement
  double SecAggregateSize = 0.0;
  int i_Num_Bars = 0;
  int b_Bars_In_Circle = 0;
  Bar_Array BarDiam{};
  Bar_Array BarArea{};
  Bar_Array BarX{};
  Bar_Array BarY{};
  double CasingE = 0.0, CasingFy = 0.0, CasingThick = 0.0;
  int i_Num_Inner = 0;
  Bar_Array InnerX{};
  Bar_Array InnerY{};
  double InnerDiam = 0.0;
  double CoreThick = 0.0, CoreE = 0.0, CoreFy = 0.0;
  int b_Core_Filled = 0;
  int i_Num_Outline_Pts = 0;
  Bar_Array OutlineX{};
  Bar_Array OutlineY{};
  double PipeArea = 0.0, PipeRadius = 0.0;
  double PipeFy = 0.0, PipeE = 0.0;  // input units (psi or kPa)
  double Pn_Axial = 0.0;             // nominal axial compression capacity
  double Nt_Tension = 0.0;           // nominal axial tensile capacity (negative)
  double P_Cracking = 0.0;           // tensile cracking load (negative)
  double FrConcrete = 0.0, EcConcrete = 0.0, Eps0Concrete = 0.0, EpsCrack = 0.0;
  double AcNet = 0.0;
  double PrestressInit = 0.0, PrestressLoss = 0.0;
  // Unit labels of the section reports, 8 characters each.
  std::string SecLblLen = std::string(8, ' ');
  std::string SecLblStress = std::string(8, ' ');
  std::string SecLblForce = std::string(8, ' ');
  std::string SecLblArea = std::string(8, ' ');
  std::string SecLblInertia = std::string(8, ' ');
  double AsTotal = 0.0;
  double AsPrestress = 0.0;
  double Conc_Init_Strain = 0.0;
  double Steel_Init_Strain = 0.0;

  bool operator==(const Section_Work_Table&) const = default;
};
extern Section_Work_Table Section_Work;

inline constexpr int kMaxSlices = 100;       // slices across the section
inline constexpr int kMaxMCPoints = 150;     // points of one moment-curvature curve
inline constexpr int kMaxMCThrusts = 100;    // curves (axial thrusts) of one section
inline constexpr int kMaxClipPoints = 2 * kMaxBars + 2;  // a polygon clipped at one level

using Slice_Array = std::array<double, kMaxSlices + 1>;  // 1..100

// The slice model, built by Initialize_EI_Vars at the start of a section's
// curves; all the section's thrusts use it. The section frame has x across and y
// along the loading direction, origin at the centre; the compression face is at
// the largest y. Slice i lies between SliceY[i-1] above and SliceY[i] below.
struct Slice_Model_Table {
  std::array<std::array<double, 3>, 3> RotMatrix{};  // [row][column], 1..2
  Bar_Array TOutlineX{}, TOutlineY{};  // outline vertices turned by the loading angle
  Bar_Array TBarX{}, TBarY{};          // bar and strand centres turned
  Bar_Array TInnerX{}, TInnerY{};      // core centres turned
  double LoadDirDepth = 0.0;           // depth D in the loading direction
  double LoadDirWidth = 0.0;           // width across the loading direction
  double SecYMin = 0.0, SecYMax = 0.0; // y extents of a rectangle or polygon outline
  double SliceThick = 0.0;             // |D| / N
  std::array<double, kMaxSlices + 1> SliceY{};  // boundaries 0..N, from the top down
  Slice_Array SliceCenterDepth{};      // below the compression face
  Slice_Array SliceConcArea{};         // net section concrete
  Slice_Array SliceBarArea{};          // bars or strands
  Slice_Array SliceCasingArea{};       // casing or steel pipe wall
  Slice_Array SliceCoreArea{};         // steel core wall
  Slice_Array SliceCoreConcArea{};     // concrete inside the core
  int CoreTopSlice = 1, CoreBotSlice = 1;  // slices touched by the last core sliced
};
extern Slice_Model_Table Slice_Model;

// Strains and stresses of the slices, and the material forces and moments, as
// the last evaluation at a trial neutral-axis depth left them.
struct Slice_State_Table {
  Slice_Array SliceStrain{};
  Slice_Array ConcStress{};       // section concrete
  Slice_Array CoreConcStress{};   // concrete inside the core
  Slice_Array BarStress{};        // bars or strands
  Slice_Array CoreStress{};       // steel core wall
  Slice_Array CasingStress{};     // casing or pipe wall
  // Raised by the material laws (the section concrete law also lowers the
  // cracking mark: it reflects the current bottom-face strain); cleared by the
  // moment-curvature computation when a curve starts.
  int b_Concrete_Cracked = 0;
  int b_Steel_Yielded = 0;
  // Forces of the last evaluation; CasingForce holds the casing or the pipe wall.
  double ConcreteForce = 0.0, RebarForce = 0.0, CasingForce = 0.0, CoreForce = 0.0,
         CoreConcreteForce = 0.0;
  double TotalAxialForce = 0.0;
  // Moments about mid-depth; CasingMoment holds the casing or the pipe wall.
  double ConcreteMoment = 0.0, RebarMoment = 0.0, CasingMoment = 0.0, CoreMoment = 0.0,
         CoreConcreteMoment = 0.0;
  double NA_Trial = 0.0;     // depth handed to the force integration
  double NA_Previous = 0.0;  // depth at which the next search starts
  Slice_Array ConcreteSliceForce{}, RebarSliceForce{}, CasingSliceForce{}, CoreSliceForce{},
      CoreConcreteSliceForce{};
};
extern Slice_State_Table Slice_State;

// A work table indexed [point i 1..150][curve k 1..100], as MC_xxx(i, k).
template <typename T>
using MC_Table = std::array<std::array<T, kMaxMCThrusts + 1>, kMaxMCPoints + 1>;

// The moment-curvature work tables of the section being analysed and the
// thrusts the driver hands over. Only points 1..MC_Num_Points[k] of the current
// section are meaningful.
struct MC_Work_Table {
  // Hand-over from the section driver: the thrusts (ascending, kips or kN).
  std::array<double, kMaxMCThrusts + 1> MC_Thrusts{};
  int i_Num_MC_Thrusts = 0;
  int i_MC_Mode = 1;
  // Point and curve being computed.
  int i_MC_Point = 1;
  int i_MC_Thrust = 1;
  MC_Table<double> MC_Curvature{};
  MC_Table<double> MC_NA_Depth{};       // neutral-axis depth below the compression edge
  MC_Table<double> MC_Moment{};
  MC_Table<double> MC_EI{};
  MC_Table<double> MC_Top_Strain{};     // compression edge, prestress strain included
  MC_Table<double> MC_Bottom_Strain{};  // opposite edge
  MC_Table<double> MC_Max_Conc_Stress{};
  MC_Table<double> MC_Max_Steel_Stress{};
  MC_Table<double> MC_Max_Casing_Stress{};
  MC_Table<double> MC_Max_Core_Stress{};
  MC_Table<double> MC_Min_Bar_Strain{};
  MC_Table<char> MC_Flag_C{};   // 'C' or ' '
  MC_Table<char> MC_Flag_YZ{};  // 'Y', 'Z' or ' '
  MC_Table<char> MC_Flag_T{};   // 'T' or ' '
  // Per curve k.
  std::array<int, kMaxMCThrusts + 1> MC_Num_Points{};
  std::array<double, kMaxMCThrusts + 1> MC_Mn{};
  std::array<double, kMaxMCThrusts + 1> MC_Strain_At_Mn{};
  // Valid for the curve being computed.
  int b_MC_Stop = 0;
  int b_Precracked = 0;  // the curve starts cracked; read by the concrete law
};
extern MC_Work_Table MC_Work;

}  // namespace nelvo
