/*
 * Builds a datum frame one datum at a time. `add` refuses a tie and then works on a copy:
 * `established` squares and fits the datum, and `take` fixes directions, moves the pivot and
 * removes the motions that the datum stops. The order of the datums matters, because each is
 * squared to the directions already fixed and fitted within the turns still free. `direction`
 * completes on demand what the datums leave unfixed.
 */
#include "metrology/datum_frame.h"

#include "metrology/envelope.h"
#include "metrology/error.h"
#include "metrology/narrowest_plane.h"
#include "metrology/target.h"

#include <algorithm>
#include <utility>

namespace Metrology {
namespace {

/// The plane that touches the outermost point, parallel to the narrowest zone that `turns` allow.
Feature touchingPlane(const Feature& plane, const Matrix& turns)
{
    const Vector normal = narrowestNormal(*plane.points, plane.direction, turns);
    double outermost = -INFINITY;
    for (const Vector& point : *plane.points)
        outermost = std::max(outermost, normal.dot(point));
    // The centre moves only along the normal: if it lies at height 0 and the outermost point at
    // 0.02, it rises by 0.02.
    return exactPlane(plane.centre + (outermost - normal.dot(plane.centre)) * normal, normal);
}

bool isRightHanded(const DatumFrame& frame)
{
    // This can be false only where a datum fixes the third direction in its own sense or reversed,
    // since a completed third is the product of the first two.
    return frame.direction(0).vector.cross(frame.direction(1).vector).dot(frame.direction(2).vector) > 0;
}

} // namespace

// With a limit of 45° and a play of 1°, a datum at 45.5° from a fixed direction is a tie. With a
// limit of 60°, so is one at 50° from one direction and 51° from another.
std::optional<DatumFrame::Tie> DatumFrame::tieOf(const Feature& datum) const
{
    if (isCentred(datum.shape) || _fixed.empty())
        return std::nullopt;
    std::vector<double> angles;
    for (const Direction& fixed : _fixed)
        angles.push_back(angleBetweenLines(fixed.vector, datum.direction));
    const auto nearest = std::size_t(std::min_element(angles.begin(), angles.end()) - angles.begin());
    const double angle = angles[nearest];

    // Each angle may turn by the play, and so two of them may come to change places.
    if (std::abs(angle - _limit_angle) <= datum.play)
        return Tie{nearest, angle, std::nullopt};
    for (std::size_t other = 0; other < angles.size(); ++other)
        if (other != nearest && angle <= _limit_angle + datum.play && angles[other] - angle <= 2 * datum.play)
            return Tie{nearest, angle, other};
    return std::nullopt;
}

bool DatumFrame::add(const Datum& datum)
{
    require(!tieOf(datum.feature), Error::Reason::Undefined,
            "The datum lies as near parallel to an earlier direction as square to it.");
    DatumFrame next = *this;
    next.take(established(datum), datum.invert, datum.inclusion);
    // This comes before the check of `invert`, so a redundant datum that asks for inversion
    // returns false instead of failing.
    if (next._freedom.count() == _freedom.count())
        return false;

    require(!datum.invert || next._fixed.size() > _fixed.size(), Error::Reason::Undefined,
            "The datum fixes no direction that could be inverted.");
    *this = std::move(next);
    return true;
}

bool DatumFrame::turnsInPlace() const
{
    // Short of two fixed directions, nothing tells apart the directions around the first, so one
    // stands for the rest. A lone plane still slides along it; a lone axis does not.
    return _fixed.size() < 2 && !_freedom.shiftsAlong(direction(1).vector);
}

DatumFrame::Direction DatumFrame::direction(std::size_t index) const
{
    if (index < _fixed.size())
        return _fixed[index];

    switch (index) {
    case 0: return {Vector::UnitX(), Source::Arbitrary};
    case 1: return {direction(0).vector.unitOrthogonal(), Source::Arbitrary};
    case 2: return {direction(0).vector.cross(direction(1).vector), Source::CrossProduct};
    default: throw Error(Error::Reason::Undefined, "A datum system has three directions at most.");
    }
}

bool DatumFrame::hasAxisOrCentre() const
{
    return std::any_of(_datums.begin(), _datums.end(),
                       [](const Feature& datum) { return !isPlanar(datum.shape); });
}

bool DatumFrame::hasStructureOf(const DatumFrame& other) const
{
    for (std::size_t index = 0; index < 3; ++index) {
        const Direction mine = direction(index), theirs = other.direction(index);
        if (mine.source != theirs.source ||
            _freedom.shiftsAlong(mine.vector) != other._freedom.shiftsAlong(theirs.vector))
            return false;
    }
    // No motion lays a left-handed frame on a right-handed one.
    return _fixed.size() == other._fixed.size() && isRightHanded(*this) == isRightHanded(other);
}

Matrix DatumFrame::unfixed() const
{
    Matrix projector = Matrix::Identity();
    // Subtracting one projector after another is right only because the fixed directions are
    // square to each other.
    for (const Direction& fixed : _fixed)
        projector -= along(fixed.vector);
    return projector;
}

// With Z fixed and a limit of 45°, (0, 0.6, 0.8) becomes Z, as 0.8 ≥ 0.707, while (0, 0.8, 0.6)
// loses its Z part and becomes Y. Once three directions are fixed no rest remains, and the nearest
// is taken at any angle.
Vector DatumFrame::squared(const Vector& direction) const
{
    Vector nearest = Vector::Zero();
    for (const Direction& fixed : _fixed)
        if (std::abs(fixed.vector.dot(direction)) >= std::abs(nearest.dot(direction)))
            nearest = inSenseOf(direction, fixed.vector);

    const Vector rest = unfixed() * direction;
    const bool parallel = !_fixed.empty() && nearest.dot(direction) >= std::cos(_limit_angle);
    return parallel || rest.isZero(1e-9) ? nearest : rest.normalized();
}

Feature DatumFrame::established(const Datum& datum) const
{
    Feature feature = datum.feature;
    // Squaring precedes fitting, so that the fit starts from the squared direction. A circle's
    // normal is dropped here, as a centre fixes no direction.
    feature.direction = isCentred(feature.shape) ? Vector::Zero() : squared(feature.direction);
    if (datum.mode == DatumMode::Fitting && feature.points) {
        if (feature.shape == Shape::Plane)
            feature = touchingPlane(feature, _freedom.turns);
        else if (feature.shape == Shape::Cylinder)
            feature = envelope(feature, Envelope::Mating, _freedom.turns);
    }
    feature.points = nullptr;
    return feature;
}

// Take a plane with normal Z, a bore along Z, then a parallel bore 30 and 40 away in X and Y. The
// first fixes Z, the second moves the pivot onto its axis, and the third fixes (0.6, 0.8, 0) as an
// offset, which the product completes with (−0.8, 0.6, 0).
void DatumFrame::take(const Feature& datum, bool invert, bool inclusion)
{
    const auto fix = [&](const Vector& vector, Source source) {
        _fixed.push_back({std::exchange(invert, false) ? Vector(-vector) : vector, source});
    };
    if (_datums.empty())
        _freedom.pivot = datum.centre;
    _datums.push_back(datum);
    // Stored before this datum stops any motion, and once per datum, so that `freedomBefore` can
    // share the index of `_datums`.
    _freedoms_before.push_back(_freedom);

    if ((unfixed() * datum.direction).norm() > 0.5)
        fix(datum.direction, isPlanar(datum.shape) ? Source::Plane : Source::Axis);

    // All datums are square to each other, so a product of their projectors is an intersection.
    const Matrix held = Flat(datum).across();
    const Vector offset = held * (datum.centre - origin());
    // What a free shift can close is no lever. Only the rest of the offset, square to the fixed
    // directions, stops a turn.
    const Vector lever = unfixed() * (offset - _freedom.shifts * offset);
    if (_fixed.size() < 2 && !inclusion && lever.norm() > SAME_PLACE)
        fix(lever.normalized(), _fixed.empty() ? Source::Axis : Source::Offset);

    // The pivot must move before the shifts shrink, since afterwards `shifts * offset` would be
    // zero.
    _freedom.pivot += _freedom.shifts * offset;
    _freedom.shifts -= _freedom.shifts * held;
    for (const Direction& fixed : _fixed)
        _freedom.turns = _freedom.turns * along(fixed.vector);

    if (_fixed.size() == 2 && !_freedom.shiftsAlong(direction(2).vector))
        fix(direction(2).vector, Source::CrossProduct);
}

bool inclusionApplies(const Feature& first, const Feature& second, double limitAngle)
{
    const auto turnsLeft = [&](bool inclusion) {
        DatumFrame frame(limitAngle);
        frame.add({first, DatumMode::Geometry});
        frame.add({second, DatumMode::Geometry, false, inclusion});
        return frame.freedom().turnCount();
    };
    return turnsLeft(true) != turnsLeft(false);
}

} // namespace Metrology
