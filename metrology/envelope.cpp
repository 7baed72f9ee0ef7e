#include "metrology/envelope.h"

#include "metrology/error.h"
#include "metrology/steady_zone.h"

#include <algorithm>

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
    const Points& points = measuredPoints(feature);

    const auto envelopeAt = [&](const Motion& pose) {
        const Motion back = pose.inverse();
        Feature result = feature;
        result.centre = back * core.project(pose * feature.centre);
        result.direction = back.linear() * feature.direction;
        return result;
    };
    // A try that has slipped out, such as a slab that lies across narrow walls, is no envelope of them.
    const auto slipped = [&](const Placement& optimum) {
        const Feature there = envelopeAt(optimum.pose);
        return (there.centre - feature.centre).norm() > MOST_DRIFT * feature.size ||
               (there.direction - feature.direction).norm() > 2 * MOST_DRIFT;
    };
    std::vector<Placement> optima = optimaNearby(points, core, aim, freedom);
    optima.erase(std::remove_if(optima.begin(), optima.end(), slipped), optima.end());
    require(!optima.empty(), Error::Reason::Degenerate, "The points do not surround the element.");

    Feature result = envelopeAt(steadyZone(points, core, aim, freedom, optima).pose);
    result.size = optima.front().size;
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
