// Values outside their range, each a one-line change of a valid input: the
// status, and for an error the block in the report and the runtime message file,
// the texts it names, and that the run stopped while reading (no analysis ran).
// Accepted values at the edges of the ranges run to a normal end without a
// not-a-number or an infinity in the report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/input_test_support.h"

namespace nelvo::test {
namespace {

struct Range_Case {
  std::string name;
  std::string file;  // "fixture:<name>" under tests/fixtures, or "example:<name>" under examples
  int line;          // the line (from 1) that `text` replaces
  std::string text;
  int status;                         // 0 or -warning, or 100 + the input error number
  std::vector<std::string> mentions;  // texts the error block names
  int separator = 1;                  // LGO's second argument: 2 writes decimal commas
};

void PrintTo(const Range_Case& c, std::ostream* os) { *os << c.name; }

const std::string kUS = "fixture:input/ranges_us.nelvo";
const std::string kSI = "fixture:input/ranges_si.nelvo";
const std::string kShaftUS = "example:drilled_shaft_us.nelvo";
// A full analysis with p-y modifiers and stiffness method 1; its GROUPEFF
// section comes last, so a case can end the file early.
const std::string kFullUS = "fixture:input/full_run_us.nelvo";
const std::string kPipeSI = "example:steel_pipe_si.nelvo";
const std::string kElasticUS = "example:drilled_shaft_elastic_us.nelvo";
// A square prestressed pile (type 7) with auto-positioned strands.
const std::string kPrestressedUS = "fixture:repeated_calls/all_profiles_prestressed_us.nelvo";
// Section 2 (type -13) is given by moment-curvature points, from line 70.
const std::string kCurvesUS = "fixture:repeated_calls/ei_only_us.nelvo";
// Soft clay without unit weight over sand over vuggy limestone, curves printed
// at the top of the sand and of the rock.
const std::string kCover = "fixture:input/weightless_cover_us.nelvo";
// Cemented silt from the ground surface, a curve printed there.
const std::string kSiltSurface = "fixture:input/silt_at_surface_us.nelvo";

std::string Base_Text(const std::string& file) {
  const std::string prefix = file.substr(0, file.find(':') + 1);
  const std::string name = file.substr(prefix.size());
  if (prefix == "example:") return Read_File(std::string(NELVO_EXAMPLES) + "/" + name);
  return Fixture_Text(name);
}

// The base text with its line `line` replaced; false when the base is shorter.
bool Replace_Line(const std::string& base, int line, const std::string& text, std::string& out) {
  std::istringstream in(base);
  std::string l;
  int n = 0;
  bool found = false;
  while (std::getline(in, l)) {
    ++n;
    if (n == line) {
      l = text;
      found = true;
    }
    out += l + "\n";
  }
  return found;
}

const std::vector<Range_Case>& Cases() {
  const std::string k36 = "**** Input Data Error No. 36 ****";
  const std::string lc_types =
      "1 (shear and moment), 2 (shear and slope), 3 (shear and rotational stiffness), 4 (deflection and moment) "
      "or 5 (deflection and slope)";
  static const std::vector<Range_Case> cases = {
      // Codes that select nothing, before any analysis.
      {"LoadCaseType7", kShaftUS, 65, "1, 7, 20000.0, 1200000.0, 100000.0, 1", 136,
       {"pile-head condition type of load case 1", "line 65", "is 7", lc_types}},
      {"LoadCaseType0", kUS, 109, "1, 0, 20000.0, 1200000.0, 100000.0, 1", 136, {"is 0", lc_types}},
      {"StiffnessMethod3", kUS, 111, "3", 136,
       {"stiffness matrix method", "line 111", "section FOUNDATION STIFFNESS", "is 3",
        "0 (loads of load case 1), 1 (displacements of load case 1) or 2 (input deflection and rotation)"}},
      {"StiffnessDeflectionZero", kUS, 114, "0.0", 136,
       {"maximum pile-head deflection", "line 114", "section FOUNDATION STIFFNESS", "other than 0"}},
      {"StiffnessRotationZero", kUS, 115, "0", 136, {"maximum pile-head rotation", "other than 0"}},
      {"PushoverHeadCondition3", kUS, 117, "3", 136,
       {"pushover head condition", "is 3", "0 (free head), 1 (fixed head) or 2 (both)"}},
      {"PushoverDistributionMinus1", kUS, 118, "-1", 136,
       {"pushover distribution", "is -1", "0 (logarithmic), 1 (arithmetic) or 2 (user-defined displacements)"}},
      {"BucklingHeadCondition3", kUS, 124, "3", 136,
       {"buckling head condition", "is 3",
        "0 (shear and moment), 1 (shear and slope) or 2 (shear and rotational stiffness)"}},
      {"OneBucklingLoad", kUS, 125, "1", 136, {"number of buckling axial loads", "is 1", "2 to 101"}},
      {"PiedmontTestType5", kUS, 79, "60.0, 5, 20.0, 0.0, 0.0, 0.0", 136,
       {"field test type of soil layer 12 (Piedmont)", "is 5", "1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT)"}},
      {"RockType72", kUS, 82, "60.0, 5000.0, 72, 0.25, 50.0, 200000.0, 0.0", 136,
       {"rock type of soil layer 13 (MassRock)", "is 72", "a rock type number from 1 to 71"}},
      // Negative counts.
      {"PYDepthCountMostNegative", kUS, 104, "-2147483648", 126,
       {"**** Input Data Error No. 26 ****", "number of p-y output depths", "is -2147483648",
        "a count cannot be negative"}},
      {"LoadCaseCountMinus1", kUS, 108, "-1", 126, {"number of load cases", "is -1"}},
      {"SoilLayerCountMinus1", kUS, 44, "-1", 126, {"number of soil layers", "is -1"}},
      {"StiffnessPointsMinus1", kUS, 112, "-1", 126, {"number of stiffness matrix points", "is -1"}},
      {"PushoverStepsMinus3", kUS, 119, "-3", 126, {"number of pushover points", "is -3"}},
      {"BucklingLoadsMinus2", kUS, 125, "-2", 126, {"number of buckling axial loads", "is -2"}},
      {"UserCurvePointsMinus1", kUS, 94, "60.0, -1", 126, {"number of points of a user p-y curve", "is -1"}},
      // Layers of zero thickness and user curves without an initial slope.
      {"LayerFromZeroToZero", kUS, 45, "1, 0.0, 0.0", 136, {"bottom depth of soil layer 1", "is 0"}},
      {"LayerEndingAtItsTop", kPipeSI, 49, "6, 4.5, 4.5", 136, {"bottom depth of soil layer 2", "is 4.5"}},
      {"LayerEndingAboveTheLayerAbove", kUS, 51, "3, 4.0, 9.0", 136,
       {"bottom depth of soil layer 3", "is 9", "below the bottom of the layer above"}},
      {"UserCurveOfOnePoint", kUS, 94, "60.0, 1", 136, {"number of points of the user p-y curve", "is 1", "2 to 49"}},
      {"UserCurveSecondPointAtZero", kUS, 96, "0.0, 100.0", 136,
       {"deflection y of point 2 of the user p-y curve", "line 96", "greater than 0"}},
      // Values whose models would give a not-a-number or an infinity.
      {"NegativeUnitWeight", kShaftUS, 58, "-50.0, 500.0, 0.02", 136,
       {"effective unit weight of soil layer 1 (SoftClay)", "line 58", "is -50", "0 or more"}},
      {"NegativeSubgradeModulus", kShaftUS, 62, "57.6, 34.0, -1.0e6", 136,
       {"subgrade modulus k of soil layer 2 (Sand)", "is -1000000", "0 or more"}},
      {"FrictionAngle320", kShaftUS, 61, "57.6, 320.0, 60.0", 136,
       {"friction angle of soil layer 2 (Sand)", "is 320", "at least 0 and less than 90 degrees"}},
      {"FrictionAngle90", kUS, 64, "57.6, 90.0, 100.0", 136, {"friction angle of soil layer 7 (API Sand)", "is 90"}},
      {"FrictionAngleNegative", kUS, 88, "60.0, 1000.0, -5.0, 0.0, 500.0", 136,
       {"friction angle of soil layer 15 (Cem Silt)", "is -5"}},
      {"NegativeEpsilon50", kUS, 46, "50.0, 500.0, -0.02", 136, {"epsilon-50 of soil layer 1 (SoftClay)"}},
      {"NegativeResidualStrength", kUS, 70, "55.0, 10.0, -300.0, 0.0", 136,
       {"residual shear strength of soil layer 9 (HyLiqSnd)", "is -300"}},
      {"NegativeBlowCount", kUS, 71, "55.0, -10.0, 300.0, 0.0", 136, {"SPT blow count of soil layer 9 (HyLiqSnd)"}},
      {"WeakRockModulusZero", kUS, 73, "60.0, 1000.0, 0.0, 50.0, 0.0005", 136,
       {"initial rock modulus Eir of soil layer 10 (WeakRock)", "greater than 0"}},
      {"VuggyStrengthZero", kUS, 76, "60.0, 0.0", 136,
       {"uniaxial compressive strength of soil layer 11 (Vuggy LS)", "greater than 0"}},
      {"MassiveRockUnitWeightZero", kUS, 82, "0.0, 5000.0, 1, 0.25, 50.0, 200000.0, 0.0", 136,
       {"effective unit weight of soil layer 13 (MassRock)", "greater than 0"}},
      {"MassiveRockStrengthZero", kUS, 83, "60.0, 0.0, 1, 0.25, 50.0, 200000.0, 0.0", 136,
       {"uniaxial compressive strength of soil layer 13 (MassRock)"}},
      {"GSI101", kUS, 83, "60.0, 5000.0, 1, 0.25, 101.0, 200000.0, 0.0", 136,
       {"geological strength index of soil layer 13 (MassRock)", "is 101", "0 to 100"}},
      {"YMultiplierZero", kUS, 133, "1, 0.0, 1.0, 0.0", 136,
       {"y-multiplier of p-y modifier point 1", "section GROUP EFFECT FACTORS", "is 0", "greater than 0"}},
      {"YMultiplierNegative", kFullUS, 73, "2, 10.0, 1.0, -1.0", 136,
       {"y-multiplier of p-y modifier point 2", "line 73", "is -1", "greater than 0"}},
      {"PMultiplierNegative", kUS, 133, "1, 0.0, -0.5, 1.0", 136,
       {"p-multiplier of p-y modifier point 1", "section GROUP EFFECT FACTORS", "is -.5", "0 or more"}},
      {"ModifierDepthAboveThePointBefore", kFullUS, 73, "2, -1.0, 1.0, 1.0", 136,
       {"depth of p-y modifier point 2", "line 73", "is -1", "at or below the depth of point 1, 0"}},
      // UsePYModifiers YES in a full analysis needs a table of 2 or more
      // points: with fewer, every multiplier would be 1 whatever was given.
      {"PYModifiersWithoutTable", kFullUS, 70, "END", 136,
       {"UsePYModifiers YES asks for p- and y-multipliers versus depth",
        "no section GROUPEFF (or GROUP EFFECT FACTORS) of 2 or more points follows the option",
        "the p-y modifier table holds 1 point.", "or set UsePYModifiers NO"}},
      {"PYModifiersOfOnePoint", kFullUS, 71, "1\n1, 0.0, 0.5, 1.0\nEND", 136,
       {"the p-y modifier table holds 1 point."}},
      {"PYModifiersOfNoPoint", kFullUS, 71, "0\nEND", 136, {"the p-y modifier table holds 0 points."}},
      // Stiffness method 1 divides by the pile-head deflection and rotation of
      // load case 1: caught where load case 1 fixes one of them at 0.
      {"StiffnessMethod1ImposedDeflectionZero", kFullUS, 65, "1, 4, 0.0, 1200000.0, 100000.0, 1", 136,
       {"pile-head deflection of load case 1 (section LOADING, condition type 4) is 0",
        "stiffness method 1 (section FOUNDATION STIFFNESS)", "must be other than 0", "choose stiffness method 0 or 2"}},
      {"StiffnessMethod1FixedHeadSlopeZero", kFullUS, 65, "1, 5, 0.5, 0.0, 100000.0, 1", 136,
       {"pile-head slope of load case 1 (section LOADING, condition type 5) is 0",
        "largest pile-head rotation"}},
      {"StiffnessMethod1ShearAndSlopeZero", kFullUS, 65, "1, 2, 20000.0, 0.0, 100000.0, 1", 136,
       {"pile-head slope of load case 1 (section LOADING, condition type 2) is 0"}},
      {"StiffnessMethod1NoHeadLoad", kFullUS, 65, "1, 1, 0.0, 0.0, 100000.0, 1", 136,
       {"pile-head shear and moment of load case 1 (section LOADING, condition type 1) are 0",
        "no distributed load or soil movement other than 0 acts on it",
        "deflection and rotation of load case 1 are 0"}},
      {"StiffnessMethod1NoHeadShear", kFullUS, 65, "1, 3, 0.0, 1.0e9, 100000.0, 1", 136,
       {"pile-head shear of load case 1 (section LOADING, condition type 3) is 0"}},
      {"NegativeElasticSubgrade", kUS, 91, "60.0, -500.0", 136, {"elastic subgrade modulus of soil layer 16"}},
      {"ConcreteBelowCrackingLimit", kShaftUS, 41, "56.24", 136,
       {"concrete compressive strength of section 1", "is 56.24", "56.25 psi or more"}},
      {"ConcreteBelowCrackingLimitSI", kSI, 19, "387.8", 136, {"is 387.8", "387.830098 kPa or more"}},
      {"ConcreteLimitWithDecimalComma", kUS, 29, "50.5", 136, {"is 50,5", "56,25 psi or more"}, 2},
      {"BarModulusWithDecimalComma", kUS, 36, "-2.5", 136, {"modulus of the reinforcing bars is -2,5"}, 2},
      // Vanishing and negative section values.
      {"ElasticAreaNegative", kElasticUS, 43, "-5.0", 136,
       {"Section 1: the area at the top is -5; it must be greater than 0.", "the analysis divides by this value"}},
      {"ElasticAreaTiny", kElasticUS, 43, "1e-320", 136,
       {"Value 1", "line 43", "section SECTIONS", "\"1e-320\"", "is not 0 and has a magnitude below 1.000000E-30",
        "other than 0 must have a magnitude of 1.000000E-30 or more"}},
      {"ElasticInertiaBottomZero", kElasticUS, 46, "0.0", 136, {"Section 1: the moment of inertia at the bottom is 0"}},
      {"ElasticModulusZero", kElasticUS, 40, "0", 136, {"Section 1: the elastic modulus is 0"}},
      {"ElasticDiameterBottomZero", kElasticUS, 42, "0.0", 136, {"Section 1: the diameter at the bottom is 0"}},
      {"PipeDiameterZeroSI", kPipeSI, 40, "0.0", 136, {"Section 1: the outside diameter is 0"}},
      {"PipeYieldStressNegativeSI", kPipeSI, 42, "-5.0", 136, {"Section 1: the yield stress of the pipe is -5"}},
      {"PipeWallTinySI", kPipeSI, 41, "-1.0e-31", 136, {"line 41", "\"-1.0e-31\"", "below 1.000000E-30"}},
      {"ShaftDiameterZero", kShaftUS, 40, "0.0", 136, {"Section 1: the diameter is 0; it must be greater than 0."}},
      {"AggregateSizeNegative", kShaftUS, 42, "-5.0", 136,
       {"Section 1: the maximum aggregate size is -5; it must be 0 (not given) or more."}},
      {"AggregateSizeTiny", kShaftUS, 42, "1e-320", 136, {"line 42", "\"1e-320\"", "below 1.000000E-30"}},
      {"AggregateSizeNegativeSI", kSI, 20, "-19.5", 136, {"the maximum aggregate size is -19,5"}, 2},
      {"BarAreaZero", kShaftUS, 52, "0.0", 136, {"Section 1: the bar area is 0; it must be greater than 0."}},
      {"BarAreaNegativeSI", kSI, 30, "-510.0", 136, {"Section 1: the bar area is -5.100000E-04"}},
      {"CoverZero", kShaftUS, 53, "0.0", 136, {"Section 1: the cover thickness is 0"}},
      {"BarYieldStressZero", kUS, 35, "0.0", 136, {"Section 1: the yield stress of the reinforcing bars is 0"}},
      {"ChamferNegative", kPrestressedUS, 41, "-5.0", 136,
       {"Section 1: the corner chamfer is -5; it must be 0 (no chamfer) or more."}},
      {"StrandCoverZero", kPrestressedUS, 56, "0.0", 136, {"Section 1: the cover over the strands is 0"}},
      {"BendingCurvatureZero", kCurvesUS, 71, "0.0", 136,
       {"Section 2: point 2 of bending table 1 gives a bending stiffness or curvature that is not greater than 0"}},
      {"BendingMomentNegative", kCurvesUS, 70, "-1000.0", 136, {"Section 2: point 2 of bending table 1"}},
      {"BendingMomentTiny", kCurvesUS, 72, "1e-320", 136, {"line 72", "\"1e-320\""}},
      {"LoadShearTiny", kShaftUS, 65, "1, 1, 1.0e-31, 1200000.0, 100000.0, 1", 136,
       {"Value 3", "line 65", "section LOADING", "\"1.0e-31\"", "below 1.000000E-30"}},
      {"TinyRealWithDecimalComma", kUS, 120, "-1e-31", 136, {"\"-1e-31\"", "1,000000E-30"}, 2},
      // Magnitudes of 1E+30 or more in any real field.
      {"Real1E100", kShaftUS, 61, "57.6, 32.0, 1.0e100", 136,
       {"Value 3", "line 61", "\"1.0e100\"", "1.000000E+30 or more"}},
      {"RealMinus1E30", kUS, 26, "-1.0e30", 136, {"Value 1", "\"-1.0e30\"", "section SECTIONS"}},
      {"Real1E30WithDecimalComma", kUS, 120, "1e30", 136, {"\"1e30\"", "1,000000E+30"}, 2},
      // Vanishing and negative soil values.
      {"CementedSiltCohesionNegative", kUS, 88, "60.0, -5.0, 33.0, 0.0, 500.0", 136,
       {"cohesion of soil layer 15 (Cem Silt)", "line 88", "is -5", "0 or more"}},
      {"MassiveRockUnderWeightlessLayers", kCover, 52, "13, 10.0, 40.0", 136,
       {"effective unit weight of the soil layers above soil layer 2 (MassRock)", "line 52",
        "model and depths of layer 2", "is 0", "greater than 0 in at least one of them"}},
      // A sand layer under weightless layers has no overburden at its top: a
      // p-y curve of zero there, as at the ground surface.
      {"SandUnderWeightlessLayer", kCover, 1, "NELVOP9", -308, {}},
      // Sand whose k runs to 0 at its bottom: there the initial line has no
      // slope and never meets the parabola; the curve is p = 0.
      {"SandSubgradeModulusToZeroAtTheBottom", kCover, 54, "57.6, 34.0, 0.0", -308, {}},
      // Cemented silt at the ground surface: k z = 0, the line never reaches Pu.
      {"CementedSiltAtTheGroundSurface", kSiltSurface, 1, "NELVOP9", 0, {}},
      // The runtime message file gets the text of an unrecognised stress-strain
      // option before the line block, as the report does.
      {"UnknownStressStrainOption", kUS, 32, "Use my own curve", 199,
       {"INPUT ERROR - Unrecognized input for concrete stress-strain option ***** Input Error No. 99 *****",
        "Use my own curve"}},
      // The edges of the ranges are accepted.
      {"ConcreteAtCrackingLimit", kShaftUS, 41, "56.25", 0, {}},
      {"ConcreteAtCrackingLimitSI", kSI, 19, "387.83009761875", 0, {}},
      {"FrictionAngleZero", kUS, 61, "57.6, 0.0, 60.0", 0, {}},
      {"FrictionAngleBelow90", kShaftUS, 61, "57.6, 89.9, 60.0", -302, {}},  // warning 302: above 48 degrees
      {"UnitWeightZero", kShaftUS, 61, "0.0, 32.0, 60.0", 0, {}},
      {"SubgradeModulusZero", kShaftUS, 62, "57.6, 34.0, 0.0", 0, {}},
      {"GSIZeroAndRockType71", kUS, 82, "60.0, 5000.0, 71, 0.25, 0.0, 200000.0, 0.0", 0, {}},
      {"RealJustBelow1E30", kUS, 120, "9.99e29", 0, {}},
      {"RealOf1EMinus30", kUS, 120, "1.0e-30", 0, {}},
      {"ZeroWrittenWithATinyExponent", kUS, 120, "0.0e-400", 0, {}},
      // 0 where it means none or not given.
      {"AggregateSizeZero", kShaftUS, 42, "0.0", 0, {}},
      {"AggregateSizeZeroSI", kSI, 20, "0", 0, {}},
      {"ChamferZero", kPrestressedUS, 41, "0.0", 0, {}},
      {"ShearCapacityZeroOfElasticPlastic", "fixture:lrfd/elastic_plastic_two_sections.nelvo", 39, "0.0", -400, {}},
      {"StiffnessPointsZero", kUS, 112, "0", 0, {}},
      {"FullRunWithModifiersAndStiffnessMethod1", kFullUS, 1, "NELVOP9", 0, {}},
      {"PMultiplierZero", kFullUS, 72, "1, 0.0, 0.0, 1.0", 0, {}},
      // Moment 0 or slope 0.001 with a deflection: both divisors are not 0.
      {"StiffnessMethod1DeflectionAndMoment0", kFullUS, 65, "1, 4, 0.5, 0.0, 100000.0, 1", 0, {}},
      {"StiffnessMethod1DeflectionAndSlope", kFullUS, 65, "1, 5, 0.5, 0.001, 100000.0, 1", 0, {}},
      {"StiffnessMethod1ShearOnly", kFullUS, 65, "1, 1, 20000.0, 0.0, 100000.0, 1", 0, {}},
  };
  return cases;
}

class Input_Ranges : public Input_Test, public ::testing::WithParamInterface<Range_Case> {};

TEST_P(Input_Ranges, StatusAndBlock) {
  const Range_Case& c = GetParam();
  std::string text;
  ASSERT_TRUE(Replace_Line(Base_Text(c.file), c.line, c.text, text)) << c.file << " has no line " << c.line;
  EXPECT_EQ(Run(text, c.separator), c.status);
  const auto report = Report_Lines();
  const auto messages = Message_Lines();
  if (c.status <= 0) {
    EXPECT_TRUE(Has_Block(report, {"", "The analysis ended normally. ", ""}));
    for (const std::string& file : {Report(), Plot(), Messages()})
      for (const char* bad : {"NaN", "Not-a-Numb", "Infinity"}) EXPECT_EQ(file.find(bad), std::string::npos) << bad;
    return;
  }
  const int n = c.status - 100;
  if (n == 26 || n == 36) {
    const std::vector<std::string> heading = {"", "", "**** Input Data Error No. " + std::to_string(n) + " ****", ""};
    EXPECT_TRUE(Has_Block(report, heading));
    EXPECT_TRUE(Has_Block(messages, heading));
  }
  const std::string end_line = "The analysis ended due to input error No. " + std::to_string(n) + ".";
  EXPECT_TRUE(Has_Block(report, {"", end_line, ""}));
  const std::string flat_report = Flattened(report);
  const std::string flat_messages = Flattened(messages);
  for (const std::string& m : c.mentions) {
    EXPECT_NE(flat_report.find(m), std::string::npos) << "report names: " << m << "\n" << flat_report;
    EXPECT_NE(flat_messages.find(m), std::string::npos) << "message file names: " << m;
  }
  // The reading stopped at the value: no echo of the input, no analysis.
  EXPECT_EQ(flat_messages.find("Reading of input data completed"), std::string::npos);
  EXPECT_EQ(flat_messages.find("Output of input data begun"), std::string::npos);
}

// Stiffness method 1 on a load case 1 without a head load: the pile moves,
// and the method can run, only when a distributed load other than 0 acts on
// it. A load wholly below the tip is found only once load case 1 has run.
TEST_F(Input_Test, StiffnessMethod1WithoutHeadLoadNeedsALoadAlongThePile) {
  {
    std::string options, text;
    ASSERT_TRUE(Replace_Line(Base_Text(kFullUS), 15, "UseDistributedLoading ONE", options));
    ASSERT_TRUE(Replace_Line(options, 65, "1, 1, 0.0, 0.0, 100000.0, 1\n2\n1, 60.0, 100.0\n2, 70.0, 100.0", text));
    EXPECT_EQ(Run(text), 136);
    const std::string flat = Flattened(Report_Lines());
    EXPECT_NE(flat.find("Load case 1 gave a pile-head deflection of 0. Stiffness method 1"), std::string::npos) << flat;
    EXPECT_NE(Flattened(Message_Lines()).find("**** Input Data Error No. 36 ****"), std::string::npos);
    for (const std::string& file : {Report(), Plot(), Messages()})
      for (const char* bad : {"NaN", "Not-a-Numb", "Infinity"}) EXPECT_EQ(file.find(bad), std::string::npos) << bad;
  }
  for (const std::string intensity : {"0.0", "100.0"}) {
    std::string options, text;
    ASSERT_TRUE(Replace_Line(Base_Text(kFullUS), 15, "UseDistributedLoading ONE", options));
    ASSERT_TRUE(Replace_Line(options, 65,
                             "1, 1, 0.0, 0.0, 100000.0, 1\n2\n1, 0.0, " + intensity + "\n2, 10.0, " + intensity,
                             text));
    const bool loaded = intensity != "0.0";
    EXPECT_EQ(Run(text), loaded ? 0 : 136) << intensity;
    EXPECT_EQ(Flattened(Report_Lines()).find("no distributed load or soil movement other than 0 acts on it") ==
                  std::string::npos,
              loaded);
    for (const std::string& file : {Report(), Plot(), Messages()})
      for (const char* bad : {"NaN", "Not-a-Numb", "Infinity"}) EXPECT_EQ(file.find(bad), std::string::npos) << bad;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Input_Ranges, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nelvo::test
