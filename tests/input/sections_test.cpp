// The auxiliary sections, the soil layers, the title, the progress lines of a
// whole file, and the example input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_test_support.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/run_options.h"
#include "tables/soil_layers.h"

namespace nelvo::test {
namespace {

using Sections = Input_Test;

const std::string kUS = "NELVOP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
const std::string kEnd = "LOADING\n1\n1 1 1.0 0.0 0.0 1\nEND\n";  // proves the lines before were all taken

std::string With_Options(const std::string& lines) { return "NELVOP9\nOPTIONS\n" + lines + "END OPTIONS\n"; }

TEST_F(Sections, TipShear) {
  ASSERT_EQ(Read(kUS + "TIP SHEAR\n0\n" + kEnd), 0);
  EXPECT_FALSE(Has_Block(Message_Lines(), {"Reading tip shear data"}));
  ASSERT_EQ(Read(kUS + "TIP SHEAR\n2\n1 0.0 0.0\n2 0.5 1000.0\n" + kEnd), 0);
  EXPECT_EQ(Tip_Shear_Curve.i_TipShear_NPts, 2);
  EXPECT_EQ(Tip_Shear_Curve.TipShear_Y[2], 0.5);
  EXPECT_EQ(Tip_Shear_Curve.TipShear_V[2], 1000.0);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading tip shear data"}));
}

// 10 and 4 degrees: 0.174533, 0.0698132 and their difference 0.10472 rad.
TEST_F(Sections, BatterAndSlopeInRadians) {
  ASSERT_EQ(Read(kUS + "PILE BATTER AND SLOPE\n10.0\n4\n" + kEnd), 0);
  EXPECT_NEAR(Ground_Geometry.SlopeAngle, 0.1745329252, 1e-10);
  EXPECT_NEAR(Ground_Geometry.BatterAngle, 0.0698131701, 1e-10);
  EXPECT_NEAR(Ground_Geometry.EffSlopeAngle, 0.1047197551, 1e-10);
}

// GROUPEFF and GROUP EFFECT FACTORS are one section.
TEST_F(Sections, GroupEffectFactorsUnderBothKeywords) {
  for (const char* keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
    Reset_Input_Tables();
    ASSERT_EQ(Read(With_Options("UsePYModifiers YES\n") + keyword + "\n2\n1 0.0 0.8 1.0\n2 10.0 0.6, 1.2\n" + kEnd), 0);
    EXPECT_EQ(PY_Modifiers.i_Num_PY_Modifiers, 2);
    EXPECT_EQ(PY_Modifiers.PYMod_Depth[2], 10.0);
    EXPECT_EQ(PY_Modifiers.PYMod_PMult[2], 0.6);
    EXPECT_EQ(PY_Modifiers.PYMod_YMult[2], 1.2);
    EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading p-y multiplier data"}));
  }
  // With the switch off only the count is read (and stored).
  Reset_Input_Tables();
  ASSERT_EQ(Read(With_Options("UsePYModifiers NO\n") + "GROUPEFF\n0\n" + kEnd), 0);
  EXPECT_EQ(PY_Modifiers.i_Num_PY_Modifiers, 0);
}

// SI movements are read in millimetres and kept in metres; in the per-case
// mode one profile is read for each load case already counted.
TEST_F(Sections, SoilMovementProfiles) {
  ASSERT_EQ(Read(With_Options("Units SI\nUseSoilMovement ONE\n") + "SOIL MOVEMENTS\n2\n1 0.0 25.0\n2 3.0 0.0\n" + kEnd),
            0);
  EXPECT_EQ(Soil_Movements.i_SoilMove_NPts[0], 2);
  EXPECT_DOUBLE_EQ(Soil_Movements.SoilMove_Y[1][0], 0.025);
  EXPECT_EQ(Soil_Movements.SoilMove_Depth[2][0], 3.0);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading soil movement data"}));

  Reset_Input_Tables();
  ASSERT_EQ(Read(With_Options("Units USCS\nUseSoilMovement ALL\n") +
                 "LOADING\n3\n1 1 1.0 0.0 0.0 1\n2 1 1.0 0.0 0.0 1\n3 1 1.0 0.0 0.0 1\n"
                 "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 5.0 0.0\n100\n" +
                 [] {
                   std::string s;
                   for (int i = 1; i <= 100; ++i) s += std::to_string(i) + " " + std::to_string(i) + ".0 0.5\n";
                   return s;
                 }() +
                 "2\n1 0.0 3.0\n2 5.0 0.0\nEND\n"),
            0);
  EXPECT_EQ(Soil_Movements.i_SoilMove_NPts[1], 2);
  EXPECT_EQ(Soil_Movements.i_SoilMove_NPts[2], 100);
  EXPECT_EQ(Soil_Movements.SoilMove_Depth[100][2], 100.0);
  EXPECT_EQ(Soil_Movements.SoilMove_Y[1][3], 3.0);  // inches are not scaled
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading multiple soil movement profile data"}));
}

// 10, 5, 5.0000005 and 20 keep 5, 10 and 20; 5 and 5.000002 are both kept.
TEST_F(Sections, PrintedPYDepthsSortedAndThinned) {
  PY_Output_Depths.PYOut_Y[3][2] = 7.0;
  PY_Output_Depths.i_PYOut_NY[2] = 3;
  ASSERT_EQ(Read(With_Options("PrintPYCurves YES\n") +
                 "DEPTHS OF PRINTED P-Y CURVES\n5\n1 10.0\n2 5.0\n3 5.0000005\n4 20.0\n5 5.000002\n" + kEnd),
            0);
  const PY_Output_Depths_Table& t = PY_Output_Depths;
  ASSERT_EQ(t.i_Num_PY_Output_Depths, 4);
  EXPECT_EQ(t.PYOut_Depth[1], 5.0);
  EXPECT_EQ(t.PYOut_Depth[2], 5.000002);
  EXPECT_EQ(t.PYOut_Depth[3], 10.0);
  EXPECT_EQ(t.PYOut_Depth[4], 20.0);
  EXPECT_EQ(t.PYOut_Y[3][2], 0.0);
  EXPECT_EQ(t.i_PYOut_NY[2], 0);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading p-y output depths and optional y-values data"}));

  // With the switch off nothing is read: a second section keeps the depths an
  // earlier one of the same input gave.
  ASSERT_EQ(Read(With_Options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n3\n1 8.0\n2 2.0\n3 8.0000001\n" +
                 "OPTIONS\nPrintPYCurves NO\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n" + kEnd),
            0);
  EXPECT_EQ(PY_Output_Depths.i_Num_PY_Output_Depths, 2);
  EXPECT_EQ(PY_Output_Depths.PYOut_Depth[1], 2.0);
  EXPECT_EQ(PY_Output_Depths.PYOut_Depth[2], 8.0);
}

// Method 0 or 1 reads three lines, method 2 five.
TEST_F(Sections, FoundationStiffness) {
  ASSERT_EQ(Read(kUS + "FOUNDATION STIFFNESS\n1\n101\n0\n" + kEnd), 0);
  EXPECT_EQ(Kmatrix_Control.i_KM_Method, 1);
  EXPECT_EQ(Kmatrix_Control.i_Num_KM_Points, 101);
  ASSERT_EQ(Read(kUS + "FOUNDATION STIFFNESS\n2\n20\n1\n0.5\n0.01\n" + kEnd), 0);
  EXPECT_EQ(Kmatrix_Control.i_KM_Distribution, 1);
  EXPECT_EQ(Kmatrix_Control.KM_Max_Deflection, 0.5);
  EXPECT_EQ(Kmatrix_Control.KM_Max_Rotation, 0.01);
}

// User displacements: 3 + 4 + 1 lines; logarithmic: 3 + 2 + 1 lines.
TEST_F(Sections, PushoverData) {
  ASSERT_EQ(Read(With_Options("ComputePushover YES\n") +
                 "PILE PUSHOVER ANALYSIS DATA\n2\n2\n4\n0.1\n0.2\n0.4\n0.8\n50000.0\n" + kEnd),
            0);
  const Pushover_Control_Table& p = Pushover_Control;
  EXPECT_EQ(p.i_PO_BC_Type, 2);
  EXPECT_EQ(p.i_Num_PO_Steps, 4);
  EXPECT_EQ(p.PO_User_Defl[4], 0.8);
  EXPECT_EQ(p.PO_Axial, 50000.0);
  ASSERT_EQ(Read(With_Options("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n5.0\n0.01\n0.0\n" + kEnd),
            0);
  EXPECT_EQ(p.PO_Defl_1, 5.0);
  EXPECT_EQ(p.PO_Defl_2, 0.01);
}

TEST_F(Sections, BucklingDataSevenLines) {
  ASSERT_EQ(Read(With_Options("ComputePileBuckling YES\n") +
                 "PILE BUCKLING ANALYSIS DATA\n1\n20\n1000.0\n0.0\n0.001\n0.0\n2000000.0\n" + kEnd),
            0);
  const Buckling_Control_Table& b = Buckling_Control;
  EXPECT_EQ(b.i_BK_Head_Cond, 1);
  EXPECT_EQ(b.i_Num_BK_Loads, 20);
  EXPECT_EQ(b.BK_Shear, 1000.0);
  EXPECT_EQ(b.BK_Slope, 0.001);
  EXPECT_EQ(b.BK_Max_Compression, 2000000.0);
}

// Lines per layer: "Frz Soil" one, "Liq Sand" three, "User p-y" with 3 and 4
// points ten; parameter reads take missing values from the next line and ignore
// extra ones; "MassRock" keeps the top GSI and rock type for the whole layer.
TEST_F(Sections, SoilLayersOfEveryShape) {
  ASSERT_EQ(Read(kUS +
                 "SOIL LAYERS\n6\n"
                 "1 0.0 10.0\n110.0 500.0\n0.02 extra 1 2\n112.0, 800.0, 0.01\n"
                 "18 10.0 12.0\n"
                 "8 12.0 15.0\n60.0\n61.0\n"
                 "17 15.0 20.0\n62.0 3\n0.0 0.0\n0.1 100.0\n0.5 300.0\n63.0 4\n0.0 0.0\n0.1 150.0\n"
                 "0.5 400.0\n1.0 450.0\n"
                 "13 20.0 30.0\n150.0 5000.0 12 0.25 50.0 2.0e6 0.0\n151.0 6000.0 14 0.3 60.0 3.0e6 1.0e6\n"
                 "10 30.0 40.0\n140.0 1000.0 50000.0 80.0 0.0005\n141.0 1100.0 60000.0 85.0 0.0001\n" +
                 kEnd),
            0);
  const Soil_Layers_Table& s = Soil_Layers;
  EXPECT_EQ(s.i_Number_of_Layers, 6);
  EXPECT_EQ(s.i_Num_Depth_Pts, 12);
  EXPECT_EQ(s.i_Num_Depth_Pts_Wt, 12);
  EXPECT_EQ(s.GroundSurfaceDepth, 0.0);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 1);
  // Soft clay
  EXPECT_EQ(s.i_SoilLayer_py_Type[1], 1);
  EXPECT_EQ(s.Soil_Gamma[1], 110.0);
  EXPECT_EQ(s.Soil_C[1], 500.0);
  EXPECT_EQ(s.Soil_Eps50[1], 0.02);
  EXPECT_EQ(s.Soil_C[2], 800.0);
  EXPECT_EQ(s.Soil_Eps50[2], 0.01);
  // Frozen soil reads nothing but holds its two profile points.
  EXPECT_EQ(s.XLayerTop[2], 10.0);
  EXPECT_EQ(s.Depth_Pts[3], 10.0);
  EXPECT_EQ(s.Depth_Pts[4], 12.0);
  // Liquefied sand: unit weights only.
  EXPECT_EQ(s.Soil_Gamma[5], 60.0);
  EXPECT_EQ(s.Soil_Gamma[6], 61.0);
  // User curves, with their depths in column 0.
  EXPECT_EQ(s.i_UserPY_NPts[7], 3);
  EXPECT_EQ(s.i_UserPY_NPts[8], 4);
  EXPECT_EQ(s.UserPY_P[7][0], 15.0);
  EXPECT_EQ(s.UserPY_P[8][0], 20.0);
  EXPECT_EQ(s.UserPY_Y[7][3], 0.5);
  EXPECT_EQ(s.UserPY_P[7][3], 300.0);
  EXPECT_EQ(s.UserPY_P[8][4], 450.0);
  EXPECT_EQ(s.Soil_Gamma[8], 63.0);
  // Massive rock.
  EXPECT_EQ(s.Rock_Qu[9], 5000.0);
  EXPECT_EQ(s.Rock_Qu[10], 6000.0);
  EXPECT_EQ(s.i_Rock_Type[9], 12);
  EXPECT_EQ(s.i_Rock_Type[10], 12);
  EXPECT_EQ(s.Rock_GSI[10], 50.0);
  EXPECT_EQ(s.Rock_Nu[10], 0.3);
  EXPECT_EQ(s.Rock_Ei[10], 3.0e6);
  EXPECT_EQ(s.Rock_Erm[10], 1.0e6);
  // Weak rock: qu in the cohesion column, Eir in the layer's k.
  EXPECT_EQ(s.Soil_C[11], 1000.0);
  EXPECT_EQ(s.Soil_K_Top[6], 50000.0);
  EXPECT_EQ(s.Soil_K_Bot[6], 60000.0);
  EXPECT_EQ(s.Soil_RQD[12], 85.0);
  EXPECT_EQ(s.Rock_Krm[11], 0.0005);
  EXPECT_EQ(s.Depth_Pts[12], 40.0);
  EXPECT_EQ(s.Depth_Pts_Wt[11], 30.0);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading soil layering data"}));
}

TEST_F(Sections, SoilModelsWithIntegerAndThreeValueReads) {
  ASSERT_EQ(Read(kUS +
                 "SOIL LAYERS\n5\n"
                 "12 -1.0 5.0\n120.0 1 15.0 0.0 0.0 0.0\n121.0 2 0.0 200.0 0.0 0.0\n"
                 "9 5.0 10.0\n115.0 12.0 300.0 0.0\n116.0 14.0 350.0 0.0\n"
                 "15 10.0 20.0\n118.0 400.0 30.0 0.005 500.0\n119.0 450.0 32.0 0.004 600.0\n"
                 "2 20.0 25.0\n105.0 600.0 0.01 0.25\n106.0 650.0 0.01 0.5\n"
                 "6 25.0 30.0\n125.0 36.0 90.0\n126.0 38.0 125.0\n" +
                 kEnd),
            0);
  const Soil_Layers_Table& s = Soil_Layers;
  EXPECT_EQ(s.GroundSurfaceDepth, -1.0);  // the first layer starts above the pile head
  EXPECT_EQ(s.i_Piedmont_Test_Type[1], 1);
  EXPECT_EQ(s.i_Piedmont_Test_Type[2], 2);
  EXPECT_EQ(s.Soil_SPT[1], 15.0);
  EXPECT_EQ(s.Soil_Qc[2], 200.0);
  EXPECT_EQ(s.Soil_SPT[4], 14.0);
  EXPECT_EQ(s.HyLiq_Sr[3], 300.0);
  EXPECT_EQ(s.Soil_Phi[5], 30.0);
  EXPECT_EQ(s.Soil_Eps50[6], 0.004);
  EXPECT_EQ(s.Soil_K_Bot[3], 600.0);
  EXPECT_EQ(s.Soil_J[8], 0.5);
  EXPECT_EQ(s.Soil_Phi[10], 38.0);
  EXPECT_EQ(s.Soil_K_Top[5], 90.0);
}

// A layer starts at the bottom of the layer above whatever top it gives: its
// top profile point, unit-weight point and user curve lie there, with the top
// as read kept for the echo, which closes the gap or overlap of the layer tops
// the same way. The runtime message file names each layer so moved.
TEST_F(Sections, LayerTopsJoinTheLayerAbove) {
  ASSERT_EQ(Read(kUS +
                 "SOIL LAYERS\n3\n"
                 "1 0.0 10.0\n110.0 500.0 0.02\n112.0 800.0 0.01\n"
                 "17 12.0 20.0\n62.0 2\n0.0 0.0\n0.1 100.0\n63.0 2\n0.0 0.0\n0.1 150.0\n"
                 "18 18.5 25.0\n" +
                 kEnd),
            0);
  const Soil_Layers_Table& s = Soil_Layers;
  EXPECT_EQ(s.XLayerTop[2], 12.0);
  EXPECT_EQ(s.Depth_Pts[3], 10.0);
  EXPECT_EQ(s.Depth_Pts_Wt[3], 10.0);
  EXPECT_EQ(s.UserPY_P[3][0], 10.0);
  EXPECT_EQ(s.UserPY_P[4][0], 20.0);
  EXPECT_EQ(s.XLayerTop[3], 18.5);
  EXPECT_EQ(s.Depth_Pts[5], 20.0);
  EXPECT_EQ(s.Depth_Pts[6], 25.0);
  const auto messages = Message_Lines();
  EXPECT_TRUE(Has_Block(messages, {"Soil layer 2 starts at the bottom of the layer above, 10.000 ft, not at its top "
                                   "depth as read, 12.000 ft"}));
  EXPECT_TRUE(Has_Block(messages, {"Soil layer 3 starts at the bottom of the layer above, 20.000 ft, not at its top "
                                   "depth as read, 18.500 ft"}));
}

// The first layer may start above the pile head only when it ends below it. A
// layer from 0 to 0 does not start above the pile head, but it has no
// thickness: input error 36, not 61.
TEST_F(Sections, TopLayerDepthRange) {
  const std::string params = "50.0 500.0 0.02\n50.0 500.0 0.02\n";
  EXPECT_EQ(Read(kUS + "SOIL LAYERS\n1\n1 -2.0 0.5\n" + params + kEnd), 0);
  EXPECT_EQ(Read(kUS + "SOIL LAYERS\n1\n1 0.0 0.0\n" + params + kEnd), 136);
  EXPECT_EQ(Read(kUS + "SOIL LAYERS\n1\n1 -2.0 0.0\n" + params + kEnd), 161);
}

// A short TITLE takes the following lines, keyword lines included, as its text.
TEST_F(Sections, TitleTakesFiveWholeLines) {
  ASSERT_EQ(Read("NELVOP9\nTITLE\n  Pile A, 1.5 m\nsecond\nLOADING\n1\n1 1 1.0 0.0 0.0 1\nEND\n"), 0);
  EXPECT_EQ(Title_Lines[1], Pad256("  Pile A, 1.5 m"));
  EXPECT_EQ(Title_Lines[3], Pad256("LOADING"));
  EXPECT_EQ(Title_Lines[5], Pad256("1 1 1.0 0.0 0.0 1"));
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 0);
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Reading title data"}));
}

// Nothing after "END" is read; a file whose second line is END fills nothing.
TEST_F(Sections, NothingAfterEnd) {
  constexpr char kText[] = "NELVOP9\nEND\nLOADING\n\x01\x02 garbage\0 \xff\n";
  ASSERT_EQ(Read(std::string(kText, sizeof kText - 1)), 0);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 0);
  EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Input of data begun", ""}));
}

// Sections in any order and repeated: each occurrence overwrites what it sets,
// and every section writes its progress line.
TEST_F(Sections, ProgressLinesOfAWholeFile) {
  ASSERT_EQ(Read("NELVOP9\nTITLE\na\nb\nc\nd\ne\n"
                 "OPTIONS\nUnits USCS\nUsePYModifiers YES\nUseTipShear YES\nUseSoilMovement ONE\nPrintPYCurves YES\n"
                 "ComputePushover YES\nComputePileBuckling YES\nEND OPTIONS\n"
                 "LOADING\n1\n1 1 1.0 0.0 0.0 1\n"
                 "SOIL LAYERS\n1\n6 0.0 50.0\n60.0 35.0 60.0\n60.0 35.0 60.0\n"
                 "TIP SHEAR\n2\n1 0.0 0.0\n2 1.0 10.0\n"
                 "PILE BATTER AND SLOPE\n0.0\n0.0\n"
                 "GROUPEFF\n2\n1 0.0 1.0 1.0\n2 10.0 1.0 1.0\n"
                 "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n"
                 "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n"
                 "FOUNDATION STIFFNESS\n0\n10\n0\n"
                 "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n1.0\n0.01\n0.0\n"
                 "PILE BUCKLING ANALYSIS DATA\n0\n10\n1.0\n0.0\n0.0\n0.0\n100000.0\n"
                 "LOADING\n2\n1 1 1.0 0.0 0.0 1\n2 1 2.0 0.0 0.0 1\n"
                 "END\n"),
            0);
  EXPECT_EQ(Message_Lines(),
            (std::vector<std::string>{"Input of data begun", "", "Reading title data", "Reading analysis options",
                                      "Reading pile head loading data", "Reading soil layering data",
                                      "Reading tip shear data", "Reading pile batter and ground slope angles",
                                      "Reading p-y multiplier data", "Reading soil movement data",
                                      "Reading p-y output depths and optional y-values data",
                                      "Reading pile head loading data"}));
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 2);
}

// The example input reads without error up to its SECTIONS, whose reader is
// tested with the pile sections.
TEST_F(Sections, ExampleInputReads) {
  std::string text = Read_File(std::filesystem::path(NELVO_EXAMPLES) / "drilled_shaft_us.nelvo");
  const size_t from = text.find("SECTIONS\n");
  const size_t to = text.find("SOIL LAYERS\n");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  text.erase(from, to - from);
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(Run_Options.IUNITS, 1);
  EXPECT_EQ(Run_Options.i_Analysis_Type, 3);
  EXPECT_EQ(Run_Options.b_CyclicLoading, 0);
  EXPECT_EQ(Soil_Layers.i_Number_of_Layers, 2);
  EXPECT_EQ(Soil_Layers.i_SoilLayer_py_Type[1], 1);
  EXPECT_EQ(Soil_Layers.i_SoilLayer_py_Type[2], 6);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 1);
  EXPECT_EQ(Load_Cases.i_LC_Type[1], 1);
  EXPECT_GT(Load_Cases.LC_Axial[1], 0.0);
}

}  // namespace
}  // namespace nelvo::test
