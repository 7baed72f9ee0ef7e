/*
 * Keeps a triangle mesh as facets and measures signed distances from it. The constructor drops
 * triangles without area, stores the rest beside a tree of their bounding boxes, and shares the
 * result as constant. A query takes candidates from the tree, has each facet work out its own gap,
 * and widens the search until no box left out could hold a nearer facet.
 */
#include "metrology/mesh.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/search_tree.h"

#include <algorithm>
#include <limits>

namespace Metrology {
namespace {

/// Distances that differ by less are the same, and twice an area below it is none.
constexpr double ROUNDING = 1e-11;

constexpr unsigned FIRST_CANDIDATES = 4;

struct Facet
{
    std::array<Vector, 3> corners;
    Vector normal;

    Box box() const
    {
        return {corners[0].cwiseMin(corners[1]).cwiseMin(corners[2]),
                corners[0].cwiseMax(corners[1]).cwiseMax(corners[2])};
    }

    Gap gapTo(const Vector& point) const
    {
        const double height = normal.dot(point - corners[0]);
        Vector shortest = Vector::Constant(std::numeric_limits<double>::infinity());
        for (std::size_t index = 0; index < 3; ++index) {
            const Vector edge = corners[(index + 1) % 3] - corners[index];
            const Vector offset = point - corners[index];
            // Corners run counter-clockwise about the normal, so this skips an edge that the point
            // is not beyond. If it skips all three, `shortest` stays infinite and the height above
            // the plane is the distance.
            if (edge.cross(offset).dot(normal) >= 0)
                continue;
            const Vector away = offset - std::clamp(offset.dot(edge) / edge.squaredNorm(), 0.0, 1.0) * edge;
            if (away.squaredNorm() < shortest.squaredNorm())
                shortest = away;
        }
        const double distance = std::copysign(shortest.norm(), height);
        if (std::isinf(distance) || std::abs(distance) < ROUNDING)
            return {height, normal};
        // Dividing by the signed distance turns the gradient to where the distance grows, on
        // either side. A point 3 below the plane and 4 beyond an edge gets −5, and a gradient with
        // 0.6 along the normal.
        return {distance, shortest / distance};
    }
};

/// The nearest of the facets shown to it. Facets that share the nearest edge or corner can disagree on the
/// side; the one that faces the point most squarely is right.
struct Nearest
{
    Gap gap{std::numeric_limits<double>::infinity(), Vector::Zero()};
    double facing = 0;

    void consider(const Facet& facet, const Vector& point)
    {
        const Gap candidate = facet.gapTo(point);
        const double nearer = std::abs(gap.distance) - std::abs(candidate.distance);
        const double candidateFacing = facet.normal.dot(candidate.gradient);
        // Of two facets at distance 5 that face the point by 0.6 and 0.8, the second wins in
        // either order.
        if (nearer > ROUNDING || (nearer > -ROUNDING && candidateFacing > facing)) {
            gap = candidate;
            facing = candidateFacing;
        }
    }
};

} // namespace

struct Mesh::Facets
{
    using Entry = std::pair<Box, std::size_t>;
    using Tree = SearchTree<Entry, 8>;

    std::vector<Facet> list;
    Tree tree;
    Vector centre = Vector::Zero();
};

Mesh::Mesh(const Points& vertices, const std::vector<Triangle>& triangles)
{
    requireUsable(vertices);
    auto facets = std::make_shared<Facets>();
    std::vector<Facets::Entry> entries;
    double weight = 0;
    for (const auto& [a, b, c] : triangles) {
        require(std::max({a, b, c}) < vertices.size(), Error::Reason::Degenerate,
                "A triangle names no vertex.");
        const Vector area = (vertices[b] - vertices[a]).cross(vertices[c] - vertices[a]);
        if (area.norm() < ROUNDING)
            continue;
        facets->list.push_back({{vertices[a], vertices[b], vertices[c]}, area.normalized()});
        // The number is the facet's index in `list`: both grow together, so skipped triangles
        // leave no gap.
        entries.emplace_back(facets->list.back().box(), entries.size());
        // Each weight is twice an area; the factor cancels in the division by `weight`.
        facets->centre += area.norm() * (vertices[a] + vertices[b] + vertices[c]) / 3;
        weight += area.norm();
    }
    require(!entries.empty(), Error::Reason::Degenerate, "The nominal element has no extent.");
    facets->centre /= weight;
    facets->tree = Facets::Tree(entries);
    _facets = std::move(facets);
}

Gap Mesh::gapTo(const Vector& point) const
{
    // The tree knows only boxes, so ask for more of them until one lies beyond the nearest facet.
    std::vector<Facets::Entry> entries;
    for (unsigned count = FIRST_CANDIDATES;; count *= 4) {
        entries.clear();
        _facets->tree.query(boost::geometry::index::nearest(point, count), std::back_inserter(entries));
        Nearest nearest;
        double farthestBox = 0;
        for (const auto& [box, index] : entries) {
            nearest.consider(_facets->list[index], point);
            farthestBox = std::max(farthestBox, boost::geometry::comparable_distance(point, box));
        }
        // The comparable distance is squared, hence the root. Boxes left out are no nearer than
        // the farthest one returned, and no facet is nearer than its box. Fewer entries than asked
        // for means that the tree is exhausted.
        if (entries.size() < count || std::sqrt(farthestBox) > std::abs(nearest.gap.distance) + ROUNDING)
            return nearest.gap;
    }
}

const Vector& Mesh::centre() const
{
    return _facets->centre;
}

} // namespace Metrology
