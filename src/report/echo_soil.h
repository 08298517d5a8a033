// The soil layering echo and the summary table of input soil properties.
// Values are echoed in input units, before the conversion.
#pragma once

namespace nelvo {

// "Soil and Rock Layering Information": one paragraph per layer, the depth of
// the profile below the tip, the unit-weight range check and (wide report)
// the property summary. Completes the input: each layer's top becomes the
// bottom of the layer above, and every "MassRock" layer gets its Hoek-Brown
// constant mi from its rock type. Records warning 354.
void Echo_Soil_Layers();

// "Summary of Input Soil Properties": two rows per layer, with the optional
// columns of the soil models present in the profile.
void Write_Soil_Property_Summary();

// The Hoek-Brown material constant mi of rock types 1 to 71; 0 for any other
// type.
int fn_Hoek_Brown_Mi(int rock_type);

}  // namespace nelvo
