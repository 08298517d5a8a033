// "Summary of Input Soil Properties": the closing table of the soil layering
// echo, two rows per layer (top and bottom values), with the optional columns
// that the soil models of the profile use.
#include <array>
#include <string>
#include <string_view>

#include "report/echo_soil.h"
#include "report_io/files.h"
#include "report_io/report_helpers.h"
#include "soil/soil_codes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Optional columns are numbered 1 to 15; entry 0 of kColumns is an empty placeholder.
constexpr int kOptionalColumns = 15;
// Ten-character filler for a column that the layer's soil model does not use.
constexpr std::string_view kNotUsed = "    --    ";
// Shown instead of a value of exactly 0, which stands for the model's own default.
constexpr std::string_view kDefault = "  default ";
// Every cell is followed by these 3 blanks, so each cell takes 13 characters.
constexpr int kCellGap = 3;

// Column numbers with a meaning of their own in the rows.
constexpr int kColCohesion = 1, kColFriction = 2, kColUniaxial = 3, kColRQD = 4, kColE50 = 5, kColJ = 6,
              kColKpy = 7, kColRockMass = 8, kColGSI = 9, kColTestType = 10, kColTestValue = 11,
              kColElastic = 12, kColIntactRock = 13, kColMi = 14, kColPoisson = 15;

struct Summary_Column {
  std::array<std::string_view, 3> heading;  // lines 1, 2 and the US line 3
  std::string_view heading3_si;
  // Unused slots stay empty and are skipped when matching; codes are matched with their trailing
  // blanks, as in "Sand    ".
  std::array<std::string_view, 7> codes;    // the soil-model codes that fill the column
};

const std::array<Summary_Column, kOptionalColumns + 1> kColumns = {{
    {{"", "", ""}, "", {}},
    {{" Undrained", " Cohesion ", "    psf   "}, "    kPa   ",
     {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd"}},
    {{" Angle of ", " Friction ", "    deg.  "}, "   deg.   ", {"Sand    ", "API Sand", "Cem Silt"}},
    {{" Uniaxial ", "    qu    ", "    psi   "}, "    kPa   ", {"Vuggy LS", "WeakRock", "MassRock"}},
    {{"          ", "   RQD %  ", "          "}, "          ", {"WeakRock"}},
    {{"    E50   ", "    or    ", "    krm   "}, "    krm   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd", "WeakRock"}},
    {{"          ", "     J    ", "  Factor  "}, "  Factor  ", {"SoftClyJ"}},
    {{"          ", "    kpy   ", "    pci   "}, "   kN/m3  ", {"Sand    ", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}},
    {{" Rock Mass", "  Modulus ", "    psi   "}, "    kPa   ", {"WeakRock", "MassRock"}},
    {{" Geologic ", " Strength ", "   Index  "}, "   Index  ", {"MassRock"}},
    {{"  In-situ ", "   Test   ", "   Type   "}, "   Type   ", {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {{"  In-situ ", "   Test   ", " Property "}, " Property ", {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {{"  Elastic ", " Subgrade ", " Mod. pci "}, "Mod. kN/m3", {"Elast SG"}},
    {{" Int. Rock", "  Modulus ", "    psi   "}, "    kPa   ", {"MassRock"}},
    {{"Hoek-Brown", " Material ", " Index, mi"}, " Index, mi", {"MassRock"}},
    {{"          ", " Poisson's", "   Ratio  "}, "   Ratio  ", {"MassRock"}},
}};

// True when layer L's code equals any non-empty code listed for the column.
bool Column_Has_Code(int column, int L) {
  for (std::string_view code : kColumns[column].codes)
    if (!code.empty() && Layer_Code_Is(L, code)) return true;
  return false;
}

void Number_Cell_10(double value) {
  Write_Number(value, 10);
  Write_Blanks(kCellGap);
}

void Text_Cell(std::string_view text) {
  Write_Text10(text);
  Write_Blanks(kCellGap);
}

// A value where 0 means "the model computes its default".
void Value_Or_Default_Cell(double value) {
  // Only exact zero counts as default; a negative value is printed as a number.
  if (value == 0.0)
    Text_Cell(kDefault);
  else
    Number_Cell_10(value);
}

// The in-situ test pair: a 13-character text in place of the type cell and its
// gap, then the test value.
void Write_Test_Pair(int L, int point) {
  // The test type and test value together fill two cells: a 13-character text in place of the type
  // cell and its gap, then the value cell. This is why the row loop skips kColTestValue.
  const auto& soil = Soil_Layers;
  auto pair = [](std::string_view text13, double value) {
    Report_File().Append(text13);
    Number_Cell_10(value);
  };
  if (Layer_Code_Is(L, "Piedmont")) {
    switch (soil.i_Piedmont_Test_Type[point]) {
      case 1: pair("    SPT      ", soil.Soil_SPT[point]); return;
      case 2: pair("    CPT      ", soil.Soil_Qc[point]); return;
      case 3: pair("    DMT      ", soil.Soil_Edmt[point]); return;
      case 4: pair("    PMT      ", soil.Soil_Epmt[point]); return;
      // A Piedmont layer with a test type other than 1 to 4 falls through to the two filler cells
      // below.
      default: break;  // an unknown test has nothing to show
    }
  } else if (Layer_Code_Is(L, "KS Loess")) {
    pair("    CPT      ", soil.Soil_Qc[point]);
    return;
  } else if (Layer_Code_Is(L, "HyLiqSnd")) {
    pair(" (N1)60-cs   ", soil.Soil_SPT[point]);
    return;
  }
  // Also reached by every layer whose model is none of the three in-situ models.
  Text_Cell(kNotUsed);
  Text_Cell(kNotUsed);
}

void Write_Cell(int column, int L, bool top) {
  const auto& soil = Soil_Layers;
  // Point values are stored two per layer. For layer L = 3, the top is point 5 and the bottom is
  // point 6.
  const int point = top ? 2 * L - 1 : 2 * L;
  // The test pair is handled before the column check, because it decides per model whether to
  // print values or fillers.
  if (column == kColTestType) {
    Write_Test_Pair(L, point);
    return;
  }
  if (!Column_Has_Code(column, L)) {
    Text_Cell(kNotUsed);
    return;
  }
  // Per-layer top and bottom value, indexed by layer rather than by point.
  const double k_layer = top ? soil.Soil_K_Top[L] : soil.Soil_K_Bot[L];
  switch (column) {
    case kColCohesion:
      // The hybrid liquefied sand carries no cohesion: its undrained strength
      // is the residual strength (0: computed from the blow count).
      if (Layer_Code_Is(L, "HyLiqSnd"))
        Value_Or_Default_Cell(soil.HyLiq_Sr[point]);
      else
        Number_Cell_10(soil.Soil_C[point]);
      break;
    case kColFriction: Number_Cell_10(soil.Soil_Phi[point]); break;
    case kColUniaxial:
      // MassRock prints Rock_Qu; the other codes of this column print Soil_C.
      Number_Cell_10(Layer_Code_Is(L, "MassRock") ? soil.Rock_Qu[point] : soil.Soil_C[point]);
      break;
    case kColRQD: Number_Cell_10(soil.Soil_RQD[point]); break;
    case kColE50:
      // WeakRock fills the "krm" meaning of this column; the other models show epsilon-50 or
      // "default".
      if (Layer_Code_Is(L, "WeakRock"))
        Number_Cell_10(soil.Rock_Krm[point]);
      else
        Value_Or_Default_Cell(soil.Soil_Eps50[point]);
      break;
    case kColJ: Number_Cell_10(soil.Soil_J[point]); break;
    case kColKpy: Value_Or_Default_Cell(k_layer); break;
    case kColRockMass:
      if (Layer_Code_Is(L, "MassRock")) {
        // The top point alone decides whether the modulus was given, for both rows. Without a
        // given value the two rows read "Internally" over " Computed ".
        const bool given = soil.Rock_Erm[2 * L - 1] > 0.0;
        if (top && given)
          Number_Cell_10(soil.Rock_Erm[point]);
        else if (top)
          Text_Cell("Internally");
        else
          Text_Cell(given ? "          " : " Computed ");
      } else {
        // In this column only WeakRock reaches this branch; it shows the layer k value or
        // "default".
        Value_Or_Default_Cell(k_layer);
      }
      break;
    case kColGSI: Number_Cell_10(soil.Rock_GSI[point]); break;
    case kColElastic: Number_Cell_10(soil.Soil_Es_Elastic[point]); break;
    case kColIntactRock: Number_Cell_10(soil.Rock_Ei[point]); break;
    case kColMi: Number_Cell_10(soil.Rock_Mi[point]); break;
    case kColPoisson: Number_Cell_10(soil.Rock_Nu[point]); break;
    default: Text_Cell(kNotUsed); break;
  }
}

}  // namespace

void Write_Soil_Property_Summary() {
  const auto& soil = Soil_Layers;
  Out_File& r = Report_File();
  int n = soil.i_Number_of_Layers;
  // Layers beyond kMaxSoilLayers are not listed.
  if (n > kMaxSoilLayers) n = kMaxSoilLayers;
  const bool us = Run_Options.IUNITS == i_Units_USCS;

  // A column is shown when at least one listed layer uses it; the inner loop stops at the first
  // such layer.
  std::array<bool, kOptionalColumns + 1> present{};
  for (int c = 1; c <= kOptionalColumns; ++c)
    for (int L = 1; L <= n && !present[c]; ++L) present[c] = Column_Has_Code(c, L);

  r.Blank_Lines(2);
  r.Write_Line(std::string(80, '-'));
  r.Write_Line(std::string(24, ' ') + "Summary of Input Soil Properties");
  r.Write_Line(std::string(80, '-'));
  r.Blank_Lines(1);

  const std::array<std::string_view, 4> fixed = {
      "Layer         Soil Type          Layer      Effective   ",
      "Layer           Name             Depth       Unit Wt.   ",
      us ? " Num.     (p-y Curve Type)        ft           pcf      "
         : " Num.     (p-y Curve Type)         m          kN/m3     ",
      "-----   -------------------   ----------   ----------   ",
  };
  for (int line = 0; line < 4; ++line) {
    r.Append(fixed[line]);
    for (int c = 1; c <= kOptionalColumns; ++c) {
      if (!present[c]) continue;
      // The fourth heading line draws dashes for every shown column. The third uses the SI text in
      // SI runs.
      std::string_view cell = line == 3 ? "----------" : (line == 2 && !us ? kColumns[c].heading3_si : kColumns[c].heading[line]);
      Text_Cell(cell);
    }
    End_Report_Line();
  }

  for (int L = 1; L <= n; ++L) {
    const int model = soil.i_SoilLayer_py_Type[L];
    for (const bool top : {true, false}) {
      if (top) {
        // The top row starts with the layer number in 3 characters plus 5 blanks, 8 in all. The
        // bottom row starts with 8 blanks, so both rows line up under the model name.
        int width = 3;
        Write_Integer(L, width);
        Write_Blanks(5);
        Write_Soil_Model_Heading_1(model);
      } else {
        Write_Blanks(8);
        Write_Soil_Model_Heading_2(model);
      }
      Write_Blanks(kCellGap);
      Number_Cell_10(top ? soil.XLayerTop[L] : soil.XLayerBottom[L]);
      // Unit weight is point-indexed: 2L − 1 for the top row and 2L for the bottom.
      Number_Cell_10(soil.Soil_Gamma[top ? 2 * L - 1 : 2 * L]);
      for (int c = 1; c <= kOptionalColumns; ++c) {
        // The test-value column is skipped because Write_Test_Pair already wrote it with the test
        // type.
        if (!present[c] || c == kColTestValue) continue;
        Write_Cell(c, L, top);
      }
      End_Report_Line();
    }
  }
}

}  // namespace nelvo
