// Conversion of the input to computation units: the example runs in both unit
// systems through LGO, and every converted table against hand conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lgo.h"
#include "input/convert_units.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/soil_layers.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

constexpr double kTol = 1e-12;

using Examples = Run_Dir;

// The example drilled shaft: 50 ft section, soft clay 0 to 15 ft with 50 pcf and
// 500 psf at its top, sand below.
TEST_F(Examples, UsRunIsConvertedToInchesAndPounds) {
  // Stages after the conversion may not be built yet (internal error 999).
  const int status = Run(Fixture_Text("../../examples/drilled_shaft_us.nelvo"));
  ASSERT_TRUE(status == 0 || status == 999) << Messages();
  EXPECT_EQ(Run_Options.b_Units_Converted, -1);
  EXPECT_NEAR(Pile_Sections.PileLength, 600.0, kTol);              // 50 ft
  EXPECT_NEAR(Pile_Sections.Section[1].SectionLength, 600.0, kTol);
  EXPECT_NEAR(Section_Profile.Depth[2], 600.0, kTol);
  EXPECT_NEAR(Section_Profile.Width[1], 36.0, kTol);               // inches as read
  EXPECT_NEAR(Soil_Layers.XLayerBottom[1], 180.0, kTol);           // 15 ft
  EXPECT_NEAR(Soil_Layers.Soil_C[1], 500.0 / 144.0, kTol);         // psf to psi
  EXPECT_NEAR(Soil_Layers.Soil_Gamma[1], 50.0 / 1728.0, kTol);     // pcf to pci
  EXPECT_EQ(Pile_Sections.Section[1].i_Num_Bars, 12);
}

// The example steel pipe in SI units: nothing is scaled after reading, the
// millimetres having been converted by the reader.
TEST_F(Examples, SiRunKeepsItsValues) {
  const int status = Run(Fixture_Text("../../examples/steel_pipe_si.nelvo"));
  ASSERT_TRUE(status == 0 || status == 999) << Messages();
  EXPECT_EQ(Run_Options.b_Units_Converted, -1);
  EXPECT_NEAR(Pile_Sections.PileLength, 18.0, kTol);
  EXPECT_NEAR(Pile_Sections.Section[1].SectionDiameter, 0.61, kTol);
  EXPECT_NEAR(Pile_Sections.Section[1].CasingWallThickness, 0.0127, kTol);
  const double d = 0.61 - 2 * 0.0127;
  EXPECT_NEAR(Section_Profile.Inertia[1], 0.04908738521234052 * (std::pow(0.61, 4) - std::pow(d, 4)), 1e-15);
  EXPECT_NEAR(Soil_Layers.XLayerBottom[1], 4.5, kTol);
  EXPECT_NEAR(Soil_Layers.Soil_C[1], 24.0, kTol);
  EXPECT_NEAR(Soil_Layers.Soil_Gamma[1], 8.0, kTol);
}

class Conversion : public ::testing::Test {
 protected:
  void SetUp() override {
    Run_Options.IUNITS = 1;
    Run_Options.b_Units_Converted = 0;
    Soil_Layers_Table& s = Soil_Layers;
    s.i_Number_of_Layers = 2;
    s.i_SoilLayer_py_Type[1] = 1;   // SoftClay, 0 to 10 ft, c 500 psf, 60 pcf
    s.i_SoilLayer_py_Type[2] = 10;  // WeakRock, qu 1000 psi
    s.GroundSurfaceDepth = 0.0;
    s.XLayerTop[1] = 0.0;
    s.XLayerBottom[1] = 10.0;
    s.XLayerTop[2] = 10.0;
    s.XLayerBottom[2] = 30.0;
    s.Depth_Pts[2] = 10.0;
    s.Depth_Pts_Wt[2] = 10.0;
    s.Soil_C[1] = s.Soil_C[2] = 500.0;
    s.Soil_Gamma[1] = 60.0;
    s.Soil_C[3] = s.Soil_C[4] = 1000.0;
    s.HyLiq_Sr[5] = 288.0;
    s.UserPY_P[3][0] = 12.0;
    s.UserPY_P[3][1] = 100.0;   // p values are not converted
    Pile_Sections.i_Num_Sections = 2;
    Pile_Sections.PileLength = 50.0;
    Pile_Sections.Section[1].SectionLength = 30.0;
    Pile_Sections.Section[2].SectionTopDepth = 30.0;
    Pile_Sections.Section[2].SectionBottomDepth = 50.0;
    Pile_Sections.Section[2].SectionDiameter = 24.0;  // inches already
    Section_Profile.i_Num_Section_Points = 0;
    Section_Profile.Depth[4] = 50.0;
    Soil_Movements.SoilMove_Depth[3][0] = 5.0;
    Soil_Movements.SoilMove_Y[3][0] = 0.5;   // movements are not converted
    PY_Output_Depths.i_Num_PY_Output_Depths = 1;
    PY_Output_Depths.PYOut_Depth[1] = 2.5;
    PY_Output_Depths.PYOut_Depth[2] = 7.0;   // beyond the count
    PY_Modifiers.PYMod_Depth[80] = 1.0;
    LRFD_Data.LRFD_DL_Depth[2][7] = 8.0;
  }
};

TEST_F(Conversion, UsTablesByHand) {
  Convert_Input_Units_US();
  EXPECT_EQ(Run_Options.b_Units_Converted, -1);
  const Soil_Layers_Table& s = Soil_Layers;
  EXPECT_NEAR(s.XLayerBottom[1], 120.0, kTol);
  EXPECT_NEAR(s.XLayerBottom[2], 360.0, kTol);
  EXPECT_NEAR(s.Depth_Pts[2], 120.0, kTol);
  EXPECT_NEAR(s.Depth_Pts_Wt[2], 120.0, kTol);
  EXPECT_NEAR(s.Soil_C[1], 500.0 / 144.0, kTol);
  EXPECT_NEAR(s.Soil_Gamma[1], 60.0 / 1728.0, kTol);
  EXPECT_NEAR(s.Soil_C[3], 1000.0, kTol);  // rock strength stays in psi
  EXPECT_NEAR(s.Soil_C[4], 1000.0, kTol);
  EXPECT_NEAR(s.HyLiq_Sr[5], 2.0, kTol);
  EXPECT_NEAR(s.UserPY_P[3][0], 144.0, kTol);
  EXPECT_NEAR(s.UserPY_P[3][1], 100.0, kTol);
  EXPECT_NEAR(Pile_Sections.PileLength, 600.0, kTol);
  EXPECT_NEAR(Pile_Sections.Section[1].SectionLength, 360.0, kTol);
  EXPECT_NEAR(Pile_Sections.Section[2].SectionBottomDepth, 600.0, kTol);
  EXPECT_NEAR(Pile_Sections.Section[2].SectionDiameter, 24.0, kTol);
  EXPECT_EQ(Section_Profile.i_Num_Section_Points, 4);
  EXPECT_NEAR(Section_Profile.Depth[4], 600.0, kTol);
  EXPECT_NEAR(Soil_Movements.SoilMove_Depth[3][0], 60.0, kTol);
  EXPECT_NEAR(Soil_Movements.SoilMove_Y[3][0], 0.5, kTol);
  EXPECT_NEAR(PY_Output_Depths.PYOut_Depth[1], 30.0, kTol);
  EXPECT_NEAR(PY_Output_Depths.PYOut_Depth[2], 7.0, kTol);
  EXPECT_NEAR(PY_Modifiers.PYMod_Depth[80], 12.0, kTol);
  EXPECT_NEAR(LRFD_Data.LRFD_DL_Depth[2][7], 96.0, kTol);  // LRFD load depths: feet to inches

  // A second call in the same run changes nothing.
  Convert_Input_Units_US();
  EXPECT_NEAR(s.XLayerBottom[1], 120.0, kTol);
  EXPECT_NEAR(s.Soil_C[1], 500.0 / 144.0, kTol);
  EXPECT_NEAR(Pile_Sections.PileLength, 600.0, kTol);
}

TEST_F(Conversion, SiChangesNothing) {
  Run_Options.IUNITS = 2;
  Convert_Input_Units_US();  // not a US run: nothing
  Convert_Input_Units_SI();
  EXPECT_EQ(Run_Options.b_Units_Converted, -1);
  EXPECT_EQ(Soil_Layers.XLayerBottom[1], 10.0);
  EXPECT_EQ(Soil_Layers.Soil_C[1], 500.0);
  EXPECT_EQ(Pile_Sections.PileLength, 50.0);
  EXPECT_EQ(LRFD_Data.LRFD_DL_Depth[2][7], 8.0);
  Run_Options.IUNITS = 1;
}

}  // namespace
}  // namespace nelvo::test
