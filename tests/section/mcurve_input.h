// Input files for whole runs of the moment-curvature computation: a SECTIONS
// body wrapped in options, and either the thrusts of a bending-properties-only
// run or one soft-clay layer with one load case per thrust.
#pragma once

#include <string>
#include <vector>

#include "report_io/format.h"

namespace nelvo::test {

struct MC_Input {
  std::string units = "USCS";
  bool ei_only = true;
  bool narrow = false;
  std::string sections;         // the lines after the SECTIONS keyword
  std::vector<double> thrusts;  // lb (US) or kN (SI)

  std::string Text() const {
    std::string t = "NELVOP9\nTITLE\nmoment-curvature test\n\n\n\n\nOPTIONS\nUnits " + units +
                    "\nComputeEIOnly " + (ei_only ? "YES" : "NO") + "\nPrintNarrowReport " +
                    (narrow ? "YES" : "NO") + "\nEND OPTIONS\nSECTIONS\n" + sections;
    const int n = static_cast<int>(thrusts.size());
    if (ei_only) {
      t += "AXIAL THRUST LOADS\n" + Fmt_I(n, 0) + "\n";
      for (int k = 0; k < n; ++k) t += Fmt_I(k + 1, 0) + ", " + Fmt_F(thrusts[k], 0, 3) + "\n";
    } else {
      t += "SOIL LAYERS\n1\n1, 0.0, 200.0\n50.0, 500.0, 0.02\n50.0, 700.0, 0.02\nLOADING\n" + Fmt_I(n, 0) + "\n";
      for (int k = 0; k < n; ++k)
        t += Fmt_I(k + 1, 0) + ", 1, 2000.0, 0.0, " + Fmt_F(thrusts[k], 0, 3) + ", 1\n";
    }
    return t + "END\n";
  }
};

// 24 in deep (loading direction) by 12 in wide, 20 ft long; f'c 4000 psi,
// three bars of 1 sq. in. (60 ksi, 29000 ksi) at 2.5 in above the tension face.
// Its lines from the section number k onwards, for piles of several sections.
inline std::string Rectangle_Section(int k) {
  return Fmt_I(k, 0) +
         "\n0\n20.0\n0.0\n24.0\n12.0\n4000.0\n0.75\n"
         "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n29000000.0\n3\n"
         "1, 9, 1.128, 1.0, -4.0, -9.5\n2, 9, 1.128, 1.0, 0.0, -9.5\n3, 9, 1.128, 1.0, 4.0, -9.5\n";
}

// A pile of that one section.
inline const std::string kRectangleUS = "1\n" + Rectangle_Section(1);

// The same section in SI units (mm, kPa; 1 psi = 6.894757293168 kPa).
inline const char* kRectangleSI =
    "1\n1\n0\n6.096\n0.0\n609.6\n304.8\n27579.029172672\n19.05\n"
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n413685.43759008\n"
    "199947961.50187\n3\n"
    "1, 9, 28.6512, 645.16, -101.6, -241.3\n2, 9, 28.6512, 645.16, 0.0, -241.3\n"
    "3, 9, 28.6512, 645.16, 101.6, -241.3\n";

// A 30 in drilled shaft with 8 bars of 0.79 sq. in. in a circle, cover 3 in.
inline std::string Drilled_Shaft_Section(int k) {
  return Fmt_I(k, 0) +
         "\n1\n20.0\n0.0\n30.0\n4000.0\n0.75\n"
         "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n8\n1\n1.0\n0.79\n3.0\n0.0\n";
}

// A steel pipe of 24 in, wall 0.5 in, 36 ksi, 29000 ksi, 40 ft long.
inline const char* kPipeUS = "1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";

}  // namespace nelvo::test
