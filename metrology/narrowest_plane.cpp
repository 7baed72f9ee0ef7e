#include "metrology/narrowest_plane.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"

#include <algorithm>

namespace Metrology {
namespace {

/// Planes on an exactly spaced grid can differ in width by less than doubles resolve, so that rounding
/// would pick among them. Widths are compared in extended precision.
using Real = long double;
using Precise = Eigen::Matrix<Real, 3, 1>;

/// How many points nearest a face its zone may rest on. Fewer would often part points of a grid that lie
/// exactly level, and leave no room to turn.
constexpr std::size_t NEAREST = 16;

/// Ways that are parallel within this part of their lengths span no plane.
constexpr Real PARALLEL = 1e-9;

/// A step turns the normal by no more than this, so that it stays near the local optimum.
constexpr Real LONGEST_STEP = 1e-3;

constexpr int MOST_STEPS = 100;

/// So that ties are settled alike however a part lies, a tilt that moves the farthest point by a millimetre
/// from the fit counts as this much more width. It leaves a plane in place wherever a tilt of 0.001 mm gains
/// more than 3e-14 mm.
constexpr Real PULL = 3e-11;

/// The points nearest a face, and how far from it the next lies.
struct Face
{
    std::vector<Precise> points;
    Real clearance = INFINITY;
};

/// The face on the side of `normal`.
Face faceOf(const std::vector<Precise>& points, const Precise& normal)
{
    std::vector<std::pair<Real, std::size_t>> gaps;
    gaps.reserve(points.size());
    for (std::size_t index = 0; index < points.size(); ++index)
        gaps.emplace_back(-normal.dot(points[index]), index);
    const std::size_t count = std::min(NEAREST, gaps.size());
    std::partial_sort(gaps.begin(),
                      gaps.begin() + static_cast<std::ptrdiff_t>(std::min(count + 1, gaps.size())),
                      gaps.end());

    Face face;
    for (std::size_t index = 0; index < count; ++index)
        face.points.push_back(points[gaps[index].second]);
    if (count < gaps.size())
        face.clearance = gaps[count].first - gaps.front().first;
    return face;
}

Real widthOf(const std::vector<Precise>& points, const Precise& normal)
{
    Real largest = -INFINITY, smallest = INFINITY;
    for (const Precise& point : points) {
        largest = std::max(largest, normal.dot(point));
        smallest = std::min(smallest, normal.dot(point));
    }
    return largest - smallest;
}

/// The ways between the points of a face.
void addWays(std::vector<Precise>& ways, const Face& face)
{
    for (std::size_t from = 0; from < face.points.size(); ++from)
        for (std::size_t to = from + 1; to < face.points.size(); ++to)
            ways.push_back(face.points[to] - face.points[from]);
}

/// How many ways a normal may turn, and with only one, the axis of that turn, which it stays square to.
struct Swing
{
    long count;
    std::vector<Precise> held;
};

Swing swingOf(const Vector& normal, const Matrix& turns)
{
    // A turn ω moves the normal by ω × normal.
    Matrix swings;
    for (int column = 0; column < 3; ++column)
        swings.col(column) = turns.col(column).cross(normal);
    const Matrix swept = swings * swings.transpose();
    Swing swing{std::lround(swept.trace()), {}};
    if (swing.count == 1)
        swing.held.push_back(normal.cross(eigenvectors(swept).col(2)).cast<Real>());
    return swing;
}

/// The points about their centroid, and the largest of their distances from it, but at least a millimetre.
struct Centred
{
    std::vector<Precise> points;
    Real radius = 1;
};

Centred centredOf(const Points& points)
{
    Precise centroid = Precise::Zero();
    for (const Vector& point : points)
        centroid += point.cast<Real>();
    centroid /= static_cast<Real>(points.size());

    Centred centred;
    for (const Vector& point : points) {
        centred.points.push_back(point.cast<Real>() - centroid);
        centred.radius = std::max(centred.radius, centred.points.back().norm());
    }
    return centred;
}

/// The best normal that the points nearest the faces of `normal` span, within the turn in which no other
/// point can reach a face; `normal` itself if none is better.
Precise stepFrom(const Centred& centred, const Precise& normal, const Precise& fitted, const Swing& swing)
{
    const Face top = faceOf(centred.points, normal), bottom = faceOf(centred.points, -normal);
    const Real reach =
        std::min(std::min(top.clearance, bottom.clearance) / (2 * centred.radius), LONGEST_STEP);

    std::vector<Precise> resting = top.points;
    resting.insert(resting.end(), bottom.points.begin(), bottom.points.end());
    const auto score = [&](const Precise& candidate) {
        return widthOf(resting, candidate) + PULL * centred.radius * (candidate - fitted).norm();
    };

    std::vector<Precise> ways = swing.held;
    addWays(ways, top);
    addWays(ways, bottom);
    Precise best = normal;
    Real least = score(normal);
    for (std::size_t first = 0; first < (swing.held.empty() ? ways.size() : swing.held.size()); ++first)
        for (std::size_t second = first + 1; second < ways.size(); ++second) {
            Precise candidate = ways[first].cross(ways[second]);
            if (candidate.norm() <= PARALLEL * ways[first].norm() * ways[second].norm())
                continue;
            candidate.normalize();
            if (candidate.dot(normal) < 0)
                candidate = -candidate;
            if ((candidate - normal).norm() > reach)
                continue;
            if (const Real value = score(candidate); value < least) {
                least = value;
                best = candidate;
            }
        }
    return best;
}

} // namespace

Vector narrowestNormal(const Points& points, const Vector& start, const Vector& fitted, const Matrix& turns)
{
    const Swing swing = swingOf(start, turns);
    if (swing.count == 0)
        return start;

    const Centred centred = centredOf(points);
    Precise normal = start.cast<Real>();
    for (int step = 0; step < MOST_STEPS; ++step) {
        const Precise next = stepFrom(centred, normal, fitted.cast<Real>(), swing);
        if (next == normal)
            return normal.cast<double>();
        normal = next;
    }
    throw Error(Error::Reason::NoConvergence, "The narrowest plane was not found.");
}

} // namespace Metrology
