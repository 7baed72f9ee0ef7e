#pragma once

#include "zel/base/geometry.h"

#include <optional>

namespace Zel {

/// What commands need to know of a motion of the part: whether it mirrors, and at which plane.
class Transformation
{
public:
    Transformation() = default;
    explicit Transformation(const Plane3d& mirror) : _mirror(mirror) {}

    bool includesMirror(Plane3d* plane) const
    {
        if (_mirror)
            *plane = *_mirror;
        return _mirror.has_value();
    }

private:
    std::optional<Plane3d> _mirror;
};

} // namespace Zel
