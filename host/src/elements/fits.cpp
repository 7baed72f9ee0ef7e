/*
 * Fits measured points on demand and keeps each successful fit. The fits are stored by the pointer
 * to the points, not by stage, so stages that share their points share one fit. `feature` does the
 * work and throws; `tryFeature` and `refusal` call it and turn failures into return values.
 */
#include "elements/fits.h"

namespace Zel::StandIn {

bool Fits::isFitted(const StageIdentifier& stage) const
{
    return isMeasured(stage) && _features.count(_points.at(stage)) != 0;
}

const Metrology::Feature& Fits::feature(const StageIdentifier& stage)
{
    // Throws for an unmeasured stage before anything is fitted.
    const SharedPoints& points = pointsIn(_points, stage);
    if (!isFitted(stage)) {
        Metrology::Measurement measurement = _description;
        measurement.points = points;
        // If the fit throws, nothing is stored, and the next call tries again.
        _features.emplace(points, Metrology::fit(measurement));
    }
    return _features.at(points);
}

const Metrology::Feature* Fits::tryFeature(const StageIdentifier& stage)
{
    const Metrology::Feature* fitted = nullptr;
    attempt([&] { fitted = &feature(stage); });
    return fitted;
}

std::optional<FitRefusal> Fits::refusal(const StageIdentifier& stage)
{
    // `pointsIn` would throw a `Refusal` for such a stage, which the handlers below do not catch.
    if (!isMeasured(stage))
        return std::nullopt;
    try {
        feature(stage);
    } catch (const Metrology::LayoutError& error) {
        return error;
    } catch (const Metrology::HintAcrossError& error) {
        return error;
    } catch (const Metrology::Error&) {
    }
    return std::nullopt;
}

std::unique_ptr<CAD::SelectionElement> makeFittingElement(const StageVector& stages, const QString& name,
                                                          Fits fits)
{
    using Metrology::Shape;
    const auto shared = std::make_shared<Fits>(std::move(fits));
    switch (shared->description().shape) {
    case Shape::Circle: return std::make_unique<CAD::SelectionCircle>(stages, name, shared);
    case Shape::Cylinder: return std::make_unique<CAD::SelectionCylinder>(stages, name, shared);
    case Shape::ParallelPlanes: return std::make_unique<CAD::SelectionParallelPlanes>(stages, name, shared);
    // The other shapes share the base class, which takes its element type from the shape.
    default: return std::make_unique<CAD::SelectionElement>(stages, name, shared);
    }
}

} // namespace Zel::StandIn
