// Dispatch of the p-y generators by each layer's soil-model code, with the rock
// bookkeeping that decides which layers lie below rock.
#pragma once

#include <string_view>

namespace nelvo {

// Rock class of a generator in the dispatch: soil layers below rock use their
// actual depth; "WeakRock" counts itself before it is flagged.
enum class PY_Rock_Class { Soil, Weak_Rock, Rock, Neither };

struct PY_Generator_Entry {
  std::string_view code;  // the 8-character code, blank-padded
  void (*generator)(int L);
  PY_Rock_Class rock_class;
};

// The generator of layer L's code; nullptr for "Frz Soil", "Undefined" and any
// index that names no model.
const PY_Generator_Entry* Find_PY_Generator(int L);

// One dispatch pass over the layers with nodes: i_Rock_Count from 0, each
// layer's generator, the below-rock flags. Returns at once after an error.
// The load-case loop calls this after every pass that did not converge.
void Dispatch_PY_Generators();

// The dispatch pass, then (pass = 1, what every caller outside the iteration
// passes) every modulus that is not a number is set to 0.
void Compute_PY_Curves_For_Layers(int pass);

}  // namespace nelvo
