#pragma once

#include "metrology/target.h"

#include <array>

namespace Metrology {

/// Indices of three vertices, counter-clockwise seen from outside.
using Triangle = std::array<std::size_t, 3>;

/// A nominal surface with its search tree. It never changes, and copies share it.
class Mesh final : public Target
{
public:
    /// Fails as `Degenerate` for an index out of range, or if no triangle has an area.
    Mesh(const Points& vertices, const std::vector<Triangle>& triangles);

    /// From the nearest place on any triangle; positive outside.
    Gap gapTo(const Vector& point) const override;

    /// The centre of gravity of the surface.
    const Vector& centre() const;

private:
    struct Facets;
    std::shared_ptr<const Facets> _facets;
};

} // namespace Metrology
