#include "metrology/envelope.h"

#include "metrology/error.h"
#include "metrology/smallest_zone.h"

namespace Metrology {
namespace {

/// An envelope that strays further from the fit, as a part of the size, has slipped out between points.
constexpr double MOST_DRIFT = 0.125;

/// A part that is made exactly to a limit must not fail by the rounding of its coordinates.
constexpr double ON_THE_LIMIT = 1e-6;

} // namespace

Feature envelope(const Feature& feature, Envelope which, const Matrix& turns)
{
    require(hasSize(feature.shape), Error::Reason::Undefined, "The element has no size.");
    const bool circle = feature.shape == Shape::Circle;
    const Flat core(circle ? Shape::Line : feature.shape, feature.centre, feature.direction);
    const Aim aim = feature.inner == (which == Envelope::Mating) ? Aim::Clearance : Aim::Reach;
    const Freedom freedom = isCentred(feature.shape) ? shiftsOnly() : Freedom{Matrix::Identity(), turns};
    const Placement placement = bestZoneNearby(measuredPoints(feature), core, aim, freedom);

    const Motion back = placement.pose.inverse();
    Feature result = feature;
    result.centre = back * core.project(placement.pose * feature.centre);
    result.direction = back.linear() * feature.direction;
    result.size = placement.size;
    require((result.centre - feature.centre).norm() <= MOST_DRIFT * feature.size &&
                (result.direction - feature.direction).norm() <= 2 * MOST_DRIFT,
            Error::Reason::Degenerate, "The points do not surround the element.");
    return result;
}

double materialBonus(const Feature& feature, Material material, bool reciprocity, const SizeLimits& limits)
{
    const bool maximum = material == Material::Maximum;
    const double size = envelope(feature, maximum ? Envelope::Mating : Envelope::Opposite).size;
    const double bonus = feature.inner == maximum ? size - limits.lower : limits.upper - size;
    require(bonus <= limits.upper - limits.lower + ON_THE_LIMIT && (reciprocity || bonus >= -ON_THE_LIMIT),
            Error::Reason::SizeOutOfLimits, "The size is outside its limits.");
    return reciprocity ? bonus : std::max(bonus, 0.0);
}

} // namespace Metrology
