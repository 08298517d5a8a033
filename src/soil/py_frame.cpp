// The common frame of the p-y models: node loop, depths, multipliers, solver
// and report modes, the p-y table and its plot records.
#include "soil/py_frame.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "analysis/nodal_loads.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/unit_labels.h"
#include "section/section_at_depth.h"
#include "tables/input_controls.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

double PY_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  return pt.pm * P0(y) / (pt.ym * y);
}

void PY_Model::Write_Table_Row(double y, double p) { Write_PY_Table_Row(y, p); }

namespace {
PY_Curve_Term* Curve_Slot(const PY_Point& pt) {
  if (pt.report_mode || pt.i < 1 || pt.i > kNodeRoom) return nullptr;
  return &Depth_Terms.curves[pt.i];
}
}  // namespace

bool Find_PY_Curve(const PY_Point& pt, int model, const std::array<double, kCurveKeySize>& key,
                   std::array<double, kCurveValueSize>& value) {
  const PY_Curve_Term* slot = Curve_Slot(pt);
  if (slot == nullptr || slot->model != model) return false;
  for (int k = 0; k < kCurveKeySize; ++k)
    if (std::bit_cast<std::uint64_t>(slot->key[k]) != std::bit_cast<std::uint64_t>(key[k])) return false;
  value = slot->value;
  return true;
}

void Keep_PY_Curve(const PY_Point& pt, int model, const std::array<double, kCurveKeySize>& key,
                   const std::array<double, kCurveValueSize>& value) {
  PY_Curve_Term* slot = Curve_Slot(pt);
  if (slot == nullptr) return;
  slot->model = model;
  slot->key = key;
  slot->value = value;
}

const Slope_Trig_Term& Slope_Trig(double a) {
  Slope_Trig_Term& t = Depth_Terms.slope_trig;
  const std::uint64_t key = Depth_Key(a);
  if (t.filled && t.key == key) return t;
  t.tan_a = std::tan(a);
  t.cos_a = std::cos(a);
  t.cos_quarter_pi_plus_a = std::cos(0.7853981633974483 + a);
  t.key = key;
  t.filled = true;
  return t;
}

namespace {

void Write_Report_Curve(PY_Model& model, const PY_Point& pt) {
  model.Write_Block(pt);
  Write_PY_Table_Heading(Run_Options.IUNITS);

  PY_Report_Deflections list;
  model.Report_Deflections(pt, list);
  const double depth = pt.i >= 1 && pt.i <= kMaxPYOutputDepths ? PY_Output_Depths.PYOut_Depth[pt.i] : pt.z;
  Plot_Record().Real(depth).Int(list.count).Label(std::string(model.Line7_Text()) + Fmt_I(pt.i, 0));
  for (int j = 1; j <= list.count; ++j) {
    const double y = pt.ym * list.y[j];
    const double p = pt.pm * model.P0(list.y[j]);
    model.Write_Table_Row(y, p);
    Plot_Record().Real(y).Real(p).Label("Line 8(" + Fmt_I(j, 0) + "): " + std::string(model.Line8_Text()));
  }
  model.Write_After_Table(pt);
}

// Solver mode at one node: the secant modulus at the node's relative
// deflection, then the load term of the soil movement.
bool Set_Node_Modulus(PY_Model& model, const PY_Point& pt) {
  const int i = pt.i;
  const double movement = model.Subtracts_Soil_Movement() ? Pile_Nodes.YSoilNode[i] : 0.0;
  const double y = std::fabs(Pile_Nodes.YNode[i] - movement) / pt.ym;
  const double es = model.Secant_Modulus(pt, y);
  Pile_Nodes.EsNode[i] = es;
  if (!model.Check_Modulus(pt, y, es) || Error_Set()) return false;
  if (Soil_Movement_Used() && model.Writes_Load_Term()) {
    Pile_Nodes.WNode[i] =
        Pile_Nodes.YSoilNode[i] * es + fn_Dist_Load_at_Node(Pile_Nodes.XNode[i], Run_State.i_DistLoad_Set);
  }
  return true;
}

// The deflection that sets the side of a sloping ground (PY_Point::pile_y).
double Pile_Deflection_At_Point(const PY_Point& pt) {
  if (!pt.report_mode) return Pile_Nodes.YNode[pt.i];
  int n = Pile_Solution.i_Number_of_Nodes;
  if (n > kNodeRoom) n = kNodeRoom;
  if (n < 1) return 0.0;
  const auto& depth = Pile_Nodes.XNodeVertical;
  const auto& y = Pile_Nodes.YNode;
  int k = 0;
  for (int j = 1; j <= n; ++j) {
    if (depth[j] >= pt.z) {
      k = j;
      break;
    }
  }
  if (k == 0) return y[n];
  if (k == 1) return y[1];
  const double span = depth[k] - depth[k - 1];
  if (span == 0.0) return y[k];
  return y[k - 1] + (pt.z - depth[k - 1]) * (y[k] - y[k - 1]) / span;
}

}  // namespace

namespace {

// The side of the pile's deflection as the models' set-up reads it on sloping
// ground: every bound a model compares the deflection with (1e-14, 1e-20,
// -1e-20) separates two sides, and not-a-number goes with zero, as it does in
// every comparison. On level ground no model's curve depends on the side.
int Deflection_Side(double y) {
  if (std::fabs(Ground_Geometry.EffSlopeAngle) <= 1.0e-20) return 0;
  if (y > 1.0e-14) return 4;
  if (y > 1.0e-20) return 3;
  if (y < -1.0e-20) return 1;
  return 2;
}

Kept_Node_Key Node_Key(const PY_Point& pt, const void* model) {
  Kept_Node_Key k;
  k.model = model;
  k.layer = pt.layer;
  k.first_in_range = pt.first_in_range ? 1 : 0;
  k.rock_count = PY_Dispatch_State.i_Rock_Count;
  k.side = Deflection_Side(pt.pile_y);
  k.x = Depth_Key(pt.x);
  k.z = Depth_Key(pt.z);
  k.zg = Depth_Key(pt.zg);
  k.slope = Depth_Key(Ground_Geometry.EffSlopeAngle);
  k.cycles = Depth_Key(Run_Options.NumCycles);
  return k;
}

// The text written so far to the output files, wherever it went.
std::array<long, 4> File_Marks() {
  return {Report_File().Write_Mark(), Plot_File().Write_Mark(), Message_File().Write_Mark(),
          MEI_Curve_File().Write_Mark()};
}

// The node set-ups kept during one generator call stand only if nothing was
// written to any output file meanwhile: a warning is seen at its node (the
// warning count), a written line only over the whole call (reading the files'
// positions at every node would cost more than the set-ups). Otherwise the
// call's nodes are marked to be set up in full at every pass.
class Kept_Span {
 public:
  Kept_Span(int first, int last) : first_(first), last_(last) {}
  ~Kept_Span() {
    if (!open_ || File_Marks() == marks_) return;
    for (int i = first_; i <= last_; ++i)
      if (i >= 1 && i <= kNodeRoom) Depth_Terms.kept_nodes[i].keep = false;
  }
  Kept_Span(const Kept_Span&) = delete;
  Kept_Span& operator=(const Kept_Span&) = delete;
  // Before the first set-up that may be kept.
  void Open() {
    if (open_) return;
    open_ = true;
    marks_ = File_Marks();
  }

 private:
  int first_;
  int last_;
  bool open_ = false;
  std::array<long, 4> marks_{};
};

// The writes of one pile-property look-up, as the look-up itself makes them.
void Write_Section_Record(const std::array<double, 5>& value, unsigned written) {
  auto& r = Section_At_Depth;
  if (written & 1u) r.DiameterAtDepth = value[0];
  if (written & 2u) r.InertiaAtDepth = value[1];
  if (written & 4u) r.AreaAtDepth = value[2];
  if (written & 8u) r.EIAtDepth = value[3];
  if (written & 16u) r.SecondDimAtDepth = value[4];
}

// After a node's set-up: its state for the next passes unless it warned.
void Keep_Node(Kept_PY_Node& kept, std::uint64_t stamp, const Kept_Node_Key& key, bool clean,
               const PY_Model& model, const PY_Point& pt) {
  kept.stamp = stamp;
  kept.key = key;
  kept.keep = false;
  if (!clean) return;
  bool hit = false;
  const Section_Depth_Term& term = Find_Slot(Depth_Terms.section, stamp, Depth_Key(pt.x), hit);
  if (!hit) return;
  kept.section = term.value;
  kept.section_written = term.written;
  kept.b = pt.b;
  kept.pm = pt.pm;
  kept.ym = pt.ym;
  kept.at_node = PY_Dispatch_State.b_AtNode;
  model.Save_State(kept.model);
  kept.keep = true;
}

void Take_Kept_Node(const Kept_PY_Node& kept, PY_Model& model, PY_Point& pt) {
  Write_Section_Record(kept.section, kept.section_written);
  pt.b = kept.b;
  pt.pm = kept.pm;
  pt.ym = kept.ym;
  model.Load_State(kept.model);
  PY_Dispatch_State.b_AtNode = kept.at_node;
}

}  // namespace

void Run_PY_Generator(int L, PY_Model& model) {
  const bool report_mode = Run_Options.b_PrintPYCurves != 0;
  const int first = Pile_Solution.i_FirstNodeOfLayer;
  const int last = Pile_Solution.i_LastNodeOfLayer;
  // Within a lateral solution a node's set-up is done once for as long as its
  // key holds.
  const std::uint64_t stamp = report_mode ? 0 : Depth_Terms.solution;
  const void* type = stamp != 0 ? model.Kept_Type() : nullptr;
  Kept_Span span(first, last);
  for (int i = first; i <= last; ++i) {
    PY_Point pt;
    pt.layer = L;
    pt.i = i;
    pt.report_mode = report_mode;
    pt.first_in_range = i == first;
    pt.x = Pile_Nodes.XNode[i];
    pt.z = report_mode ? PY_Dispatch_State.PYOutputDepth[i] : Pile_Nodes.XNodeVertical[i];
    pt.zg = pt.z - Soil_Layers.GroundSurfaceDepth;
    pt.pile_y = Pile_Deflection_At_Point(pt);

    Kept_PY_Node* kept = type != nullptr && i >= 1 && i <= kNodeRoom ? &Depth_Terms.kept_nodes[i] : nullptr;
    Kept_Node_Key key;
    bool restored = false;
    if (kept != nullptr) {
      key = Node_Key(pt, type);
      if (kept->stamp == stamp && kept->key == key) {
        if (kept->keep) {
          if (Error_Set()) return;
          Take_Kept_Node(*kept, model, pt);
          restored = true;
        }
        kept = nullptr;  // kept already, or known to have other effects: prepared in full
      }
    }
    if (!restored) {
      std::uint64_t warnings = 0;
      if (kept != nullptr) {
        span.Open();
        warnings = Run_State.i_Warning_Calls;
      }
      Set_Section_Properties_At_Depth(pt.x);
      if (Error_Set()) return;
      pt.b = Section_At_Depth.DiameterAtDepth;
      pt.pm = fn_P_Multiplier_at_Depth_X(pt.z);
      pt.ym = fn_Y_Multiplier_at_Depth_X(pt.z);

      if (!model.Prepare(pt) || Error_Set()) return;
      if (kept != nullptr) Keep_Node(*kept, stamp, key, Run_State.i_Warning_Calls == warnings, model, pt);
    }
    if (report_mode) {
      Write_Report_Curve(model, pt);
    } else if (!Set_Node_Modulus(model, pt)) {
      return;
    }
  }
}

namespace {

// One column of the modifier table at depth z: 1 outside the table, the lower
// row of a step (a depth repeated on two rows) at the step, linear in between.
double Multiplier_At_Depth(const std::array<double, kMaxPYModifiers + 1>& value, double z) {
  const int m = PY_Modifiers.i_Num_PY_Modifiers;
  const auto& d = PY_Modifiers.PYMod_Depth;
  if (Run_Options.b_UsePYModifiers == 0 || m < 2 || m > kMaxPYModifiers) return 1.0;
  if (z < d[1] || z > d[m]) return 1.0;
  int k = m;
  for (int kk = 2; kk <= m; ++kk) {
    if (d[kk] >= z) {
      k = kk;
      break;
    }
  }
  if (z == d[m]) return value[k];
  if (z == d[k]) return d[k + 1] == d[k] ? value[k + 1] : value[k];
  return value[k - 1] + (value[k] - value[k - 1]) * (z - d[k - 1]) / (d[k] - d[k - 1]);
}

}  // namespace

double fn_P_Multiplier_at_Depth_X(double z) { return Multiplier_At_Depth(PY_Modifiers.PYMod_PMult, z); }
double fn_Y_Multiplier_at_Depth_X(double z) { return Multiplier_At_Depth(PY_Modifiers.PYMod_YMult, z); }

double Equivalent_Depth(int L, double z, double zg) {
  if (L < 2 || L > kLayerSlots || PY_Dispatch_State.i_Rock_Count != 0) return zg;
  // A layer whose equivalent top still holds the run set-up's marker has not
  // been through the layering correction: it keeps its actual depth rather
  // than a depth 10000 units above the ground.
  const double top_equivalent = Layering_Results.XLayerTopEquiv[L];
  if (top_equivalent == kNoEquivalentDepth) return zg;
  return z - Soil_Layers.XLayerTop[L] + top_equivalent;
}

void Write_PY_Table_Heading(int unit_system) {
  Out_File& f = Report_File();
  if (unit_system == i_Units_USCS) {
    f.Blank_Lines(1);
    f.Write_Line("   y, inches         p, lbs/in   ");
  } else if (unit_system == i_Units_SI) {
    f.Blank_Lines(1);
    f.Write_Line("   y, meters          p, kN/m    ");
  }
  f.Write_Line("---------------   ---------------");
}

std::string PY_Table_Cell(double v, char decimal) {
  if (std::isnan(v)) return "Not-a-Number";
  const double a = std::fabs(v);
  if (a < 1.0e-12) v = 0.0;
  if (v == 0.0 || a < 1.0e-25) return " " + Fmt_F(0.0, 11, 5, decimal);
  if (a > 99999999.99) return Fmt_ES(v, 12, 5, decimal);
  if (a > 99999.99999) return " " + Fmt_F(v, 11, 0, decimal);
  if (a > 0.001) return " " + Fmt_F(v, 11, 5, decimal);
  if (a >= 1.0e-5) return " " + Fmt_F(v, 11, 8, decimal);
  return Fmt_ES(v, 12, 5, decimal);
}

void Write_PY_Table_Row(double y, double p) {
  const char decimal = Report_File().Decimal();
  Line(Report_File()).X(2).A(PY_Table_Cell(y, decimal)).X(6).A(PY_Table_Cell(p, decimal)).end();
}

void Write_PY_Block_Heading(std::string_view heading) {
  Out_File& f = Report_File();
  f.Blank_Lines(2);
  f.Write_Line(heading);
  f.Blank_Lines(1);
}

void Write_PY_Value_Line(std::string_view label, double value, int decimals, std::string_view unit) {
  Line line(Report_File());
  line.A(label).T(56).A("= ").F(value, 12, decimals);
  if (!unit.empty()) line.X(1).A(unit);
  line.end();
}

void Write_PY_Integer_Line(std::string_view label, long long value, int width, std::string_view suffix) {
  Line(Report_File()).A(label).T(56).A("= ").I(value, width).A(suffix).end();
}

void Write_PY_Layer_Lines(const PY_Point& pt, int layer_width) {
  Write_PY_Integer_Line("Soil Layer Number", pt.layer, layer_width);
  Write_PY_Depth_Lines(pt);
}

void Write_PY_Depth_Lines(const PY_Point& pt) {
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  Write_PY_Value_Line("Depth of top of Layer " + Fmt_I(pt.layer, 0) + " below pile head",
                      Report_Depth(Soil_Layers.XLayerTop[pt.layer]), 3, ft);
  Write_PY_Value_Line("Depth of p-y curve below pile head", Report_Depth(pt.z), 3, ft);
  Write_PY_Value_Line("Depth of p-y curve below ground surface", Report_Depth(pt.zg), 3, ft);
}

void Write_PY_Multiplier_Lines(const PY_Point& pt, int decimals) {
  Write_PY_Value_Line("p-multiplier", pt.pm, decimals);
  Write_PY_Value_Line("y-multiplier", pt.ym, decimals);
}

double Report_Depth(double depth) { return Run_Options.IUNITS == i_Units_USCS ? depth / 12.0 : depth; }

std::string Trim_Label(const std::string& label) {
  const size_t end = label.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : label.substr(0, end + 1);
}

std::string_view US_Or_SI(std::string_view us, std::string_view si) {
  return Run_Options.IUNITS == i_Units_USCS ? us : si;
}

}  // namespace nelvo
