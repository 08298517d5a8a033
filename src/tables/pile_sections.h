// Pile_Sections: the pile as a stack of up to 20 sections from the head down,
// filled by the SECTIONS reader, and Section_Profile, the two property points
// (top, bottom) of every section that give the pile properties at any depth.
// Values are in input units until the unit conversion runs (lengths in feet in
// US runs; SI dimensions are already metres), then in computation units.
// Every call starts with empty records; within a call a field that a section
// type does not read keeps its fresh value.
#pragma once

#include <array>

namespace nelvo {

inline constexpr int kMaxSections = 20;
inline constexpr int kMaxSectionPoints = 2 * kMaxSections;  // 40
inline constexpr int kMaxBars = 300;             // bars or strand positions per section
inline constexpr int kMaxStrandSizes = 150;      // per-strand size codes
inline constexpr int kMaxUserThrusts = 100;      // user bending tables per section
inline constexpr int kMaxUserPoints = 150;       // points per user bending table
inline constexpr int kMaxConcreteCurvePoints = 100;

// Section type codes as stored (input -3 is stored as 3, input -13 as 13).
inline constexpr int i_Sec_Rect_Concrete = 0;
inline constexpr int i_Sec_Drilled_Shaft = 1;
inline constexpr int i_Sec_Cased_Shaft = 2;
inline constexpr int i_Sec_Cased_Shaft_Core = 3;
inline constexpr int i_Sec_Steel_Pipe = 4;
inline constexpr int i_Sec_Round_Prestressed = 5;
inline constexpr int i_Sec_Round_Prestressed_Void = 6;
inline constexpr int i_Sec_Square_Prestressed = 7;
inline constexpr int i_Sec_Square_Prestressed_Void = 8;
inline constexpr int i_Sec_Octagonal_Prestressed = 9;
inline constexpr int i_Sec_Octagonal_Prestressed_Void = 10;
inline constexpr int i_Sec_Elastic = 11;
inline constexpr int i_Sec_Elastic_Plastic = 12;
inline constexpr int i_Sec_User_Bending = 13;
inline constexpr int i_Sec_Micropile = 14;

// Elastic shapes of types 11 and 12.
inline constexpr int i_Shape_Rectangular = 1;
inline constexpr int i_Shape_Circular = 2;
inline constexpr int i_Shape_Pipe = 3;
inline constexpr int i_Shape_H_Strong = 4;
inline constexpr int i_Shape_H_Weak = 5;
inline constexpr int i_Shape_Embedded_Pole = 6;

using Bar_Array = std::array<double, kMaxBars + 1>;            // 1..300
using User_Table = std::array<std::array<double, kMaxUserPoints + 1>, kMaxUserThrusts + 1>;

// One pile section. Units as read: US inches, square inches, in^4, psi, pounds,
// inch-pounds, section lengths in feet; SI metres (converted from millimetres
// by the reader), kPa, kN, kN-m. Flags are -1 true, 0 false.
struct Pile_Section {
  // Geometry and type (all types).
  double SectionLength = 0.0;
  int i_Section_Type = 0;
  double Shear_Capacity = 0.0;     // type 12: value at the section top
  double ShearCapBottom = 0.0;     // type 12 only
  int b_Shear_Capacity_Given = 0;  // Shear_Capacity > 0
  double SectionTopDepth = 0.0;    // types 0, 11, 12
  double SectionBottomDepth = 0.0;

  // Concrete and steel shapes (types 0 to 10, 13).
  double SectionWidth = 0.0;       // type 0: across the loading direction
  double SectionDepth = 0.0;       // type 0: in the loading direction
  double SectionDiameter = 0.0;    // diameter or width in the loading direction; drilled hole of a pole
  double CornerChamfer = 0.0;      // types 7, 8
  double VoidDiameter = 0.0;       // types 6, 8, 10
  double CasingWallThickness = 0.0;  // types 2, 3, 4 (casing or pipe)
  double CasingYieldStress = 0.0;
  double CasingModulus = 0.0;
  double CoreDiameter = 0.0;       // type 3
  double CoreWallThickness = 0.0;
  double CoreYieldStress = 0.0;
  double CoreModulus = 0.0;
  int b_FillCoreWithConcrete = 0;  // input 3 (filled) or -3 (void core)

  // Elastic sections (types 11, 12). Shapes 4 and 5 store one value as top and bottom.
  int i_Elastic_Shape = 0;
  double ElasticModulus = 0.0;
  double WidthTop = 0.0, WidthBottom = 0.0;   // width, diameter, flange width, pole diameter
  double DepthTop = 0.0, DepthBottom = 0.0;   // section depth, or pipe wall thickness
  double FlangeThickness = 0.0, WebThickness = 0.0;
  double AreaTop = 0.0, AreaBottom = 0.0;
  double InertiaTop = 0.0, InertiaBottom = 0.0;
  double MomentCapTop = 0.0, MomentCapBottom = 0.0;  // type 12
  int b_Tapered = 0;

  // User-defined bending tables (type 13), indexed [table 1..100][point 1..150].
  int b_User_MEI = 0;         // input 13: moment and EI given
  int b_User_MCurvature = 0;  // input -13: moment and curvature given
  int i_Num_User_Thrusts = 0;
  std::array<double, kMaxUserThrusts + 1> User_Thrust{};
  std::array<int, kMaxUserThrusts + 1> i_Num_User_Points{};
  User_Table User_Moment{};
  User_Table User_EI{};
  User_Table User_Curvature{};

  // Concrete (types 0 to 3, 5 to 10).
  double ConcreteStrength = 0.0;  // f'c
  double AggregateSize = 0.0;
  // Tensile-strength and stress-strain options are kept with the section; the
  // section analysis uses its own default tensile strength and laws.
  int b_Override_Tensile_Strength = 0;
  double ConcreteTensileStrength = 0.0;
  int b_Input_Concrete_Curve = 0;
  int i_Num_Concrete_Curve_Points = 0;
  std::array<double, kMaxConcreteCurvePoints + 1> Concrete_Curve_Value1{};  // first value of point i
  std::array<double, kMaxConcreteCurvePoints + 1> Concrete_Curve_Value2{};  // second value of point i

  // Reinforcing bars (types 0 to 3).
  double RebarYieldStress = 0.0;
  double RebarModulus = 0.0;
  int i_Num_Bars = 0;
  int b_Rebar_In_Circle = 0;
  int i_Num_Bundles = 0;       // circular cage: bundle positions
  int i_Bars_Per_Bundle = 0;   // circular cage: 1 to 3
  double BarDiameter = 0.0;    // circular cage: one bar
  double BarArea = 0.0;
  double CoverThickness = 0.0;
  double CageOffset = 0.0;     // shift of the cage centre along y
  std::array<int, kMaxBars + 1> i_Bar_Size{};

  // Per bar or strand i = 1..300 (a section has either bars or strands).
  Bar_Array Bar_Diameter{};
  Bar_Array Bar_Area{};
  Bar_Array Bar_X{};
  Bar_Array Bar_Y{};

  // Prestressing strands (types 5 to 10).
  int b_Autoposition_Strands = 0;
  int i_Strand_Type = 0;      // 0 PCI 250, 1 PCI 270, 2 PCI 300, 3/4 smooth bars, 5 deformed bars
  int i_Strand_Size = 0;      // size code of all auto-positioned strands
  int i_Num_Strands = 0;
  std::array<int, kMaxStrandSizes + 1> i_Strand_Sizes{};
  double PrestressForce = 0.0;
  double PrestressLoss = 0.0;  // fraction
  double StrandCover = 0.0;
  int i_Strand_Pattern = 0;    // 0 circle, 1 square extra in rows, 2 square extra on sides
  double StrandDiameter = 0.0; // auto-positioned: those of strand 1
  double StrandArea = 0.0;
  double StrandFpu = 0.0;      // ultimate strength of the strand type, psi in both unit systems
  double StrandModulus = 0.0;  // ksi in US runs, kPa in SI runs

  // Nominal axial compression capacity, stored by the section analysis
  // (pounds in US runs, kN in SI runs).
  double Axial_Capacity = 0.0;
};

struct Pile_Sections_Table {
  int i_Num_Sections = 0;
  std::array<Pile_Section, kMaxSections + 1> Section{};  // 1..20
  double PileLength = 0.0;  // sum of the section lengths
};
extern Pile_Sections_Table Pile_Sections;

// Two points per section: 2k-1 at the top and 2k at the bottom of section k,
// each with its depth below the pile head and the section's properties there.
struct Section_Profile_Table {
  int i_Num_Section_Points = 0;  // 2 x i_Num_Sections
  std::array<double, kMaxSectionPoints + 1> Depth{};
  std::array<double, kMaxSectionPoints + 1> Width{};      // pile width facing the soil
  std::array<double, kMaxSectionPoints + 1> SecondDim{};  // embedded pole: pole diameter
  std::array<double, kMaxSectionPoints + 1> Inertia{};
  std::array<double, kMaxSectionPoints + 1> Modulus{};
  std::array<double, kMaxSectionPoints + 1> Area{};
};
extern Section_Profile_Table Section_Profile;

}  // namespace nelvo
