// Material laws at their characteristic points against hand values: concrete
// parameters, the concrete parabola with its descending line, crushing and
// tension cut-off, the core concrete, bars, prestressing strands and bars, and
// the casing steel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section/materials.h"
#include "section_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kKsiToKpa = 6894.757291;

class Materials : public Section_Fixture {
 protected:
  // f'c = 4 ksi with bars, a trial state whose bottom-face strain is the
  // prestress strain only, and the given slice strains (the rest 0).
  void Concrete_With_Strains(const std::vector<double>& strains) {
    Concrete(4.0);
    Set_Concrete_Law_Params(2);
    Slice_State.NA_Trial = 0.0;
    Slice_Model.LoadDirDepth = 0.0;
    for (size_t i = 0; i < strains.size(); ++i) Slice_State.SliceStrain[i + 1] = strains[i];
  }
};

TEST_F(Materials, ConcreteParametersFromTheStrength) {
  Concrete(4.0);
  Set_Concrete_Law_Params(2);
  const auto& w = Section_Work;
  EXPECT_NEAR(w.EcConcrete, 3604.997, 5e-4);
  EXPECT_NEAR(w.FrConcrete, -0.47434, 5e-6);
  EXPECT_NEAR(w.Eps0Concrete, 0.00188627, 5e-9);
  EXPECT_NEAR(w.EpsCrack, -0.00011537, 5e-9);

  Section_Work.i_Steel_Law = 5;  // prestressed concrete: lower tensile strength
  Set_Concrete_Law_Params(2);
  EXPECT_NEAR(w.FrConcrete, -0.25298, 5e-6);
  EXPECT_NEAR(w.EpsCrack, -0.0000606233, 5e-11);

  Set_Concrete_Law_Params(1);
  EXPECT_EQ(w.EcConcrete, 0.0);
}

TEST_F(Materials, ConcreteParametersInSiUnitsAreTheSameLaw) {
  Run_Options.IUNITS = 2;
  Concrete(4.0 * kKsiToKpa);
  Set_Concrete_Law_Params(2);
  const auto& w = Section_Work;
  EXPECT_NEAR(w.EcConcrete / kKsiToKpa, 3604.997, 5e-4);
  EXPECT_NEAR(w.FrConcrete / kKsiToKpa, -0.47434, 5e-6);
  EXPECT_NEAR(w.Eps0Concrete, 0.00188627, 5e-9);
  EXPECT_NEAR(w.EpsCrack, -0.00011537, 5e-9);
  EXPECT_DOUBLE_EQ(w.SecFc, 4.0 * kKsiToKpa);
}

TEST_F(Materials, SliceStrainsAreLinearFromTheNeutralAxis) {
  Slice_Model.SliceCenterDepth[1] = 0.05;
  Slice_Model.SliceCenterDepth[100] = 9.95;
  Compute_Slice_Strains(1.0e-4, 5.0);
  EXPECT_NEAR(Slice_State.SliceStrain[1], 4.95e-4, 1e-18);    // compressed above the axis
  EXPECT_NEAR(Slice_State.SliceStrain[100], -4.95e-4, 1e-18); // stretched below it
}

TEST_F(Materials, ConcreteCurveAtItsCharacteristicStrains) {
  const double eps0 = 0.0018862708850127;
  Concrete_With_Strains({0.001, eps0, 0.003, 0.0038, 0.0045, -0.00005, -0.0002, -0.00005});
  Compute_Concrete_Stresses();
  const auto& s = Slice_State.ConcStress;
  EXPECT_NEAR(s[1], 3.11695, 5e-5);   // parabola
  EXPECT_NEAR(s[2], 4.0, 1e-9);       // peak f'c at eps0
  EXPECT_NEAR(s[3], 3.65082, 5e-5);   // descending line
  EXPECT_NEAR(s[4], 3.4, 1e-9);       // 0.85 f'c at crushing
  EXPECT_EQ(s[5], 0.001);             // crushed: residual stress
  EXPECT_NEAR(s[6], -0.209248, 5e-6); // tension below the tensile strength
  EXPECT_EQ(s[7], 0.0);               // would exceed the tensile strength: cracks
  EXPECT_EQ(s[8], 0.0);               // every slice after the crack carries nothing
  EXPECT_EQ(s[9], 0.0);
  EXPECT_NE(Slice_State.b_Concrete_Cracked, 0);
}

TEST_F(Materials, PrecrackedCurveCarriesNoTension) {
  Concrete_With_Strains({0.001, -0.00005});
  MC_Work.b_Precracked = -1;
  Compute_Concrete_Stresses();
  EXPECT_NEAR(Slice_State.ConcStress[1], 3.11695, 5e-5);
  EXPECT_EQ(Slice_State.ConcStress[2], 0.0);
  EXPECT_NE(Slice_State.b_Concrete_Cracked, 0);
}

TEST_F(Materials, BottomStrainBeyondCrackingSilencesAllTension) {
  Concrete_With_Strains({0.001, -0.00001});
  Section_Work.Conc_Init_Strain = 0.0002;
  Slice_Model.LoadDirDepth = 10.0;
  Slice_State.NA_Trial = 0.0;
  MC_Work.MC_Curvature[1][1] = 1.0e-4;  // bottom face at -0.001 + 0.0002
  Slice_State.b_Concrete_Cracked = 0;
  Compute_Concrete_Stresses();
  EXPECT_EQ(Slice_State.ConcStress[2], 0.0);
  EXPECT_NE(Slice_State.b_Concrete_Cracked, 0);
  EXPECT_NEAR(MC_Work.MC_Bottom_Strain[1][1], -0.0008, 1e-15);

  // A bottom face in compression clears the mark again.
  MC_Work.MC_Curvature[1][1] = -1.0e-5;
  Compute_Concrete_Stresses();
  EXPECT_EQ(Slice_State.b_Concrete_Cracked, 0);
  EXPECT_LT(Slice_State.ConcStress[2], 0.0);
}

TEST_F(Materials, CoreConcreteFollowsTheParabolaAndNeverPullsUnderCompression) {
  Concrete_With_Strains({0.001, 0.003, 0.0038, 0.0045, -0.00005});
  Section_Work.i_Core_Concrete_Law = 2;
  Compute_Core_Concrete_Stresses();
  const auto& s = Slice_State.CoreConcStress;
  EXPECT_NEAR(s[1], 3.11695, 5e-5);
  EXPECT_NEAR(s[2], 2.60552, 5e-5);
  EXPECT_EQ(s[3], 0.0);  // past 2 eps0 the parabola would turn negative
  EXPECT_EQ(s[4], 0.001);
  EXPECT_NEAR(s[5], -0.209248, 5e-6);

  // Without core concrete the stresses are left alone.
  Slice_State.CoreConcStress[1] = 9.0;
  Section_Work.i_Core_Concrete_Law = 1;
  Compute_Core_Concrete_Stresses();
  EXPECT_EQ(Slice_State.CoreConcStress[1], 9.0);
}

TEST_F(Materials, ReinforcingBarsAreElasticPerfectlyPlastic) {
  Concrete(4.0);
  Slice_State.SliceStrain[1] = 0.001;
  Slice_State.SliceStrain[2] = 0.003;
  Slice_State.SliceStrain[3] = -0.003;
  Section_Work.i_Num_Bars = 0;  // no bars: the mark is not raised
  Compute_Rebar_Stresses();
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[1], 29.0);
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[2], 60.0);
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[3], -60.0);
  EXPECT_EQ(Slice_State.b_Steel_Yielded, 0);
  Section_Work.i_Num_Bars = 4;
  Section_Work.Steel_Init_Strain = -0.01;  // not used by reinforcing bars
  Compute_Rebar_Stresses();
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[1], 29.0);
  EXPECT_NE(Slice_State.b_Steel_Yielded, 0);
}

struct Strand_Case {
  int law;
  double eps;
  double stress;  // ksi
};

TEST_F(Materials, PrestressingSteelLaws) {
  const Strand_Case cases[] = {
      {4, 0.0076, 216.6},      {4, 0.01, 238.888889},   {4, -0.01, -238.888889}, {4, 0.005, 142.5},
      {5, 0.0086, 245.1},      {5, 0.01, 256.666667},   {5, -0.0086, -245.1},    {6, 0.01, 271.206897},
      {6, 0.008, 228.0},       {7, 0.005, 145.0},       {7, 0.006, 145.0},       {7, -0.004, -116.0},
      {8, 0.0055, 159.5},      {8, 0.006, 160.0},       {9, 0.01, 157.0},        {9, 0.005, 145.0},
      {3, 0.01, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(fn_Prestress_Steel_Stress(c.law, c.eps, 157.0), c.stress, 1e-6) << c.law << " " << c.eps;
  Run_Options.IUNITS = 2;
  EXPECT_NEAR(fn_Prestress_Steel_Stress(5, 0.01, 0.0), 256.666667 * kKsiToKpa, 1e-2);
}

TEST_F(Materials, StrandStressesIncludeTheInitialStrain) {
  auto& w = Section_Work;
  w.i_Steel_Law = 5;
  w.Steel_Init_Strain = -0.006;
  Slice_State.SliceStrain[1] = 0.006;
  Slice_State.SliceStrain[2] = 0.0;
  Compute_Rebar_Stresses();
  EXPECT_EQ(Slice_State.BarStress[1], 0.0);
  EXPECT_NEAR(Slice_State.BarStress[2], -171.0, 1e-9);
  EXPECT_EQ(Slice_State.b_Steel_Yielded, 0);  // strands raise no mark

  // Deformed bars take their yield stress from the size of strand 1.
  w.i_Steel_Law = 9;
  w.Steel_Init_Strain = 0.0;
  Slice_State.SliceStrain[1] = 0.01;
  Pile_Sections.Section[1].i_Strand_Sizes[1] = 0;
  Compute_Rebar_Stresses();
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[1], 157.0);
  Pile_Sections.Section[1].i_Strand_Sizes[1] = 3;
  Compute_Rebar_Stresses();
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[1], 150.0);
  Pile_Sections.Section[1].i_Strand_Sizes[1] = 4;
  Compute_Rebar_Stresses();
  EXPECT_DOUBLE_EQ(Slice_State.BarStress[1], 160.0);
}

TEST_F(Materials, CasingAndCoreSteelYield) {
  auto& w = Section_Work;
  w.CasingE = 29000.0;
  w.CasingFy = 36.0;
  w.CoreE = 29000.0;
  w.CoreFy = 50.0;
  w.CoreThick = 0.5;
  Slice_Model.CoreTopSlice = 2;
  Slice_Model.CoreBotSlice = 3;
  Slice_State.SliceStrain[1] = 0.001;
  Slice_State.SliceStrain[2] = -0.0015;
  Slice_State.SliceStrain[3] = 0.002;
  Slice_State.CoreStress[1] = 7.0;
  Compute_Pipe_Stresses();
  EXPECT_DOUBLE_EQ(Slice_State.CasingStress[1], 29.0);
  EXPECT_DOUBLE_EQ(Slice_State.CasingStress[2], -36.0);
  EXPECT_DOUBLE_EQ(Slice_State.CasingStress[3], 36.0);
  EXPECT_NE(Slice_State.b_Steel_Yielded, 0);
  Slice_State.b_Steel_Yielded = 0;
  Compute_Core_Stresses();
  EXPECT_EQ(Slice_State.CoreStress[1], 7.0);  // outside the core's slices
  EXPECT_DOUBLE_EQ(Slice_State.CoreStress[2], -43.5);
  EXPECT_DOUBLE_EQ(Slice_State.CoreStress[3], 50.0);
  EXPECT_NE(Slice_State.b_Steel_Yielded, 0);
}

}  // namespace
}  // namespace nelvo::test
