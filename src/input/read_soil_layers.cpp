// SOIL LAYERS: the soil and rock profile. Each layer gives its model, its top
// and bottom depth, and two parameter reads (top and bottom of the layer) with
// the properties its p-y model needs, stored at profile points 2L-1 and 2L.
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "report_io/errors.h"
#include "input/free_format.h"
#include "input/input_file.h"
#include "input/section_readers.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

constexpr std::string_view kSection = "SOIL LAYERS";

// One property of a parameter read and where it is stored.
enum class Soil_Item {
  Gamma, C, Phi, Eps50, J, K, RQD, Krm, SPT, Sr, Qc, Edmt, Epmt, Es_Elastic,
  Rock_Qu, Rock_Type, Nu, GSI, Ei, Erm, Test_Type
};

bool Is_Integer_Item(Soil_Item item) { return item == Soil_Item::Rock_Type || item == Soil_Item::Test_Type; }

constexpr int kMaxItems = 7;

// What each model reads at the top and at the bottom of its layer. Every read
// starts with the effective unit weight (pcf / kN/m3). Units as written in the
// file: c and Sr psf / kPa; qu, Eir, Ei, Em, qc and the dilatometer and
// pressuremeter moduli psi / kPa; k and the elastic subgrade modulus pci / kN/m3;
// angles in degrees; RQD in percent.
struct Model_Reads {
  std::string_view code;  // 8 characters as in Soil_Model_Codes
  int count;              // items including the unit weight; 0: no parameter read
  std::array<Soil_Item, kMaxItems> items;
};

using I = Soil_Item;
constexpr Model_Reads kModels[] = {
    {"SoftClay", 3, {I::Gamma, I::C, I::Eps50}},
    {"SoftClyJ", 4, {I::Gamma, I::C, I::Eps50, I::J}},
    {"StfClyBW", 4, {I::Gamma, I::C, I::Eps50, I::K}},
    {"StfClyAW", 3, {I::Gamma, I::C, I::Eps50}},
    {"StfClyAK", 4, {I::Gamma, I::C, I::Eps50, I::K}},
    {"Sand    ", 3, {I::Gamma, I::Phi, I::K}},
    {"API Sand", 3, {I::Gamma, I::Phi, I::K}},
    {"Liq Sand", 1, {I::Gamma}},
    {"HyLiqSnd", 4, {I::Gamma, I::SPT, I::Sr, I::Eps50}},
    {"WeakRock", 5, {I::Gamma, I::C, I::K, I::RQD, I::Krm}},  // qu in Soil_C, Eir in the layer's k
    {"Vuggy LS", 2, {I::Gamma, I::C}},                        // qu in Soil_C
    {"Piedmont", 6, {I::Gamma, I::Test_Type, I::SPT, I::Qc, I::Edmt, I::Epmt}},
    {"Cem Silt", 5, {I::Gamma, I::C, I::Phi, I::Eps50, I::K}},
    {"KS Loess", 2, {I::Gamma, I::Qc}},
    {"Elast SG", 2, {I::Gamma, I::Es_Elastic}},
    {"User p-y", -1, {}},  // unit weight and point count, then one read per point
    {"MassRock", 7, {I::Gamma, I::Rock_Qu, I::Rock_Type, I::Nu, I::GSI, I::Ei, I::Erm}},
    {"Frz Soil", 0, {}},
};

const Model_Reads* Find_Model(int index) {
  const std::string_view code = std::string_view(Soil_Model_Codes[index]).substr(0, 8);
  for (const Model_Reads& m : kModels)
    if (code == m.code) return &m;
  return nullptr;
}

void Store_Item(Soil_Item item, int layer, int point, bool top, double x, int n) {
  Soil_Layers_Table& s = Soil_Layers;
  switch (item) {
    case I::Gamma: s.Soil_Gamma[point] = x; break;
    case I::C: s.Soil_C[point] = x; break;
    case I::Phi: s.Soil_Phi[point] = x; break;
    case I::Eps50: s.Soil_Eps50[point] = x; break;
    case I::J: s.Soil_J[point] = x; break;
    case I::K: (top ? s.Soil_K_Top : s.Soil_K_Bot)[layer] = x; break;
    case I::RQD: s.Soil_RQD[point] = x; break;
    case I::Krm: s.Rock_Krm[point] = x; break;
    case I::SPT: s.Soil_SPT[point] = x; break;
    case I::Sr: s.HyLiq_Sr[point] = x; break;
    case I::Qc: s.Soil_Qc[point] = x; break;
    case I::Edmt: s.Soil_Edmt[point] = x; break;
    case I::Epmt: s.Soil_Epmt[point] = x; break;
    case I::Es_Elastic: s.Soil_Es_Elastic[point] = x; break;
    case I::Rock_Qu: s.Rock_Qu[point] = x; break;
    case I::Rock_Type: s.i_Rock_Type[point] = n; break;
    case I::Nu: s.Rock_Nu[point] = x; break;
    case I::GSI: s.Rock_GSI[point] = x; break;
    case I::Ei: s.Rock_Ei[point] = x; break;
    case I::Erm: s.Rock_Erm[point] = x; break;
    case I::Test_Type: s.i_Piedmont_Test_Type[point] = n; break;
  }
}

// The range of a property where its model would otherwise divide by zero, take
// a root or logarithm of a negative number, or select nothing. Values the
// models check themselves with errors of their own (cohesion, rock strength of
// weak rock, RQD, k_rm, Poisson's ratio, the rock moduli) are left to them.
struct Item_Range {
  double low;
  bool low_open;  // the value must lie above `low`, not at it
  double high;    // infinite: no upper bound
  bool high_open;
  std::string_view text;
};

constexpr double kNoBound = std::numeric_limits<double>::infinity();
constexpr Item_Range kAtLeastZero = {0.0, false, kNoBound, false, "0 or more"};
constexpr Item_Range kAboveZero = {0.0, true, kNoBound, false, "greater than 0"};

const Item_Range* Range_Of(const Model_Reads& model, Soil_Item item) {
  // At 90 degrees the wedge of the sand models has no angle (tan 0 divides).
  static constexpr Item_Range kFriction = {0.0, false, 90.0, true, "at least 0 and less than 90 degrees"};
  static constexpr Item_Range kGSI = {0.0, false, 100.0, false, "0 to 100"};
  static constexpr Item_Range kRockType = {1.0, false, 71.0, false, "a rock type number from 1 to 71"};
  static constexpr Item_Range kTestType = {1.0, false, 4.0, false, "1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT)"};
  const bool mass_rock = model.code == "MassRock";
  switch (item) {
    // Massive rock divides by the mean unit weight above its depth.
    case I::Gamma: return mass_rock ? &kAboveZero : &kAtLeastZero;
    case I::Phi: return &kFriction;
    case I::Eps50: return &kAtLeastZero;
    // The initial modulus of weak rock has no default; a subgrade modulus of
    // 0 asks for the model's default.
    case I::K: return model.code == "WeakRock" ? &kAboveZero : &kAtLeastZero;
    case I::Es_Elastic: return &kAtLeastZero;
    case I::Sr: return &kAtLeastZero;
    case I::SPT: return &kAtLeastZero;
    // Cemented silt checks a cohesion of 0 below the layer top itself, but
    // takes a negative one at the top into its curve's exponent.
    case I::C:
      if (model.code == "Vuggy LS") return &kAboveZero;
      return model.code == "Cem Silt" ? &kAtLeastZero : nullptr;
    case I::Rock_Qu: return &kAboveZero;
    case I::GSI: return &kGSI;
    case I::Rock_Type: return &kRockType;
    case I::Test_Type: return &kTestType;
    default: return nullptr;
  }
}

std::string_view Item_Name(const Model_Reads& model, Soil_Item item) {
  switch (item) {
    case I::Gamma: return "effective unit weight";
    case I::C: return model.code == "Cem Silt" ? "cohesion" : "uniaxial compressive strength";
    case I::Phi: return "friction angle";
    case I::Eps50: return "epsilon-50";
    case I::K: return model.code == "WeakRock" ? "initial rock modulus Eir" : "subgrade modulus k";
    case I::Es_Elastic: return "elastic subgrade modulus";
    case I::Sr: return "residual shear strength";
    case I::SPT: return "SPT blow count";
    case I::Rock_Qu: return "uniaxial compressive strength";
    case I::GSI: return "geological strength index";
    case I::Rock_Type: return "rock type";
    case I::Test_Type: return "field test type";
    default: return "value";
  }
}

bool In_Range(const Item_Range& r, double v) {
  const bool above_low = r.low_open ? v > r.low : v >= r.low;
  const bool below_high = r.high_open ? v < r.high : v <= r.high;
  return above_low && below_high;
}

// One parameter read of a layer into profile point `point` (top or bottom).
// Every value is checked against its range before anything is stored.
bool Read_Parameters(const Model_Reads& model, int layer, int point, bool top) {
  const std::string what = std::string(top ? "top" : "bottom") + " parameters of layer " + Fmt_I(layer, 0);
  Free_Format_Read r({kSection, what});
  std::array<double, kMaxItems> x{};
  std::array<int, kMaxItems> n{};
  for (int i = 0; i < model.count; ++i) {
    const bool integer = Is_Integer_Item(model.items[i]);
    const bool ok = integer ? r.Next(n[i]) : r.Next(x[i]);
    if (!ok) return false;
    const Item_Range* range = Range_Of(model, model.items[i]);
    if (range == nullptr || In_Range(*range, integer ? n[i] : x[i])) continue;
    const std::string field = std::string(Item_Name(model, model.items[i])) + " of soil layer " +
                              Fmt_I(layer, 0) + " (" + Trimmed(model.code) + ")";
    if (integer)
      Report_Value_Out_Of_Range({kSection, what}, field, n[i], range->text);
    else
      Report_Value_Out_Of_Range({kSection, what}, field, x[i], range->text);
    return false;
  }
  for (int i = 0; i < model.count; ++i) Store_Item(model.items[i], layer, point, top, x[i], n[i]);
  return true;
}

// Where layer L starts: at the bottom of the layer above, layer 1 at its own
// top. The echo closes a gap or an overlap of the layer tops the same way; the
// profile points and the user curve of the layer's top go with it, so that the
// property look-ups and the layer tops agree on every interface. Left at the
// depth read, a node on it would find points that belong to no interface, and
// a node in a gap would mix the two layers' properties.
double Joined_Top(int layer) {
  const Soil_Layers_Table& s = Soil_Layers;
  return layer == 1 ? s.XLayerTop[1] : s.XLayerBottom[layer - 1];
}

// A user p-y curve: unit weight and number of points n (<= 49), then n reads
// of y (in / m) and p (lb/in / kN/m). The curve's depth goes to UserPY_P[k][0].
bool Read_User_Curve(int layer, int k, bool top) {
  const std::string what = std::string(top ? "top" : "bottom") + " p-y curve of layer " + Fmt_I(layer, 0);
  double gamma = 0.0;
  int npts = 0;
  if (!Read_Values({kSection, what}, gamma, npts)) return false;
  if (!(gamma >= 0.0)) {
    Report_Value_Out_Of_Range({kSection, what},
                              "effective unit weight of soil layer " + Fmt_I(layer, 0) + " (User p-y)", gamma,
                              kAtLeastZero.text);
    return false;
  }
  if (!Check_Count({kSection, what}, npts, kMaxUserPYPoints, "number of points of a user p-y curve"))
    return false;
  // The initial modulus is the secant to the second point.
  if (npts < 2) {
    Report_Value_Out_Of_Range({kSection, what}, "number of points of the user p-y curve", npts,
                              "2 to " + Fmt_I(kMaxUserPYPoints, 0));
    return false;
  }
  Soil_Layers_Table& s = Soil_Layers;
  s.UserPY_P[k][0] = top ? Joined_Top(layer) : s.XLayerBottom[layer];
  s.Soil_Gamma[k] = gamma;
  s.i_UserPY_NPts[k] = npts;
  const std::string point_what = what + ", point line";
  for (int j = 1; j <= npts; ++j) {
    double y = 0.0, p = 0.0;
    if (!Read_Values({kSection, point_what}, y, p)) return false;
    if (j == 2 && !(y > 0.0)) {
      Report_Value_Out_Of_Range({kSection, point_what}, "deflection y of point 2 of the user p-y curve", y,
                                "greater than 0");
      return false;
    }
    s.UserPY_Y[k][j] = y;
    s.UserPY_P[k][j] = p;
  }
  return true;
}

// Massive rock divides by the mean effective unit weight from the ground
// surface to its depth; at the top of the rock that mean is the one of the
// layers above, which must not all be weightless.
bool Check_Weight_Above_Rock(int layer, const std::string& what) {
  const Soil_Layers_Table& s = Soil_Layers;
  if (layer == 1) return true;
  for (int k = 1; k <= 2 * (layer - 1); ++k)
    if (s.Soil_Gamma[k] > 0.0) return true;
  Report_Value_Out_Of_Range({kSection, what},
                            "effective unit weight of the soil layers above soil layer " + Fmt_I(layer, 0) +
                                " (MassRock)",
                            0.0, "greater than 0 in at least one of them");
  return false;
}

void Report_Top_Layer_Error() {
  Write_Report_And_Messages({
      "",
      "**** INPUT ERROR NO. 61 ****",
      "",
      "There is an error in the definition of the depth range for the top soil layer.",
      "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
      "          This may cause the algorithm  for layering correction to p-y curves to ",
      "          generate incorrect p-y curves for layers below the top layer.",
      "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
      "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
      "          head is correctly generated with the correct vertical thickness for the top layer. ",
      "          One way to correct the input data is to combine the upper soil layers into a single ",
      "          layer with an effective unit weight that results in the correct effective stress ",
      "          at the pile head and to extend the upper layer to just below the top of the pile.",
      "",
  });
  Record_Error_Code("INP00061", 161);
}

}  // namespace

// SOIL LAYERS:
//   number of layers n (<= 40)
//   per layer: soil model index (1..18), top depth, bottom depth (ft / m below the pile head)
//              then the model's top and bottom parameter reads (kModels above)
void Read_Soil_Layers() {
  Soil_Layers_Table& s = Soil_Layers;
  int n = 0;
  if (!Read_Values({kSection, "number of soil layers"}, n)) return;
  if (!Check_Count({kSection, "number of soil layers"}, n, kMaxSoilLayers, "number of soil layers")) return;
  s.i_Number_of_Layers = n;
  int points = 0;
  for (int layer = 1; layer <= n; ++layer) {
    const std::string what = "model and depths of layer " + Fmt_I(layer, 0);
    int model_index = 0;
    double top = 0.0, bottom = 0.0;
    if (!Read_Values({kSection, what}, model_index, top, bottom)) return;
    if (layer == 1 && top < 0.0 && bottom <= 0.0) {
      Report_Top_Layer_Error();
      return;
    }
    // A layer reaches from the bottom of the layer above (its own top for
    // layer 1) to its bottom; the models divide by that thickness.
    const double upper = layer == 1 ? top : s.XLayerBottom[layer - 1];
    if (!(bottom > top) || !(bottom > upper)) {
      Report_Value_Out_Of_Range({kSection, what}, "bottom depth of soil layer " + Fmt_I(layer, 0), bottom,
                                "below its top depth" +
                                    std::string(layer == 1 ? "" : " and below the bottom of the layer above") +
                                    " (a layer of zero thickness has no soil)");
      return;
    }
    // An index that names no model would read no parameters and leave the
    // following layers' properties out of line with their depths.
    const Model_Reads* model =
        model_index >= 1 && model_index <= kMaxSoilModelIndex ? Find_Model(model_index) : nullptr;
    if (model == nullptr) {
      Report_Input_Error(34,
                         "The soil model index of layer " + Fmt_I(layer, 0) + " on line " +
                             Fmt_I(Input_Line_Number(), 0) + " of the input data file (section SOIL LAYERS) is " +
                             Fmt_I(model_index, 0) + "; it must be 1 to 18.",
                         "Give the layer one of the soil model indices 1 to 18.");
      return;
    }
    if (model->code == "MassRock" && !Check_Weight_Above_Rock(layer, what)) return;
    s.i_SoilLayer_py_Type[layer] = model_index;
    s.XLayerTop[layer] = top;
    s.XLayerBottom[layer] = bottom;
    const int t = 2 * layer - 1;
    const int b = 2 * layer;
    if (model->count < 0) {
      if (!Read_User_Curve(layer, t, true) || !Read_User_Curve(layer, b, false)) return;
    } else if (model->count > 0) {
      if (!Read_Parameters(*model, layer, t, true) || !Read_Parameters(*model, layer, b, false)) return;
      if (model->code == "MassRock") {
        // Rock type and GSI hold for the whole layer.
        s.i_Rock_Type[b] = s.i_Rock_Type[t];
        s.Rock_GSI[b] = s.Rock_GSI[t];
      }
    }
    const double joined = Joined_Top(layer);
    if (joined != top) {
      const std::string_view unit = Run_Options.IUNITS == i_Units_SI ? " m" : " ft";
      Line(Message_File())
          .A("Soil layer ")
          .I(layer, 0)
          .A(" starts at the bottom of the layer above, ")
          .F(joined, 0, 3)
          .A(unit)
          .A(", not at its top depth as read, ")
          .F(top, 0, 3)
          .A(unit)
          .end();
    }
    points += 2;
    s.Depth_Pts[points - 1] = joined;
    s.Depth_Pts[points] = bottom;
    s.Depth_Pts_Wt[points - 1] = joined;
    s.Depth_Pts_Wt[points] = bottom;
  }
  s.i_Num_Depth_Pts = points;
  s.i_Num_Depth_Pts_Wt = points;
  s.i_Number_of_Layers = points / 2;
  s.GroundSurfaceDepth = s.XLayerTop[1];
}

}  // namespace nelvo
