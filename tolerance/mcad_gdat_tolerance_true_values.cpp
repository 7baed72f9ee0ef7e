/*
 * Derives the exact angle and the exact distances of a tolerance from geometry. Both calculations
 * first obtain a frame from the datum system, preferring the nominal one, and combine it with the
 * element's own line or plane, or with the centre of its bounding box. Missing geometry yields an
 * empty optional, while a distance that does not apply is a real zero, and callers must keep the
 * two apart. Angles are in radians throughout.
 */
#include "mcad_gdat_tolerance_true_values.h"

#include <boost/math/constants/constants.hpp>
#include <cmath>

namespace Zel::MCADGps::Tolerance {
namespace {

using boost::math::double_constants::half_pi;
using boost::math::double_constants::pi;
using GenericDS = CAD::GpsDatumSystem::GenericDS;

// The actual frame is only asked for if the nominal one cannot be had.
std::optional<GenericDS> describe(const CAD::GpsDatumSystem& system, const StageIdentifier& stage)
{
    GenericDS frame;
    if (system.getNominalGenericDS(stage, &frame) || system.getGenericDS(stage, &frame))
        return frame;
    return std::nullopt;
}

/// A line's direction or a plane's normal.
struct Orientation
{
    BaVec3d vector;
    bool isLine;
};

// The line is tried first, so an element that offers both a line and a plane counts as a line.
std::optional<Orientation> orientationOf(const CAD::Element& element, const StageIdentifier& stage)
{
    constexpr auto own = CAD::NominalCategoryType_t::Own;
    if (Line3d line; element.getLine(stage, own, CAD::LineCategory_t::Main, &line))
        return Orientation{line.direction, true};
    if (Plane3d plane; element.getPlane(stage, own, CAD::PlaneCategory_t::Main, &plane))
        return Orientation{plane.normal, false};
    return std::nullopt;
}

// Reads the first direction unchecked; the caller has made sure that it exists. A line at 30
// degrees to a plane's normal gives |30 - 90| = 60 degrees, and two normals at 150 degrees give
// 180 - 150 = 30, since the sense of a vector does not matter.
std::optional<double> angleToOneDirection(const Orientation& element, const GenericDS& frame)
{
    if (frame.kind != GenericDS::Plane && frame.kind != GenericDS::Axis)
        return std::nullopt;

    // Between a line and a plane, the vectors enclose the complement of the angle.
    double angle = BaVec3d::angle(element.vector, frame.directions[0]);
    if (element.isLine != (frame.kind == GenericDS::Axis))
        angle = std::abs(angle - half_pi);
    return angle > half_pi ? pi - angle : angle;
}

/// The turn about `other`, counted from `chosen` and positive towards other × chosen.
double angleToTwoDirections(const Orientation& element, const BaVec3d& chosen, const BaVec3d& other)
{
    constexpr double shortestProjection = 1e-8;
    // The double cross product removes the part along `other` and leaves the projection onto the
    // plane perpendicular to it. If the vector is nearly parallel to `other`, nothing usable
    // remains, and the vector itself is taken.
    BaVec3d across = BaVec3d::cross(BaVec3d::cross(other, element.vector), other);
    if (across.length() < shortestProjection)
        across = element.vector;

    // With `other` = z and `chosen` = x, a normal turned 120 degrees from x towards y is folded to
    // 60 and reversed; it then points away from y = z × x, so the result is -60 degrees. A line is
    // measured from the perpendicular, so the same direction gives 120 - 90 = 30.
    double angle = BaVec3d::angle(across, chosen) - (element.isLine ? half_pi : 0);
    if (angle > half_pi) {
        angle = pi - angle;
        across = -across;
    }
    const double side = BaVec3d::dot(across - chosen * std::cos(angle), BaVec3d::cross(other, chosen));
    return side < 0 ? -angle : angle;
}

/// Where the frame turns every way about its origin, or its freedom cannot be had, it fixes no direction.
bool fixesDirections(const CAD::GpsDatumSystem& system)
{
    using Freedom = CAD::GpsDatumSystem::DegreesOfFreedom_t;
    auto freedom = Freedom::None;
    return system.getDoF(&freedom) && freedom != Freedom::AllRotations;
}

/// The frame that true positions are measured in, and the centre that they place.
struct Placement
{
    GenericDS frame;
    BaVec3d centre;
};

// The box is asked for in global coordinates, and its centre stands for the element. An invalid
// box or a missing frame gives nothing.
std::optional<Placement> placementOf(const CAD::Element& element, const CAD::GpsDatumSystem& system,
                                     const StageIdentifier& stage)
{
    Box3d box;
    if (!element.getBoundingBox(stage, CAD::BoundingBoxType_t::Geometry, CAD::ContextCS_t::Global, &box) ||
        !box.isValid())
        return std::nullopt;

    const auto frame = describe(system, stage);
    if (!frame)
        return std::nullopt;
    return Placement{*frame, box.getCenter()};
}

} // namespace

std::optional<double> computeTrueAngle(const StageIdentifier& stage, const CAD::Element& element,
                                       const CAD::GpsDatumSystem& system, unsigned directionIndex)
{
    const auto orientation = orientationOf(element, stage);
    unsigned count = 0;
    if (!orientation || !system.getNumberOfDirections(&count) || (count != 1 && count != 2))
        return std::nullopt;

    const auto frame = describe(system, stage);
    // Guards the indexing below, as the number of directions and the frame come from separate
    // calls.
    if (!frame || frame->directions.size() < count)
        return std::nullopt;
    if (count == 1)
        return angleToOneDirection(*orientation, *frame);

    // Only the index 1 selects the second direction; every other value selects the first.
    const std::size_t chosen = directionIndex == 1 ? 1 : 0;
    return angleToTwoDirections(*orientation, frame->directions[chosen], frame->directions[1 - chosen]);
}

// With three planes and direction 2, Planes keeps only plane 2, while Lines keeps planes 1 and 3.
// With two planes Lines keeps both, and with a single plane Planes keeps it whatever the
// direction.
bool isPlaneApplicable(unsigned plane, unsigned planeCount, unsigned direction,
                       CAD::Gps::DirectionMode_t mode)
{
    if (plane > planeCount)
        return false;

    switch (mode) {
    case CAD::Gps::DirectionMode_t::Planes: return planeCount <= 1 || plane == direction;
    case CAD::Gps::DirectionMode_t::Lines: return planeCount == 2 || plane != direction;
    case CAD::Gps::DirectionMode_t::None: return true;
    }
    return false;
}

std::array<std::optional<double>, 3> computeTruePositions(const StageIdentifier& stage,
                                                          const CAD::Element& element,
                                                          const CAD::GpsDatumSystem& system,
                                                          unsigned direction, CAD::Gps::DirectionMode_t mode)
{
    unsigned planeCount = 0;
    if (!system.getNumberOfPlanes(&planeCount) || !fixesDirections(system))
        return {0.0, 0.0, 0.0};

    // A missing placement does not end the calculation, because planes that do not apply still get
    // their zero. With two planes, mode None and no placement, the result is nothing, nothing, 0.
    const auto placement = placementOf(element, system, stage);
    std::array<std::optional<double>, 3> positions;
    for (unsigned index = 0; index < positions.size(); ++index) {
        // The index counts from 0 but planes count from 1, hence the + 1.
        if (!isPlaneApplicable(index + 1, planeCount, direction, mode))
            positions[index] = 0;
        else if (placement && index < placement->frame.directions.size())
            positions[index] = Plane3d(placement->frame.directions[index], placement->frame.origin)
                                   .distance(placement->centre);
    }
    return positions;
}

} // namespace Zel::MCADGps::Tolerance
