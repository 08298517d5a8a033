// Conversion of the input tables to computation units, once per call after the
// echo of the input: US runs from feet, psf and pcf to inches, psi and pounds
// per cubic inch; SI input already arrives in computation units.
#pragma once

namespace nelvo {
// Converts every US input table in place, unless Run_Options.b_Units_Converted
// says the conversion has been done; then sets the flag.
void Convert_Input_Units_US();
// Changes no value: only sets Run_Options.b_Units_Converted.
void Convert_Input_Units_SI();
}  // namespace nelvo
