#pragma once

#include "elements/measured_points.h"
#include "metrology/fit.h"
#include "zel/gps/selection_element.h"

#include <variant>

namespace Zel::StandIn {

/// Why a fit refused a stage's points, in a way that the user can mend.
using FitRefusal = std::variant<Metrology::LayoutError, Metrology::HintAcrossError>;

/// The points of a fitting element, and its fits so far.
class Fits
{
public:
    /// `description` holds all that is known of the element but its points.
    Fits(Metrology::Measurement description, MeasuredPoints points)
        : _description(std::move(description)), _points(std::move(points))
    {}

    const Metrology::Measurement& description() const { return _description; }

    bool isMeasured(const StageIdentifier& stage) const { return _points.count(stage) != 0; }
    bool isFitted(const StageIdentifier& stage) const;

    /// Fits the stage unless that has been done. Throws what `attempt` catches.
    const Metrology::Feature& feature(const StageIdentifier& stage);

    /// The same, with null for a failure.
    const Metrology::Feature* tryFeature(const StageIdentifier& stage);

    /// Of a measured stage whose fit refuses the layout of its points or its hint, which a user can mend: the
    /// refusal. Fits the stage unless that has been done.
    std::optional<FitRefusal> refusal(const StageIdentifier& stage);

private:
    Metrology::Measurement _description;
    MeasuredPoints _points;
    std::map<SharedPoints, Metrology::Feature> _features;
};

/// A fitting element of the class that belongs to the shape.
std::unique_ptr<CAD::SelectionElement> makeFittingElement(const StageVector& stages, const QString& name,
                                                          Fits fits);

} // namespace Zel::StandIn
