// The frame every p-y model plugs into. Run_PY_Generator walks the node range of
// one layer (or, in report mode, its range of output points), takes the depths,
// the pile width and the p- and y-multipliers, and then either stores the secant
// modulus and the soil-movement load term of each node (solver mode) or writes
// the report block, the p-y table and the Line 7 / Line 8 plot records of each
// curve (report mode). A model supplies only what is its own through PY_Model:
// its properties and checks, its curve, its small-deflection rule, its report
// lines, its deflection list and its plot labels.
#pragma once

#include <array>
#include <new>
#include <string>
#include <string_view>

#include "tables/depth_terms.h"

namespace nelvo {

inline constexpr int kMaxPYReportPoints = 50;

// One node (solver mode) or one output point (report mode) of a layer.
struct PY_Point {
  int layer = 0;
  int i = 0;                  // node or output-point number
  bool report_mode = false;
  bool first_in_range = false;  // i is the first node of the layer's range
  double x = 0.0;             // depth along the pile below the pile head
  double z = 0.0;             // vertical depth below the pile head
  double zg = 0.0;            // depth below the ground surface
  double b = 0.0;             // pile width at x
  double pm = 1.0;            // p-multiplier at z
  double ym = 1.0;            // y-multiplier at z
  // The pile's deflection at the point, whose sign sets the side of a sloping
  // ground: the node's own in solver mode; in report mode the deflection at
  // the curve's depth, interpolated in vertical depth between the two nodes
  // around it (the head's or the tip's beyond the node grid).
  double pile_y = 0.0;
};

// The deflections y' (before the y-multiplier) at which a report-mode curve is
// printed, numbered from 1.
struct PY_Report_Deflections {
  int count = 0;
  std::array<double, kMaxPYReportPoints + 1> y{};
  void Add(double v) { y[++count] = v; }
};

class PY_Model {
 public:
  virtual ~PY_Model() = default;

  // Reads the model's properties at the point, applies its checks and warnings
  // and derives its curve. Returns false when it recorded an error.
  virtual bool Prepare(const PY_Point& pt) = 0;

  // The model's own curve p0(y') for a relative deflection y' >= 0.
  virtual double P0(double y) const = 0;

  // Solver mode: the secant modulus at y'. The default is pm p0(y') / (ym y');
  // models with a small-deflection rule override it.
  virtual double Secant_Modulus(const PY_Point& pt, double y) const;

  // Called right after the modulus is stored at the node; false when the model
  // recorded an error about it (a not-a-number modulus, for example).
  virtual bool Check_Modulus(const PY_Point& /*pt*/, double /*y*/, double /*es*/) { return true; }

  // Whether the relative deflection is measured from the soil movement, and
  // whether the model rewrites the node's load term under soil movement.
  virtual bool Subtracts_Soil_Movement() const { return true; }
  virtual bool Writes_Load_Term() const { return true; }

  // Report mode: the block of lines before the p-y table, the deflections
  // printed, and the words of the Line 7 and Line 8 labels of the run's units.
  virtual void Write_Block(const PY_Point& pt) = 0;
  virtual void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const = 0;
  // One row of the p-y table (Write_PY_Table_Row by default).
  virtual void Write_Table_Row(double y, double p);
  // Lines after the rows of the p-y table (none by default).
  virtual void Write_After_Table(const PY_Point& /*pt*/) {}
  virtual std::string_view Line7_Text() const = 0;
  virtual std::string_view Line8_Text() const = 0;

  // Solver mode within a lateral solution: a model whose prepared state is its
  // members alone, set by Prepare from the point and the tables without regard
  // to the node before, whose Prepare looks up no pile property itself and
  // writes to the shared tables only values already there after its first
  // call, names its type (nullptr: it keeps nothing) and copies itself to and
  // from a node's slot (Kept_PY_Model does all three).
  virtual const void* Kept_Type() const { return nullptr; }
  virtual void Save_State(unsigned char* /*slot*/) const {}
  virtual void Load_State(const unsigned char* /*slot*/) {}
};

// The base of a model whose node set-up may be kept: the next passes of the
// solution copy the prepared model back instead of preparing it again.
template <typename Model>
class Kept_PY_Model : public PY_Model {
 public:
  const void* Kept_Type() const final { return &kType; }
  void Save_State(unsigned char* slot) const final {
    static_assert(sizeof(Model) <= kKeptModelBytes && alignof(Model) <= 16);
    ::new (static_cast<void*>(slot)) Model(static_cast<const Model&>(*this));
  }
  void Load_State(const unsigned char* slot) final {
    static_cast<Model&>(*this) = *std::launder(reinterpret_cast<const Model*>(slot));
  }

 private:
  static constexpr char kType = 0;
};

// Curve terms kept per node in solver mode: a model derives them from the
// values in `key` alone (its own id tells the layouts apart), so a node whose key
// is the same bit for bit gets the same terms without computing them again.
enum PY_Curve_Model : int { kCurveSandReese = 1, kCurveWeakRock = 2 };
bool Find_PY_Curve(const PY_Point& pt, int model, const std::array<double, kCurveKeySize>& key,
                   std::array<double, kCurveValueSize>& value);
void Keep_PY_Curve(const PY_Point& pt, int model, const std::array<double, kCurveKeySize>& key,
                   const std::array<double, kCurveValueSize>& value);

// tan a, cos a and cos(pi/4 + a) of an effective slope angle a, computed once
// per angle.
const Slope_Trig_Term& Slope_Trig(double a);

// Runs the model over the node range i_FirstNodeOfLayer .. i_LastNodeOfLayer of
// layer L, in report mode when b_PrintPYCurves is set. Returns at once after an
// error, leaving the rest of the range as it was.
void Run_PY_Generator(int L, PY_Model& model);

// p- and y-multipliers at a depth below the pile head (1.0 without modifiers).
double fn_P_Multiplier_at_Depth_X(double z);
double fn_Y_Multiplier_at_Depth_X(double z);

// The equivalent depth of the soil models that use the layering correction:
// below layer 1 and above any rock, the depth below the layer top added to the
// equivalent depth of the top; otherwise (and for a layer the layering
// correction has not reached) the depth below the ground surface.
double Equivalent_Depth(int L, double z, double zg);

// p-y table of the report: heading by unit system, and one row.
void Write_PY_Table_Heading(int unit_system);
void Write_PY_Table_Row(double y, double p);
// The 12-character cell of one table value.
std::string PY_Table_Cell(double v, char decimal = '.');

// Report-block helpers: the lines every block shares.
// Two empty lines, the heading, one empty line.
void Write_PY_Block_Heading(std::string_view heading);
// "Soil Layer Number" (layer in `width` columns) and the three depth lines.
void Write_PY_Layer_Lines(const PY_Point& pt, int layer_width);
// The three depth lines alone: top of the layer, curve below the pile head and
// below the ground surface, in report depth units.
void Write_PY_Depth_Lines(const PY_Point& pt);
// A labelled value: label, "= " from column 56, the value in 12 columns with
// `decimals` decimals, then a blank and the unit unless it is empty.
void Write_PY_Value_Line(std::string_view label, double value, int decimals, std::string_view unit = {});
// A labelled integer in `width` columns followed by `suffix` as written.
void Write_PY_Integer_Line(std::string_view label, long long value, int width, std::string_view suffix = {});
// "p-multiplier" and "y-multiplier" with the given decimals.
void Write_PY_Multiplier_Lines(const PY_Point& pt, int decimals);

// Report units: a depth in the report's depth unit (feet in US runs) and the
// trimmed texts of the unit labels.
double Report_Depth(double depth);
std::string Trim_Label(const std::string& label);
// The US text in US runs, the SI text otherwise.
std::string_view US_Or_SI(std::string_view us, std::string_view si);

}  // namespace nelvo
