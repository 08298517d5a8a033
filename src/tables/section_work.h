// Section_Work: the description of the pile section being analysed, rebuilt by
// the section analysis for every section. A field that a section type does not
// set keeps the previous section's value. Working units: kips, inches and ksi
// in US runs; kN, metres and kPa in SI runs, unless a field says otherwise.
// Compression is positive. Arrays are indexed from 1.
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
};
extern Section_Work_Table Section_Work;

}  // namespace nelvo
