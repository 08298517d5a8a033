// The p-y dispatch: the table of generators by soil-model code and the pass
// over the layers that computes every node's secant soil modulus.
#include "soil/py_dispatch.h"

#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "soil/py_generators.h"
#include "soil/soil_codes.h"
#include "tables/pile_nodes.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// Entries are searched in this order and the first whose code matches a layer wins; each code is 8
// characters, blank-padded (so "Sand    " carries four trailing blanks).
constexpr PY_Generator_Entry kGenerators[] = {
    {"SoftClay", Compute_PY_Soft_Clay, PY_Rock_Class::Soil},
    {"SoftClyJ", Compute_PY_Soft_Clay_With_J, PY_Rock_Class::Soil},
    {"StfClyBW", Compute_PY_Stiff_Clay_With_Free_Water, PY_Rock_Class::Soil},
    {"StfClyAW", Compute_PY_Stiff_Clay_Without_Free_Water, PY_Rock_Class::Soil},
    {"StfClyAK", Compute_PY_Stiff_Clay_Without_Free_Water_K, PY_Rock_Class::Soil},
    {"Sand    ", Compute_PY_Sand_Reese, PY_Rock_Class::Soil},
    {"API Sand", Compute_PY_API_Sand, PY_Rock_Class::Soil},
    {"Liq Sand", Compute_PY_Liquefied_Sand, PY_Rock_Class::Soil},
    {"HyLiqSnd", Compute_PY_Liquefied_Sand_Hybrid, PY_Rock_Class::Soil},
    {"Cem Silt", Compute_PY_Cemented_Silt, PY_Rock_Class::Soil},
    {"User p-y", Compute_PY_User_Input_Curves, PY_Rock_Class::Neither},
    {"WeakRock", Compute_PY_Weak_Rock, PY_Rock_Class::Weak_Rock},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, PY_Rock_Class::Rock},
    {"MassRock", Compute_PY_Massive_Rock, PY_Rock_Class::Rock},
    {"KS Loess", Compute_PY_Loess, PY_Rock_Class::Soil},
    {"Piedmont", Compute_PY_Piedmont_Residual_Soil, PY_Rock_Class::Rock},
    {"Elast SG", Compute_PY_Elastic_Subgrade, PY_Rock_Class::Rock},
};

}  // namespace

const PY_Generator_Entry* Find_PY_Generator(int L) {
  for (const PY_Generator_Entry& entry : kGenerators)
    if (Layer_Code_Is(L, entry.code)) return &entry;
  return nullptr;
}

// Flags use the rock count before each layer: for Soil, Rock, Soil, WeakRock the counts run 0,
// 0→1, 1, 1→2, flagging layers 3 and 4.
void Dispatch_PY_Generators() {
  auto& state = PY_Dispatch_State;
  // Reset per pass so each pass counts rock afresh from the top layer.
  state.i_Rock_Count = 0;
  const int layers = Soil_Layers.i_Number_of_Layers;
  // Bounded by both the layer count and the table's slot capacity.
  for (int L = 1; L <= layers && L <= kMaxLayerSlots; ++L) {
    if (Pile_Nodes.i_TopNodeInLayer[L] == 0) continue;
    // The generator reads its node range from these two fields, so they must be set before the
    // call.
    Pile_Solution.i_FirstNodeOfLayer = Pile_Nodes.i_TopNodeInLayer[L];
    Pile_Solution.i_LastNodeOfLayer = Pile_Nodes.i_BottomNodeInLayer[L];
    const PY_Generator_Entry* entry = Find_PY_Generator(L);
    if (entry == nullptr) continue;  // no model: the nodes keep their preset modulus
    entry->generator(L);
    // Later layers are left as they were, and the rock count stays partial.
    if (Error_Set()) return;
    switch (entry->rock_class) {
      case PY_Rock_Class::Soil:
        // Soil is flagged only when some rock layer lies above it.
        if (state.i_Rock_Count > 0) state.b_BelowRock[L] = -1;
        break;
      case PY_Rock_Class::Weak_Rock:
        ++state.i_Rock_Count;
        // Weak rock is counted before flagging, so it is always flagged, even as the first rock
        // layer.
        state.b_BelowRock[L] = -1;
        break;
      case PY_Rock_Class::Rock:
        // Checked before counting, so the first rock layer is not flagged.
        if (state.i_Rock_Count > 0) state.b_BelowRock[L] = -1;
        ++state.i_Rock_Count;
        break;
      case PY_Rock_Class::Neither:
        break;
    }
  }
}

void Compute_PY_Curves_For_Layers(int pass) {
  Dispatch_PY_Generators();
  // On an error, or any pass other than 1, moduli that are not a number stay as they are.
  if (Error_Set() || pass != 1) return;
  const int n = Pile_Solution.i_Number_of_Nodes;
  for (int i = 1; i <= n && i <= kNodeRoom; ++i)
    if (std::isnan(Pile_Nodes.EsNode[i])) Pile_Nodes.EsNode[i] = 0.0;
}

}  // namespace nelvo
