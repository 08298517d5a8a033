// Node-to-layer assignment and the report of p-y curves at specified depths.
#include "soil/layer_assignment.h"

#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/plot_records.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "section/section_at_depth.h"
#include "soil/py_dispatch.h"
#include "soil/py_frame.h"
#include "tables/input_controls.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// The assignment over points 1..count whose depths x(i) are given, ascending.
// Nodes deeper than the last layer belong to it (the property functions then
// report the profile too short); output depths there belong to no layer, so
// they get no curve (`clip_last`).
template <typename Depth>
void Assign_Points_To_Layers(int count, Depth x, bool clip_last) {
  // Each array holds, per layer, a 1-based point index; 0 marks a layer that holds no point. Both
  // are cleared first so that layers skipped below stay 0.
  auto& top = Pile_Nodes.i_TopNodeInLayer;
  auto& bottom = Pile_Nodes.i_BottomNodeInLayer;
  top.fill(0);
  bottom.fill(0);
  if (count < 1) return;
  int last_layer = 0;
  const int layers = Soil_Layers.i_Number_of_Layers;
  for (int L = 1; L <= layers && L <= kMaxLayerSlots; ++L) {
    int i = count;
    // Finds the first point at or below the layer top. If there is none, i stays at count, the
    // deepest point. Example: depths 0, 2, 4, 6 with a top at 3 give i = 3.
    for (int k = 1; k <= count; ++k) {
      if (x(k) >= Soil_Layers.XLayerTop[L]) {
        i = k;
        break;
      }
    }
    // The layer ends above point i, so it is too thin to hold a point and keeps 0. A point exactly
    // on an interface passes the >= test and falls into the lower layer.
    if (Soil_Layers.XLayerBottom[L] < x(i)) continue;
    top[L] = i;
    last_layer = L;
    // Once the deepest point is no deeper than this layer's bottom, the layers below can hold no
    // point.
    if (!(Soil_Layers.XLayerBottom[L] < x(count))) break;  // the tip lies in this layer
  }
  if (last_layer == 0) return;
  int last_point = count;
  // Drops trailing points below the last layer's bottom, but never past its own top point.
  // Example: with a bottom at 10 and depths 8, 12, 14, bottom is the index of 8.
  if (clip_last)
    while (last_point > top[last_layer] && x(last_point) > Soil_Layers.XLayerBottom[last_layer]) --last_point;
  bottom[last_layer] = last_point;
  for (int L = 1; L < last_layer; ++L) {
    if (top[L] == 0) continue;
    int next = L + 1;
    while (next < last_layer && top[next] == 0) ++next;
    // The bottom is one before the next layer's top that holds a point, so empty layers are jumped
    // over. The next index stops at last_layer, whose top is never 0.
    bottom[L] = top[next] - 1;
  }
}

// Depth above the ground surface: the non-fatal-looking input error 23, which
// still ends the run. Depths in computation units.
void Report_Depth_Above_Ground(int i, double depth) {
  const std::string label = Trim_Label(Unit_Labels.UnitLblLen);
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Write_Line("**** Input Data Error No. 23 (This error is non-fatal) ****");
    f->Blank_Lines(1);
    Line(*f).A("p-y curves cannot be generated at depth number ").I(i, 0).end();
    Line(*f).A("The specified depth for the generated p-y curve is ").F(depth, 0, 3).A(" ").A(label).end();
    f->Write_Line("This depth is above the ground surface for this soil profile.");
    f->Blank_Lines(1);
    Line(*f)
        .A("The elevation of the ground surface is ")
        .F(Soil_Layers.GroundSurfaceDepth, 0, 3)
        .A(" ")
        .A(label)
        .A(" below the top of the pile.")
        .end();
    f->Blank_Lines(1);
  }
  // Records the error in the run state, which the caller sees after this report.
  Run_State.i_Error_Number = 123;
  // Writes the depth with a zero point count, so the plot file still gets this curve's record.
  Plot_Record().Real(depth).Zero_Count().Label("Line 7:  p-y curve depth, no. p-y points");
}

// The node grid of the pile as the load cases use it.
void Restore_Node_Grid() {
  auto& sol = Pile_Solution;
  const int increments = Run_Options.NumberPileIncrements;
  if (increments < 1) return;
  sol.PileIncrement = Pile_Sections.PileLength / increments;
  sol.i_Number_of_Nodes = increments + 1;
  const int n = sol.i_Number_of_Nodes;
  // The loop stops at kNodeRoom, so a grid longer than the arrays is cut short.
  for (int i = 1; i <= n && i <= kNodeRoom; ++i) Pile_Nodes.XNode[i] = (i - 1) * sol.PileIncrement;
  // Puts the tip node exactly at the pile length. Example: length 100 with 3 increments gives
  // 33.333…, and 3 times that may miss 100 by rounding.
  if (n <= kNodeRoom) Pile_Nodes.XNode[n] = Pile_Sections.PileLength;
  // The nodes are reassigned because XNode was overwritten with output depths.
  Assign_Nodes_To_Layers(n);
  Assign_Nodes_To_Sections(n);
}

}  // namespace

void Assign_Nodes_To_Layers(int nn) {
  // Uses vertical depths without clipping, so nodes below the profile stay in the last layer.
  Assign_Points_To_Layers(nn, [](int i) { return Pile_Nodes.XNodeVertical[i]; }, false);
}

void Assign_PY_Output_Depths_To_Layers(int np) {
  Assign_Points_To_Layers(np, [](int i) { return Pile_Nodes.XNode[i]; }, true);
}

void Write_PY_Curves_At_Specified_Depths() {
  int count = PY_Output_Depths.i_Num_PY_Output_Depths;
  // Clamps the count to 0..kMaxPYOutputDepths before it indexes any array.
  if (count < 0) count = 0;
  if (count > kMaxPYOutputDepths) count = kMaxPYOutputDepths;
  Plot_Record().Int(count).Label("Line 6 : number of output p-y curves");
  Message_File().Blank_Lines(1);
  Message_File().Write_Line("Computing p-y curves for output at user-specified depths.");
  Write_Centered_Heading("p-y Curves Reported for Specified Depths");

  for (int i = 1; i <= count; ++i) {
    const double depth = PY_Output_Depths.PYOut_Depth[i];
    // One depth above the ground ends the whole report, after the node grid is rebuilt from the
    // overwritten XNode.
    if (depth < Soil_Layers.GroundSurfaceDepth) {
      Report_Depth_Above_Ground(i, depth);
      Restore_Node_Grid();
      return;
    }
    // The output depths temporarily take the place of nodes, so the generators evaluate curves at
    // them. They must ascend for the layer assignment to hold.
    Pile_Nodes.XNode[i] = depth;
    PY_Dispatch_State.PYOutputDepth[i] = depth;
  }
  Assign_PY_Output_Depths_To_Layers(count);

  const int layers = Soil_Layers.i_Number_of_Layers;
  for (int L = 1; L <= layers && L <= kMaxLayerSlots; ++L) {
    // Set to 1 only when this layer is flagged as below rock.
    PY_Dispatch_State.i_Rock_Count = PY_Dispatch_State.b_BelowRock[L] != 0 ? 1 : 0;
    if (Pile_Nodes.i_TopNodeInLayer[L] != 0) {
      // The generator reads its point range from these two fields.
      Pile_Solution.i_FirstNodeOfLayer = Pile_Nodes.i_TopNodeInLayer[L];
      Pile_Solution.i_LastNodeOfLayer = Pile_Nodes.i_BottomNodeInLayer[L];
      if (const PY_Generator_Entry* entry = Find_PY_Generator(L)) {
        entry->generator(L);
        if (Error_Set()) return;
      }
      Report_File().Blank_Lines(3);
    }
  }
  Restore_Node_Grid();
}

}  // namespace nelvo
