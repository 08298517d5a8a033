// "Soil and Rock Layering Information": one paragraph per layer in the terms of
// its p-y model, with notes on defaulted values and warnings on doubtful input;
// completes the layer tops and the Hoek-Brown constant mi of massive rock.
#include "report/echo_soil.h"

#include <array>
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "soil/soil_codes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

using Soil_Column = std::array<double, kSoilProfilePoints + 1> Soil_Layers_Table::*;

// Only USCS counts as US; SI and any other code select the metric texts and limits.
bool US_Run() { return Run_Options.IUNITS == i_Units_USCS; }

// Hoek-Brown constant mi of the classified rock types (Hoek and Brown's table
// of intact rock constants); types 43 to 71 are the user-defined constants 4..32.
struct Rock_Type {
  const char* group;
  const char* name;
  int mi;
};
// Index 0 of kRockTypeTable is an empty placeholder, so rock type t reads entry t directly. For
// example, type 35 is granite with mi 32.
constexpr int kClassifiedRockTypes = 42;
constexpr int kRockTypes = 71;
constexpr std::array<Rock_Type, kClassifiedRockTypes + 1> kRockTypeTable = {{
    {"", "", 0},
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
}};
constexpr int kUserRockTypeOffset = 39;  // type t > 42 has mi = t - 39

// How a labelled value line ends.
enum class Unit { None, Feet, UnitWeight, SoilStress, Stress, Subgrade, Degrees, Percent, BlowCount };

// Unit labels are trimmed on both sides and get one leading space. Unit::None returns empty, so
// Write_Labelled_Value appends nothing. The blow-count text depends on the run units.
std::string Unit_Text(Unit unit) {
  switch (unit) {
    case Unit::None: return {};
    case Unit::Feet: return " " + Trimmed_Both(Unit_Labels.UnitLblFt);
    case Unit::UnitWeight: return " " + Trimmed_Both(Unit_Labels.UnitLblUnitWt);
    case Unit::SoilStress: return " " + Trimmed_Both(Unit_Labels.UnitLblSoilStress);
    case Unit::Stress: return " " + Trimmed_Both(Unit_Labels.UnitLblStress);
    case Unit::Subgrade: return " " + Trimmed_Both(Unit_Labels.UnitLblSubgrade);
    case Unit::Degrees: return " deg.";
    case Unit::Percent: return " %";
    case Unit::BlowCount: return US_Run() ? " blows/ft" : " blows/0.3 m";
  }
  // Reached only for a Unit value outside the listed enumerators.
  return {};
}

// label T56 "= " value unit
void Write_Labelled_Value(std::string_view label, double value, Unit unit) {
  // The line stays open after open(), so the number from Write_Number and then the unit text land
  // on the same line before End_Report_Line closes it.
  Out_File& r = Report_File();
  Line(r).A(label).T(56).A("= ").open();
  Write_Number(value, 12);
  const std::string text = Unit_Text(unit);
  if (!text.empty()) r.Append(text);
  End_Report_Line();
}

// A pair of lines: the value at the top and at the bottom of layer L, taken
// from two profile points or from the per-layer subgrade modulus.
struct Value_Pair {
  const char* top_label;
  const char* bottom_label;
  Soil_Column column;  // nullptr: Soil_K_Top(L) / Soil_K_Bot(L)
  Unit unit;
};

const Value_Pair kPairC = {"   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer",
                           &Soil_Layers_Table::Soil_C, Unit::SoilStress};
const Value_Pair kPairE = {"   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer",
                           &Soil_Layers_Table::Soil_Eps50, Unit::None};
const Value_Pair kPairJ = {"   p-y J factor at top of layer", "   p-y J factor at bottom of layer",
                           &Soil_Layers_Table::Soil_J, Unit::None};
const Value_Pair kPairK = {"   Subgrade k at top of layer", "   Subgrade k at bottom of layer", nullptr,
                           Unit::Subgrade};
const Value_Pair kPairF = {"   Friction angle at top of layer", "   Friction angle at bottom of layer",
                           &Soil_Layers_Table::Soil_Phi, Unit::Degrees};
// Reads the same Soil_C column as kPairC. The weak-rock and vuggy-limestone paragraphs show that
// column as uniaxial strength in stress units.
const Value_Pair kPairU = {"   Uniaxial compressive strength at top of layer",
                           "   Uniaxial compressive strength at bottom of layer", &Soil_Layers_Table::Soil_C,
                           Unit::Stress};
// Has no column, so Write_Pair takes the initial rock modulus from the per-layer Soil_K_Top and
// Soil_K_Bot values.
const Value_Pair kPairI = {"   Initial modulus of rock at top of layer", "   Initial modulus of rock at bottom of layer",
                           nullptr, Unit::Stress};
const Value_Pair kPairQ = {"   RQD of rock at top of layer", "   RQD of rock at bottom of layer",
                           &Soil_Layers_Table::Soil_RQD, Unit::Percent};
const Value_Pair kPairM = {"   k rm of rock at top of layer", "   k rm of rock at bottom of layer",
                           &Soil_Layers_Table::Rock_Krm, Unit::None};
const Value_Pair kPairT = {"   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer",
                           &Soil_Layers_Table::Soil_Qc, Unit::Stress};
const Value_Pair kPairS = {"   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer",
                           &Soil_Layers_Table::Soil_Es_Elastic, Unit::Subgrade};
const Value_Pair kPairR = {"   Residual Strength at top of layer", "   Residual Strength at bottom of layer",
                           &Soil_Layers_Table::HyLiq_Sr, Unit::SoilStress};
const Value_Pair kPairN = {"   SPT (N1)60-cs at top of layer", "   SPT (N1)60-cs at bottom of layer",
                           &Soil_Layers_Table::Soil_SPT, Unit::BlowCount};

// Layer L's top is profile point 2L-1 and its bottom is point 2L. For example, layer 3 reads
// points 5 and 6, or Soil_K_Top[3] and Soil_K_Bot[3] when the column is null.
void Write_Pair(int L, const Value_Pair& pair) {
  const auto& soil = Soil_Layers;
  const double top = pair.column != nullptr ? (soil.*pair.column)[2 * L - 1] : soil.Soil_K_Top[L];
  const double bottom = pair.column != nullptr ? (soil.*pair.column)[2 * L] : soil.Soil_K_Bot[L];
  Write_Labelled_Value(pair.top_label, top, pair.unit);
  Write_Labelled_Value(pair.bottom_label, bottom, pair.unit);
}

// The models whose paragraphs are lists of value pairs.
struct Paragraph {
  const char* code;
  const char* heading;
  std::array<const Value_Pair*, 4> pairs;  // in order, nullptr-terminated
};

// Codes are compared as eight characters, so shorter names are padded with spaces ("Sand    ").
// Entries with no pairs print only the common lines, plus whatever Write_Layer_Paragraph adds for
// HyLiqSnd, Piedmont, MassRock and User p-y. "Liq Sand" gets only its depth warning.
const std::array<Paragraph, 17> kParagraphs = {{
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970", {&kPairC, &kPairE}},
    {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970", {&kPairC, &kPairE, &kPairJ}},
    {"StfClyBW", " is stiff clay with water-induced erosion", {&kPairC, &kPairE, &kPairK}},
    {"StfClyAW", " is stiff clay without free water", {&kPairC, &kPairE}},
    {"StfClyAK", " is stiff clay with user-defined k-value", {&kPairC, &kPairE, &kPairK}},
    {"Sand    ", " is sand, p-y criteria by Reese et al., 1974", {&kPairF, &kPairK}},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987", {&kPairF, &kPairK}},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004", {}},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013", {}},
    {"WeakRock", " is weak rock, p-y criteria by Reese, 1997", {&kPairU, &kPairI, &kPairQ, &kPairM}},
    {"Vuggy LS", " is strong rock (vuggy limestone)", {&kPairU}},
    {"Cem Silt", " is cemented silt with cohesion and friction", {&kPairC, &kPairF, &kPairE, &kPairK}},
    {"KS Loess", " is loess silt", {&kPairT}},
    {"Piedmont", " is Piedmont residual soil", {}},
    {"Elast SG", " is modelled using an elastic subgrade modulus", {&kPairS}},
    {"User p-y", " is modelled using user-specified p-y curves", {}},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009", {}},
}};

// Searches the table in order and returns the first paragraph whose code Layer_Code_Is accepts for
// layer L, or nullptr when none does.
const Paragraph* Find_Paragraph(int L) {
  for (const Paragraph& p : kParagraphs)
    if (Layer_Code_Is(L, p.code)) return &p;
  return nullptr;
}

// An exact comparison with the table code, so callers must pass the padded eight-character form.
bool Is_Code(const Paragraph& p, std::string_view code8) { return std::string_view(p.code) == code8; }

// Treats anything within ±1e-10 as zero; for example, 5e-11 counts as zero and triggers a default
// note. NaN fails both comparisons, so it never counts as zero.
bool Near_Zero(double x) { return x >= -1.0e-10 && x <= 1.0e-10; }

void Write_Lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Report_File().Write_Line(l);
}

// Shows residual strength if either profile point holds anything other than exactly 0, and
// otherwise shows the SPT pair. For example, Sr of 0 at the top and 12 at the bottom shows the
// residual pair with both values. Epsilon-50 is always shown.
void Write_Hybrid_Liquefied_Lines(int L) {
  const auto& soil = Soil_Layers;
  const int t = 2 * L - 1, b = 2 * L;
  // A residual strength that is not a number is "given" too: it must show.
  const bool residual_given = !(soil.HyLiq_Sr[t] == 0.0) || !(soil.HyLiq_Sr[b] == 0.0);
  Write_Pair(L, residual_given ? kPairR : kPairN);
  Write_Pair(L, kPairE);
}

// The depth warning of the liquefied sand models: beyond 6 m below the ground.
void Write_Liquefaction_Depth_Warning(int L, bool hybrid) {
  // Both depths are measured from the pile top. For example, a layer bottom at 30 ft with the
  // ground at 5 ft gives 25 ft, which is above the limit, so the warning is written. NaN gives no
  // warning because the return test is negated.
  const double depth_below_ground = Soil_Layers.XLayerBottom[L] - Soil_Layers.GroundSurfaceDepth;
  const double limit = US_Run() ? 19.68503937007874 : 6.0;  // 6 m in feet or metres
  if (!(depth_below_ground > limit)) return;
  // The hybrid text does not depend on units; the plain liquefied-sand text only wraps differently
  // for US and metric runs. Every path records warning -354.
  if (hybrid) {
    Write_Lines({"   Warning: The depth of this layer is deeper than the recommended depth ",
                 "             limit for using the p-y criteria for liquefied sand."});
    Report_File().Blank_Lines(1);
    Write_Lines({"   Please consult the Nelvo Technical Manual for additional background ",
                 "   information regarding limitations on the use of the hybrid liquefied ", "   sand model."});
  } else if (US_Run()) {
    Write_Lines({"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                 "             for using the p-y criteria for liquefied sand."});
    Report_File().Blank_Lines(1);
    Write_Lines({"   Please consult the Nelvo Technical Manual for additional background ",
                 "   information regarding limitations on the use of the liquefied sand criteria."});
  } else {
    Write_Lines({"   Warning : The depth of this layer is deeper than the recommended depth ",
                 "             limit for using the p-y criteria for liquefied sand."});
    Report_File().Blank_Lines(1);
    Write_Lines({"   Please consult the Nelvo Technical Manual for additional background ",
                 "   information regarding limitations on the use of the liquefied sand ", "   criteria."});
  }
  Report_File().Blank_Lines(1);
  Record_Warning(-354);
}

void Write_Hybrid_Liquefied_Notes(int L) {
  const auto& soil = Soil_Layers;
  const int t = 2 * L - 1, b = 2 * L;
  Write_Liquefaction_Depth_Warning(L, true);
  // Both SPT values must be zero or less. A positive value at either point suppresses this note.
  if (soil.Soil_SPT[t] <= 0.0 && soil.Soil_SPT[b] <= 0.0) {
    Write_Lines({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                 "          so values of residual strength and epsilon-50 will be computed ",
                 "          from the correlations documented in the Nelvo Technical Manual. "});
    Report_File().Blank_Lines(1);
  }
  // This note needs all four values to be positive: SPT and residual strength at both the top and
  // the bottom.
  if (soil.Soil_SPT[t] > 0.0 && soil.Soil_SPT[b] > 0.0 && soil.HyLiq_Sr[t] > 0.0 && soil.HyLiq_Sr[b] > 0.0) {
    Write_Lines({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                 "          shear strength. In this case, the input values for residual shear ",
                 "          will be used in lieu of the values of SPT blowcount in computation ",
                 "          of the hybrid p-y curves for the liquefied sand. "});
    Report_File().Blank_Lines(1);
  }
  // Only the top epsilon-50 is tested; a bottom-only value gives no note.
  if (soil.Soil_Eps50[t] > 0.0) {
    Write_Lines({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                 "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                 "          computing the hybrid p-y curves for liquefied sand. "});
    Report_File().Blank_Lines(1);
  }
}

// The test type is read from the layer's top profile point only. Index 0 of the tests array is a
// placeholder, and a type outside 1 to 4 writes nothing for the test.
void Write_Piedmont_Lines(int L) {
  struct Test {
    const char* line;
    Value_Pair pair;
  };
  constexpr int kTests = 4;
  const std::array<Test, kTests + 1> tests = {{
      {"", {}},
      {"   The type of field test is the Standard Penetration Test (SPT)",
       {"   SPT N60 at top of layer", "   SPT N60 at bottom of layer", &Soil_Layers_Table::Soil_SPT, Unit::BlowCount}},
      {"   The type of field test is the Cone Penetration Test (CPT)",
       {"   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer",
        &Soil_Layers_Table::Soil_Qc, Unit::Stress}},
      {"   The type of field test is the Dilatometer Test (DMT)",
       {"   Dilatometer modulus at top of layer", "   Dilatometer modulus at bottom of layer",
        &Soil_Layers_Table::Soil_Edmt, Unit::Stress}},
      {"   The type of field test is the Pressuremeter Test (DMT)",
       {"   Pressuremeter modulus at top of layer", "   Pressuremeter modulus at bottom of layer",
        &Soil_Layers_Table::Soil_Epmt, Unit::Stress}},
  }};
  const int type = Soil_Layers.i_Piedmont_Test_Type[2 * L - 1];
  if (type < 1 || type > kTests) return;
  Report_File().Write_Line(tests[type].line);
  Write_Pair(L, tests[type].pair);
}

// k is a profile point (2L-1 for the top, 2L for the bottom). Index 0 of UserPY_P[k] holds the
// curve's depth, and indices 1 to n hold the points. The top curve is preceded by two blank lines;
// the bottom curve has one blank line before it and one after.
void Write_User_PY_Curve(int L, int k, bool top) {
  const auto& soil = Soil_Layers;
  Out_File& r = Report_File();
  const double depth = soil.UserPY_P[k][0];
  if (top) {
    r.Blank_Lines(2);
    Line(r)
        .A("User-specified p-y curve at top of layer ")
        .I(L, 0)
        .A(" at depth = ")
        .A(Trimmed_Both(Fmt_F(depth, 15, 4, r.Decimal())))
        .X(1)
        .A(Unit_Labels.UnitLblFt, 2)
        .end();
  } else {
    r.Blank_Lines(1);
    Line(r)
        .A("User-specified p-y curve at bottom of layer ")
        .I(L, 0)
        .A(" at depth = ")
        .F(depth, 0, 4)
        .X(1)
        .A(Unit_Labels.UnitLblFt, 2)
        .end();
  }
  r.Blank_Lines(1);
  r.Write_Line("Point                y                     p     ");
  r.Write_Line(US_Run() ? " No.              inches                lb/inch  "
                        : " No.              meters                  kN/m   ");
  r.Write_Line("-----          ------------          ------------");
  int n = soil.i_UserPY_NPts[k];
  // Caps the number of points at kMaxUserPYPoints; a count of zero or less prints only the table
  // headers.
  if (n > kMaxUserPYPoints) n = kMaxUserPYPoints;
  for (int j = 1; j <= n; ++j) {
    int width = 3;
    Write_Integer(j, width);
    Write_Blanks(12);
    Write_Number(soil.UserPY_Y[k][j], 12);
    Write_Blanks(10);
    Write_Number(soil.UserPY_P[k][j], 12);
    End_Report_Line();
  }
  if (!top) r.Blank_Lines(1);
}

// The massive rock lines, and mi from the rock type: the p-y model of massive
// rock reads mi at both profile points of the layer.
void Write_Massive_Rock_Lines(int L) {
  // The GSI and the choice between Option 1 and Option 2 use only the top profile point.
  auto& soil = Soil_Layers;
  const int t = 2 * L - 1, b = 2 * L;
  Write_Pair(L, {"   Uniaxial compressive strength at top of layer", "   Uniaxial compressive strength at bottom of layer",
                 &Soil_Layers_Table::Rock_Qu, Unit::Stress});
  Write_Pair(L, {"   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer",
                 &Soil_Layers_Table::Rock_Nu, Unit::None});
  Write_Pair(L, {"   Option 1: Intact rock modulus at top of layer", "             Intact rock modulus at bottom of layer",
                 &Soil_Layers_Table::Rock_Ei, Unit::Stress});
  // The Geologic Strength Index is taken from the top point only and shown once for the whole
  // layer.
  Write_Labelled_Value("   Option 1: Geologic Strength Index for layer ", soil.Rock_GSI[t], Unit::None);
  Write_Pair(L, {"   Option 2: Rock mass modulus at top of layer", "             Rock mass modulus at bottom of layer",
                 &Soil_Layers_Table::Rock_Erm, Unit::Stress});
  // The choice rests on the top rock-mass modulus only: a positive top value selects Option 2 even
  // if the bottom value is 0.
  if (soil.Rock_Erm[t] > 0.0)
    Write_Lines({"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                 "            in massive rock."});
  else
    Write_Lines({"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                 "            in massive rock."});

  const int type = soil.i_Rock_Type[t];
  // For example, type 50 gives mi 11 and the "(unclassified)" line. Types outside 1 to 71 give 0,
  // so no line is written and Rock_Mi[t] keeps its previous value.
  const int mi = fn_Hoek_Brown_Mi(type);
  if (mi > 0) {
    std::string line;
    if (type <= kClassifiedRockTypes) {
      const Rock_Type& rock = kRockTypeTable[type];
      line = std::string("   The rock type is (") + rock.group + ") " + rock.name +
             ", Hoek-Brown Material Constant mi = " + Fmt_I(mi, 0);
    } else {
      line = "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + Fmt_I(mi, 0);
    }
    Report_File().Write_Line(line);
    soil.Rock_Mi[t] = mi;
  }
  // The bottom point always copies the top, including when mi was 0 and the top was left
  // unchanged.
  soil.Rock_Mi[b] = soil.Rock_Mi[t];
}

// Writes the heading, the layer depths, the unit weights, the model's value pairs and any
// model-specific lines, then the default-value notes and warnings. A layer with user p-y curves
// returns right after its curves, so it gets none of the notes.
void Write_Layer_Paragraph(int L) {
  const auto& soil = Soil_Layers;
  Out_File& r = Report_File();
  const Paragraph* p = Find_Paragraph(L);
  if (p == nullptr) {  // "Frz Soil" and the codes that name no model
    r.Blank_Lines(1);
    return;
  }
  const int t = 2 * L - 1;
  Line(r).A("Layer ").I(L, 0).A(p->heading).end();
  r.Blank_Lines(1);
  Write_Labelled_Value("   Distance from top of pile to top of layer", soil.XLayerTop[L], Unit::Feet);
  Write_Labelled_Value("   Distance from top of pile to bottom of layer", soil.XLayerBottom[L], Unit::Feet);
  Write_Labelled_Value("   Effective unit weight at top of layer", soil.Soil_Gamma[t], Unit::UnitWeight);
  Write_Labelled_Value("   Effective unit weight at bottom of layer", soil.Soil_Gamma[2 * L], Unit::UnitWeight);

  // Entries left empty in kParagraphs are null and are skipped, so every slot of the four is
  // visited.
  for (const Value_Pair* pair : p->pairs)
    if (pair != nullptr) Write_Pair(L, *pair);
  if (Is_Code(*p, "HyLiqSnd")) Write_Hybrid_Liquefied_Lines(L);
  if (Is_Code(*p, "Piedmont")) Write_Piedmont_Lines(L);
  if (Is_Code(*p, "MassRock")) Write_Massive_Rock_Lines(L);
  if (Is_Code(*p, "User p-y")) {
    r.Blank_Lines(1);
    Write_User_PY_Curve(L, 2 * L - 1, true);
    Write_User_PY_Curve(L, 2 * L, false);
    r.Blank_Lines(1);
    return;
  }
  r.Blank_Lines(1);

  // Notes and warnings.
  const bool eps50_note = Is_Code(*p, "SoftClay") || Is_Code(*p, "SoftClyJ") || Is_Code(*p, "StfClyBW") ||
                          Is_Code(*p, "StfClyAW") || Is_Code(*p, "StfClyAK") || Is_Code(*p, "Cem Silt");
  // The test looks at the top epsilon-50 only. The extra blank line after the note is written only
  // for the soft-clay codes and the stiff clay with erosion.
  if (eps50_note && Near_Zero(soil.Soil_Eps50[t])) {
    r.Write_Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (Is_Code(*p, "SoftClay") || Is_Code(*p, "SoftClyJ") || Is_Code(*p, "StfClyBW")) r.Blank_Lines(1);
  }
  const bool subgrade_note = Is_Code(*p, "StfClyBW") || Is_Code(*p, "StfClyAK") || Is_Code(*p, "Sand    ") ||
                             Is_Code(*p, "API Sand") || Is_Code(*p, "Cem Silt");
  // The subgrade note needs both the top and the bottom k near zero.
  if (subgrade_note && Near_Zero(soil.Soil_K_Top[L]) && Near_Zero(soil.Soil_K_Bot[L]))
    r.Write_Line("   NOTE: Default values for subgrade k will be computed for this layer.");
  if (Is_Code(*p, "Liq Sand")) Write_Liquefaction_Depth_Warning(L, false);
  if (Is_Code(*p, "HyLiqSnd")) Write_Hybrid_Liquefied_Notes(L);
  r.Blank_Lines(1);
}

// The range check of the effective unit weights; a warning without a number.
void Check_Unit_Weights() {
  // Finds the minimum and maximum over the first i_Num_Depth_Pts_Wt entries of Soil_Gamma, capped
  // at kSoilProfilePoints. Both bounds are inclusive: exactly 20 pcf or 140 pcf still warns. No
  // error or warning code is recorded.
  const auto& soil = Soil_Layers;
  int points = soil.i_Num_Depth_Pts_Wt;
  if (points > kSoilProfilePoints) points = kSoilProfilePoints;
  if (points < 1) return;
  double gmin = soil.Soil_Gamma[1], gmax = soil.Soil_Gamma[1];
  for (int k = 2; k <= points; ++k) {
    if (soil.Soil_Gamma[k] < gmin) gmin = soil.Soil_Gamma[k];
    if (soil.Soil_Gamma[k] > gmax) gmax = soil.Soil_Gamma[k];
  }
  Out_File& r = Report_File();
  Out_File& m = Message_File();
  if (US_Run()) {
    // For example, gmin 18 and gmax 120 set only low. The message file then gets the general
    // warning, and the report also gets "The minimum input value for effective unit weight = 18.00
    // pcf".
    const bool low = gmin <= 20.0, high = gmax >= 140.0;
    if (!low && !high) return;
    m.Blank_Lines(1);
    m.Write_Line("**** Warning - Possible Input Data Error ****");
    m.Blank_Lines(1);
    m.Write_Line("Values entered for effective unit weights of soil were outside the limits of ");
    m.Write_Line("20 pcf or 140 pcf.");
    m.Blank_Lines(1);
    m.Write_Line("This data may be erroneous. Please check your data.");
    m.Blank_Lines(1);
    r.Blank_Lines(1);
    r.Write_Line("**** Warning - Possible Input Data Error ****");
    r.Blank_Lines(1);
    r.Write_Line("Values entered for effective unit weights of soil were outside the limits of ");
    r.Write_Line("20 pcf to 140 pcf.");
    r.Blank_Lines(1);
    if (low) {
      Line(r).A("The minimum input value for effective unit weight = ").F(gmin, 0, 2).A(" pcf").end();
      r.Blank_Lines(1);
    }
    if (high) {
      Line(r).A("The maximum input value for effective unit weight = ").F(gmax, 0, 2).A(" pcf").end();
      r.Blank_Lines(1);
    }
    r.Write_Line("This data may be erroneous. Please check your data.");
    r.Blank_Lines(1);
  } else {
    const bool low = gmin <= 3.15, high = gmax >= 22.0;
    if (!low && !high) return;
    // The metric warning goes to both files the same way; the minimum and maximum lines that
    // follow go to the report only.
    for (Out_File* f : {&m, &r}) {
      f->Blank_Lines(1);
      f->Write_Line("**** Warning - Possible Input Data Error ****");
      f->Blank_Lines(1);
      f->Write_Line("Values entered for effective unit weights of soil were outside the limits of ");
      f->Write_Line("3.15 kN/m3 to 22 kN/m3.");
      f->Write_Line("The input data may be erroneous. Please check your data.");
      f->Blank_Lines(1);
    }
    if (low) {
      Line(r).A("The minimum input value for effective unit weight = ").F(gmin, 0, 2).A(" kN/cu. m").end();
      r.Blank_Lines(1);
    }
    if (high) {
      Line(r).A("The maximum input value for effective unit weight = ").F(gmax, 0, 2).A(" kN/cu. m").end();
      r.Blank_Lines(1);
    }
  }
}

}  // namespace

// Types 1 to 42 read kRockTypeTable. Types 43 to 71 are user constants, for example 43 gives 4 and
// 71 gives 32. Any other type gives 0.
int fn_Hoek_Brown_Mi(int rock_type) {
  if (rock_type >= 1 && rock_type <= kClassifiedRockTypes) return kRockTypeTable[rock_type].mi;
  if (rock_type > kClassifiedRockTypes && rock_type <= kRockTypes) return rock_type - kUserRockTypeOffset;
  return 0;
}

// Writes one paragraph per layer, then the extension of the lowest layer below the pile tip and
// the unit-weight check. It fills XLayerTop and Rock_Mi in Soil_Layers. The heading shows the
// stored layer count, but the paragraphs are capped at kMaxSoilLayers.
void Echo_Soil_Layers() {
  auto& soil = Soil_Layers;
  Out_File& r = Report_File();
  int n = soil.i_Number_of_Layers;
  if (n > kMaxSoilLayers) n = kMaxSoilLayers;

  r.Write_Line(std::string(80, '-'));
  r.Write_Line(std::string(23, ' ') + "Soil and Rock Layering Information");
  r.Write_Line(std::string(80, '-'));
  r.Blank_Lines(1);
  Line(r).A("The soil profile is modelled using ").I(soil.i_Number_of_Layers, 0).A(" layers").end();
  r.Blank_Lines(1);

  for (int L = 1; L <= n; ++L) {
    // This runs before paragraph L, so when layer L+1's paragraph is written its top already
    // equals layer L's bottom, whatever top was given in the input. XLayerTop[1] is not set here.
    soil.XLayerTop[L + 1] = soil.XLayerBottom[L];
    Write_Layer_Paragraph(L);
  }

  // Without layers there is no lowest layer to measure and no unit weight to
  // check; the input checks after this block stop such a run.
  if (n >= 1) {
    // The value is negative when the profile ends above the tip. For example, a last layer bottom
    // at 60 ft with a 50 ft pile prints 10.000 ft.
    Line(r)
        .A(" (Depth of the lowest soil layer extends ")
        .A(Trimmed_Both(Fmt_F(soil.XLayerBottom[n] - Pile_Sections.PileLength, 15, 3, r.Decimal())))
        .X(1)
        .A(Trimmed_Both(Unit_Labels.UnitLblFt))
        .A(" below the pile tip)")
        .end();
    r.Blank_Lines(1);
    Check_Unit_Weights();
  }

  // Only bit 0 of the narrow-report flag is tested. The property summary is written when that bit
  // is clear, which is the wide-report case.
  if ((Run_Options.b_PrintNarrowReport & 1) == 0) Write_Soil_Property_Summary();
  End_Report_Line();
}

}  // namespace nelvo
