// Angle constants shared by the soil models, the echo and the input readers.
#pragma once

#include <numbers>

namespace nelvo {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kQuarterPi = std::numbers::pi / 4.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace nelvo
