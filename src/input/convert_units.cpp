// Conversion of the input to computation units. Entries beyond the counts of a
// run are scaled too; nothing reads them. The depths of the distributed loads
// of LOADING are converted by their reader; those of LRFD LOADS here.
#include "input/convert_units.h"

#include "tables/input_controls.h"
#include "tables/lrfd_data.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {
constexpr double kInchesPerFoot = 12.0;
constexpr double kSqInchesPerSqFoot = 144.0;
constexpr double kCuInchesPerCuFoot = 1728.0;
constexpr int kWeakRock = 10;
constexpr int kVuggyLimestone = 11;
}  // namespace

void Convert_Input_Units_US() {
  if (Run_Options.b_Units_Converted != 0 || Run_Options.IUNITS != i_Units_USCS) return;
  Soil_Layers_Table& soil = Soil_Layers;

  Pile_Sections.PileLength *= kInchesPerFoot;
  soil.GroundSurfaceDepth *= kInchesPerFoot;

  for (int p = 1; p <= kSoilProfilePoints; ++p) {
    soil.Depth_Pts_Wt[p] *= kInchesPerFoot;
    soil.Depth_Pts[p] *= kInchesPerFoot;
    soil.XLayerTop[p] *= kInchesPerFoot;
    soil.XLayerBottom[p] *= kInchesPerFoot;
    soil.Soil_C[p] /= kSqInchesPerSqFoot;
    soil.HyLiq_Sr[p] /= kSqInchesPerSqFoot;
    soil.Soil_Gamma[p] /= kCuInchesPerCuFoot;
  }
  // The rock models hold their uniaxial strength in psi in the cohesion column:
  // undo the psf conversion above.
  const int layers = soil.i_Number_of_Layers < kMaxSoilLayers ? soil.i_Number_of_Layers : kMaxSoilLayers;
  for (int L = 1; L <= layers; ++L) {
    const int model = soil.i_SoilLayer_py_Type[L];
    if (model == kWeakRock || model == kVuggyLimestone) {
      soil.Soil_C[2 * L - 1] *= kSqInchesPerSqFoot;
      soil.Soil_C[2 * L] *= kSqInchesPerSqFoot;
    }
  }

  for (auto& point : Soil_Movements.SoilMove_Depth)
    for (double& depth : point) depth *= kInchesPerFoot;

  for (int j = 1; j <= kMaxSectionPoints; ++j) Section_Profile.Depth[j] *= kInchesPerFoot;

  const int outputs = PY_Output_Depths.i_Num_PY_Output_Depths < kMaxPYOutputDepths
                          ? PY_Output_Depths.i_Num_PY_Output_Depths
                          : kMaxPYOutputDepths;
  for (int r = 1; r <= outputs; ++r) PY_Output_Depths.PYOut_Depth[r] *= kInchesPerFoot;

  Section_Profile.i_Num_Section_Points = 2 * Pile_Sections.i_Num_Sections;

  for (int k = 1; k <= kMaxPYModifiers; ++k) PY_Modifiers.PYMod_Depth[k] *= kInchesPerFoot;

  for (int k = 1; k <= kSoilProfilePoints; ++k) soil.UserPY_P[k][0] *= kInchesPerFoot;

  for (int s = 1; s <= kMaxSections; ++s) {
    Pile_Section& sec = Pile_Sections.Section[s];
    sec.SectionLength *= kInchesPerFoot;
    sec.SectionTopDepth *= kInchesPerFoot;
    sec.SectionBottomDepth *= kInchesPerFoot;
  }

  for (auto& point : LRFD_Data.LRFD_DL_Depth)
    for (double& depth : point) depth *= kInchesPerFoot;

  Run_Options.b_Units_Converted = -1;
}

void Convert_Input_Units_SI() {
  if (Run_Options.b_Units_Converted != 0) return;
  Run_Options.b_Units_Converted = -1;
}

}  // namespace nelvo
