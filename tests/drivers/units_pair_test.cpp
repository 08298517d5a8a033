// The same pile in US and in SI units through all three analyses: every value
// of their plot records is the same physical quantity, and the SI report and
// plot labels are the SI ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "driver_inputs.h"

namespace nelvo::test {
namespace {

constexpr double kInch = 0.0254;                 // m
constexpr double kPound = 0.0044482216152605;    // kN
constexpr double kF = kPound, kL = kInch, kM = kPound * kInch;

// US sections and their SI conversion: stiffness steps of 1 in and 0.004 rad,
// fixed-head pushover from 0.1 to 0.5 in, buckling under 20 kip up to 4000 kip.
const char* kUSSections =
    "FOUNDATION STIFFNESS\n2\n3\n1\n1.0\n0.004\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n1\n3\n0.5\n0.1\n0.0\n"
    "PILE BUCKLING ANALYSIS DATA\n0\n4\n20000.0\n0.0\n0.0\n0.0\n4000000.0\n";
const char* kSISections =
    "FOUNDATION STIFFNESS\n2\n3\n1\n0.0254\n0.004\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n1\n3\n0.0127\n0.00254\n0.0\n"
    "PILE BUCKLING ANALYSIS DATA\n0\n4\n88.96443230521\n0.0\n0.0\n0.0\n17792.886461042002\n";

struct Record_Kind {
  std::string us_label, si_label;
  size_t width;                 // columns of the value fields
  std::vector<double> scale;    // SI value per US value, field by field
};

class Units_Pair : public Run_Dir {
 protected:
  std::vector<std::string> Run_Plot(const std::string& input) {
    EXPECT_EQ(Run(input), 0);
    return Plot_Lines();
  }
};

TEST_F(Units_Pair, SIRunGivesTheSamePhysicalResults) {
  const std::vector<std::string> options = {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"};
  const auto us = Run_Plot(Elastic_Input(options, kUSSections));
  const auto si = Run_Plot(Elastic_Input(options, kSISections, "drivers/elastic_pile_subgrade_si.nelvo"));
  const auto si_report = Report_Lines();

  const std::vector<Record_Kind> kinds = {
      {"  Line 15: V, M, K22, K23, K32, K33, ytop, theta", "  Line 15: V, M, K22, K23, K32, K33, ytop, theta", 120,
       {kF, kM, kF / kL, kF, kF, kM, kL, 1.0}},
      {"Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft",
       "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)", 104,
       {1.0, 1.0, kL, kM, kM, kF, kL, kL}},
      {"Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
       "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept", 104,
       {1.0, kF, 1.0 / kF, kL / kF}},
      {"Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
       "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)", 104, {kF, kL, kM, kF}},
  };
  for (const auto& kind : kinds) {
    const auto a = Records(us, kind.us_label);
    const auto b = Records(si, kind.si_label);
    ASSERT_FALSE(a.empty()) << kind.us_label;
    ASSERT_EQ(a.size(), b.size()) << kind.si_label;
    for (size_t r = 0; r < a.size(); ++r) {
      EXPECT_EQ(b[r].substr(kind.width), kind.si_label);
      const auto x = Fields(a[r], kind.width);
      const auto y = Fields(b[r], kind.width);
      ASSERT_EQ(x.size(), kind.scale.size());
      ASSERT_EQ(y.size(), kind.scale.size());
      for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(y[i], x[i] * kind.scale[i], 1e-6 * std::fabs(x[i] * kind.scale[i]) + 1e-12)
            << kind.si_label << " record " << r + 1 << " field " << i + 1;
    }
  }

  for (const std::string& line : {
           std::string("     meters       radians       kN          kN-m          kN/m        kN-m/m  "),
           std::string("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  "),
           std::string("     meters       radians       kN           kN-m        kN/rad      kN-m/rad "),
           std::string(" Number   Condition   meters       kN     kN-m (abs)  kN (abs)    meters     meters  "),
           std::string("   Number           kN           meters          kN-m            kN     "),
       })
    EXPECT_TRUE(Contains(si_report, line)) << line;
}

}  // namespace
}  // namespace nelvo::test
