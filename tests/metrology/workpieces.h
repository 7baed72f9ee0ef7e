#pragma once

#include "metrology/datum_frame.h"
#include "metrology/error.h"
#include "metrology/fit.h"
#include "metrology/point_cloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

/// Workpieces are drawn in simple coordinates, and measured shuffled, askew and five metres away.
namespace Metrology::Workpieces {

using Reason = Error::Reason;

constexpr double EXACT = 1e-7;

inline const Vector X = Vector::UnitX(), Y = Vector::UnitY(), Z = Vector::UnitZ(), ORIGIN = Vector::Zero();

inline Motion shift(const Vector& offset)
{
    return Motion(Eigen::Translation3d(offset));
}

inline Motion turn(double angle, const Vector& axis)
{
    return Motion(Eigen::AngleAxisd(angle, axis.normalized()));
}

/// From the drawing to the measuring room.
inline const Motion PLACE = shift({3000, -4000, 500}) * turn(2, {1, 2, 3});

inline Points operator+(Points first, const Points& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// 5 × 5 points from `corner` over the sides `u` and `v`.
inline Points grid(const Vector& corner, const Vector& u, const Vector& v)
{
    Points points;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            points.push_back(corner + i / 4.0 * u + j / 4.0 * v);
    return points;
}

/// Points square to z, from the x side on.
inline Points ring(const Vector& centre, double radius, int count = 12, double arc = 2 * PI)
{
    Points points;
    for (int index = 0; index < count; ++index)
        points.push_back(centre + turn(index * arc / count, Z) * (radius * X));
    return points;
}

/// Three rings up from `foot`.
inline Points tube(const Vector& foot, double radius, double length, int count = 12, double arc = 2 * PI)
{
    return ring(foot, radius, count, arc) + ring(foot + length / 2 * Z, radius, count, arc) +
           ring(foot + length * Z, radius, count, arc);
}

/// `drawn` with 2 µm of noise on each coordinate, as draw `seed` gives it.
inline Points noisy(Points drawn, unsigned seed)
{
    std::mt19937 draw(seed);
    std::normal_distribution<double> noise(0, 0.002);
    for (Vector& point : drawn)
        point += Vector(noise(draw), noise(draw), noise(draw));
    return drawn;
}

/// `hint` is the direction of an axis, and the normal of anything else.
inline Feature measured(Shape shape, const Points& drawn, std::optional<Vector> hint = std::nullopt,
                        bool inner = false)
{
    Points points = moved(PLACE, drawn);
    std::shuffle(points.begin(), points.end(), std::mt19937());
    Measurement measurement{shape, std::make_shared<const Points>(points)};
    if (hint)
        (isAxial(shape) ? measurement.direction : measurement.normal) = PLACE.linear() * *hint;
    measurement.inner = inner;
    return fit(measurement);
}

/// A face of 40 × 40 whose normal is u × v.
inline Feature face(const Vector& corner, const Vector& u, const Vector& v)
{
    return measured(Shape::Plane, grid(corner, 40 * u, 40 * v), u.cross(v));
}

/// A bore of diameter 10 and length 20, along z unless it is turned.
inline Feature bore(const Vector& foot, const Motion& turned = Motion::Identity())
{
    return measured(Shape::Cylinder, moved(shift(foot) * turned, tube(ORIGIN, 5, 20)), turned * Z, true);
}

/// A slot of width 8 across y, 40 long and 20 high.
inline Feature slot(const Vector& corner, const Motion& turned = Motion::Identity())
{
    const Points walls = grid(corner - 4 * Y, 40 * X, 20 * Z) + grid(corner + 4 * Y, 40 * X, 20 * Z);
    return measured(Shape::ParallelPlanes, moved(turned, walls), turned * Y, true);
}

inline Feature spot(const Vector& point)
{
    return measured(Shape::Point, {point});
}

/// A line that is known to lie in a plane.
inline Feature edge(const Points& drawn, const Vector& normal)
{
    return fit({Shape::Line, std::make_shared<const Points>(moved(PLACE, drawn)), PLACE.linear() * normal});
}

/// The planes z = 0, y = 0 and x = 0, with the normals z, y and x.
inline Feature faceA()
{
    return face(ORIGIN, X, Y);
}

inline Feature faceB()
{
    return face(ORIGIN, Z, X);
}

inline Feature faceC()
{
    return face(ORIGIN, Y, Z);
}

inline DatumFrame frameOf(const std::vector<Feature>& datums, DatumMode mode = DatumMode::Fitting)
{
    DatumFrame frame;
    for (const Feature& datum : datums)
        EXPECT_TRUE(frame.add({datum, mode}));
    return frame;
}

inline double offPoint(const Vector& point, const Vector& drawn)
{
    return (point - PLACE * drawn).norm();
}

inline double offDirection(const Vector& direction, const Vector& drawn)
{
    return (direction - PLACE.linear() * drawn).norm();
}

template <typename Job>
std::optional<Reason> refusalOf(const Job& job)
{
    try {
        job();
    } catch (const Error& error) {
        return error.reason();
    }
    return std::nullopt;
}

} // namespace Metrology::Workpieces

#define EXPECT_REFUSED(expression, reason) EXPECT_EQ(refusalOf([&] { return expression; }), Reason::reason)
