/*
 * Leads from the host's elements and fitting interfaces to the geometry used in calculations.
 * `sideOf` and `checkedElement` choose the element that counts, `fitsOf` and `elementOf` find what
 * lies behind an interface, and `featureOf` gives fitted or exact geometry for a stage.
 */
#include "elements/features.h"

#include "elements/system_plane.h"
#include "zel/cad/line.h"

namespace Zel::StandIn {
namespace {

bool isDimension(const CAD::Element* element)
{
    return element && element->getZObjectType() == ElementCreator::COMPARISON_SCALAR_TWO_POINT;
}

} // namespace

const CAD::Element* sideOf(const CAD::Element* element, Side side)
{
    const auto* comparison = dynamic_cast<const CAD::ComparisonElement*>(element);
    // A dimension is a comparison by class but has no nominal element, so it is treated as a
    // single element.
    return comparison && !isDimension(element) ? comparison->getSide(side) : element;
}

const CAD::Element* checkedElement(const CAD::Element* element)
{
    // Two steps, as a dimension may refer to a comparison: for a dimension of a comparison of N
    // and A, the first gives the comparison and the second gives A.
    if (isDimension(element))
        element = element->getComparisonIF()->getSide(Side::Actual);
    return sideOf(element, Side::Actual);
}

Fits* fitsOf(const CAD::Element* element)
{
    const auto* selection = dynamic_cast<const CAD::SelectionElement*>(element);
    return selection ? &selection->fits() : nullptr;
}

const CAD::Element* elementOf(const CAD::GpsFitInterface2* fit)
{
    // A `FitPrimitivePoint` only points to its element, while other fitting interfaces may be
    // elements themselves.
    const auto* adapter = dynamic_cast<const CAD::FitPrimitivePoint*>(fit);
    return adapter ? adapter->getElement() : dynamic_cast<const CAD::Element*>(fit);
}

Metrology::Feature featureOf(const CAD::Element* element, const StageIdentifier& stage)
{
    refuseUnless(element != nullptr, StageError::ActualUncomputed);
    if (Fits* fits = fitsOf(element))
        return fits->feature(stage);
    // A system plane goes through the origin and is the same in every stage.
    if (const auto* plane = dynamic_cast<const SystemPlane*>(element))
        return Metrology::exactPlane(Metrology::Vector::Zero(), toVector(plane->normal()));

    Line3d line;
    // The class is tested before the stage, so that an unsuitable element is not reported as an
    // invalid stage.
    refuseUnless(dynamic_cast<const CAD::LineBase*>(element) != nullptr, StageError::InvalidElement);
    refuseUnless(element->getLine(stage, {}, {}, &line), StageError::InvalidStage);
    // `exactLine` takes two points: point (1, 0, 0) with direction (0, 0, 1) gives (1, 0, 0) and
    // (1, 0, 1).
    return Metrology::exactLine(toVector(line.point), toVector(line.point) + toVector(line.direction));
}

Metrology::Feature featureOf(const CAD::GpsFitInterface2* fit, const StageIdentifier& stage)
{
    const auto* pair = dynamic_cast<const CAD::FitMulti*>(fit);
    if (!pair)
        return featureOf(elementOf(fit), stage);

    // Both partners must have geometry in this stage. If one fails, its exception ends the whole
    // call.
    const Metrology::Feature first = featureOf(elementOf(pair->getFittingElements()[0]), stage);
    const Metrology::Feature second = featureOf(elementOf(pair->getFittingElements()[1]), stage);
    return dynamic_cast<const CAD::FitMultiCyl*>(pair) ? Metrology::commonAxis(first, second)
                                                       : Metrology::commonMidPlane(first, second);
}

} // namespace Zel::StandIn
