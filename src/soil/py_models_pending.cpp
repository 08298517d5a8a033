// Generators of the soil models this build does not have yet. Each ends the run
// with an internal error that names the model, never with a modulus of zero.
// A model's own file replaces its line here.
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"

namespace nelvo {

void Compute_PY_Stiff_Clay_With_Free_Water(int L) {
  Report_PY_Model_Not_Built(L, "StfClyBW", "Compute_PY_Stiff_Clay_With_Free_Water");
}
void Compute_PY_Stiff_Clay_Without_Free_Water(int L) {
  Report_PY_Model_Not_Built(L, "StfClyAW", "Compute_PY_Stiff_Clay_Without_Free_Water");
}
void Compute_PY_Stiff_Clay_Without_Free_Water_K(int L) {
  Report_PY_Model_Not_Built(L, "StfClyAK", "Compute_PY_Stiff_Clay_Without_Free_Water_K");
}
void Compute_PY_Loess(int L) { Report_PY_Model_Not_Built(L, "KS Loess", "Compute_PY_Loess"); }
void Compute_PY_Piedmont_Residual_Soil(int L) {
  Report_PY_Model_Not_Built(L, "Piedmont", "Compute_PY_Piedmont_Residual_Soil");
}

}  // namespace nelvo
