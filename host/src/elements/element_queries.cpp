// What the host's interface answers about any element from its fits.

#include "elements/features.h"

namespace Zel {

using namespace StandIn;

// The only position on offer is the centre of the element, never a projected one. `error` is
// written only when the answer is false.
bool CAD::GpsFitInterface2::gpsGetPositionData(const StageIdentifier& stage, PointBuffer* points,
                                               bool project, const BaVec3d&, SelElementError_t* error) const
{
    BaVec3d center;
    const Element* element = elementOf(this);
    if (project || !element || !element->getPoint(stage, {}, PointCategory_t::Center, &center)) {
        *error = SelElementError_t::NotProvided;
        return false;
    }
    *points = {center};
    return true;
}

bool CAD::GpsFitInterface2::gpsIsInnerElement(const StageIdentifier&, bool* inner,
                                              SelElementError_t* error) const
{
    // Only a shape with a size can be inner or outer; anything else is refused.
    const Fits* fits = fitsOf(elementOf(this));
    if (!fits || !Metrology::hasSize(fits->description().shape)) {
        *error = SelElementError_t::NotProvided;
        return false;
    }
    *inner = fits->description().inner;
    return true;
}

void ElementCreator::getElementClassification(const CAD::Element* element,
                                              ElementClassification* classification)
{
    classification->isFittingElement = fitsOf(element) != nullptr;
    // `sideOf` returns an element that is no comparison unchanged for both sides. Without the
    // first test, a plain fitting element would therefore count as compared with itself.
    classification->isComparedFittingElement =
        !fitsOf(element) && fitsOf(sideOf(element, Side::Nominal)) && fitsOf(sideOf(element, Side::Actual));
}

bool MCADTool::restoreAndSetSelection(const StageIdentifier& stage, const Reference& element)
{
    ZObject* object = element.getReferencedProxyObject();
    // A comparison has no selection of its own here, so that of its actual side is restored. If
    // that side is missing, the cast below gives null and the answer is false.
    if (const auto* comparison = dynamic_cast<const CAD::ComparisonIF*>(object))
        object = comparison->getSide(Side::Actual);
    auto* selection = dynamic_cast<CAD::SelectionElementInterface*>(object);
    return selection && selection->restoreSelection(stage);
}

} // namespace Zel
