#include "metrology/orientation.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/readings.h"
#include "metrology/smallest_zone.h"
#include "metrology/toleranced_points.h"

namespace Metrology {
namespace {

/// The sine below which two directions are the same.
constexpr double NO_ANGLE = 1e-9;

/// The frame's first `count` directions, without the chosen one, each as the line `line` makes of it.
template <typename Line>
std::vector<Reading> otherDirections(const DatumFrame& frame, std::size_t chosen, std::size_t count,
                                     const Line& line)
{
    std::vector<Reading> others;
    for (std::size_t index = 0; index < count; ++index)
        if (index != chosen)
            others.push_back({index, line(frame.direction(index).vector)});
    return others;
}

/// The axis or normal that the feature should have: of those at the true angle, the nearest to its own.
/// Where two lie as near within its play, the noise would choose: a `TieError`, unless the zone is the same
/// for each, as a planar zone on a line square to the chosen direction faces that direction.
Vector trueDirection(Check check, const Feature& feature, const DatumFrame& frame, const Callout& callout,
                     double trueAngle)
{
    const std::size_t chosen = callout.direction;
    const auto [datum, source] = frame.direction(chosen);
    const std::size_t fixed = frame.fixedDirectionCount();
    const bool signedAngle = check == Check::Angularity && fixed > 1;

    // An angle between an axis and a plane is a quarter turn from that between axis and normal.
    const bool datumIsAxis = source == DatumFrame::Source::Axis && !signedAngle;
    const double angle = trueAngle + (isAxial(feature.shape) == datumIsAxis ? 0 : PI / 2);

    if (fixed == 1) {
        const Vector lean = across(datum) * feature.direction;
        return std::abs(std::cos(angle)) * inSenseOf(feature.direction, datum) +
               std::abs(std::sin(angle)) *
                   (lean.isZero(NO_ANGLE) ? datum.unitOrthogonal() : lean.normalized());
    }
    const auto squareTo = [&](const Vector& other) {
        return Vector(std::cos(angle) * datum + std::sin(angle) * other.cross(datum));
    };
    const std::vector<Reading> readings = otherDirections(frame, chosen, signedAngle ? fixed : 3, squareTo);
    if (isAxial(feature.shape) && callout.zone == Zone::Planar && std::abs(std::cos(angle)) < NO_ANGLE)
        return readings.front().line;
    return nearestReading(ReadingTie::Kind::SquareTo, feature.direction, feature.play, readings).line;
}

/// The normal of a planar zone around a line whose true direction is `axis`. Where the line runs along the
/// chosen direction, and across it in its own plane lies as near two others within its play, a `TieError`.
Vector sideOf(const Feature& line, const Vector& axis, const DatumFrame& frame, std::size_t chosen)
{
    const Vector towardsDatum = across(axis) * frame.direction(chosen).vector;
    if (!towardsDatum.isZero(NO_ANGLE))
        return towardsDatum.normalized();

    const Vector inOwnPlane = line.sectionNormal.cross(axis);
    if (frame.fixedDirectionCount() > 1) {
        const auto itself = [](const Vector& other) { return other; };
        return nearestReading(ReadingTie::Kind::Facing, inOwnPlane, line.play,
                              otherDirections(frame, chosen, 3, itself))
            .line;
    }

    require(!inOwnPlane.isZero(NO_ANGLE), Error::Reason::NoNormal, "Nothing says which way the zone faces.");
    return inOwnPlane.normalized();
}

double orientation(Check check, const Feature& feature, const DatumFrame& frame, const Callout& callout,
                   double trueAngle)
{
    requireDefined(check, callout, feature.shape, frame);
    const auto points = tolerancedPoints(feature, callout.standard);
    const Vector direction = unit(trueDirection(check, feature, frame, callout, trueAngle));
    const Freedom freedom{Matrix::Identity(), frame.freedom().turns};
    const Flat ideal(feature.shape, feature.centre, direction);

    if (isPlanar(feature.shape))
        return smallestZone(*points, ideal, Aim::Width, freedom).size;
    if (callout.zone == Zone::Circular)
        return smallestZone(*points, ideal, Aim::Reach, freedom).size;

    // This zone must not turn: two planes could then swing round until they held a line at a wrong angle.
    const Flat side(Shape::Plane, feature.centre, sideOf(feature, direction, frame, callout.direction));
    return smallestZone(*points, side, Aim::Width, noFreedom()).size;
}

} // namespace

double parallelism(const Feature& feature, const DatumFrame& frame, const Callout& callout)
{
    return orientation(Check::Parallelism, feature, frame, callout, 0);
}

double perpendicularity(const Feature& feature, const DatumFrame& frame, const Callout& callout)
{
    return orientation(Check::Perpendicularity, feature, frame, callout, PI / 2);
}

double angularity(const Feature& feature, const DatumFrame& frame, const Callout& callout, double trueAngle)
{
    require(std::isfinite(trueAngle), Error::Reason::Degenerate, "The true angle is not a number.");
    return orientation(Check::Angularity, feature, frame, callout, trueAngle);
}

} // namespace Metrology
