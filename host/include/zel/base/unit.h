#pragma once

namespace Zel {

/// How a quantity is shown: the value inside the program times `displayFactor`, then `suffix`.
struct Unit
{
    const char* suffix;
    double displayFactor;
};

/// Millimetres.
inline constexpr Unit uLength{" mm", 1.0};

/// Radians inside, degrees on screen.
inline constexpr Unit uAngle{"°", 57.29577951308232};

} // namespace Zel
