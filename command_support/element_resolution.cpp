/*
 * Asks the host for the elements behind references and comparisons, and makes references from
 * elements. The functions keep no state and signal failure by an empty optional, null or an empty
 * reference; inspectedElement alone also records an error. The simple lookups build on the general
 * ones: inspectedElement on singleElement, comparedElement on comparedElements.
 */
#include "element_resolution.h"

#include "error_codes.h"

namespace Zel::MCADGps {

std::optional<CAD::Element*> singleElement(const Reference& reference, CADElementInterface::Task_t task)
{
    std::vector<CAD::Element*> elements;
    if (!MCADCmd::CommandInterface::getInterface()->getCADElementsFromReference(reference, task, &elements) ||
        elements.size() != 1)
        return std::nullopt;
    return elements.front();
}

CAD::Element* inspectedElement(const Reference& reference, MCADTool::ErrorContext& errors)
{
    if (reference.isReferencedProxyObjectValid()) {
        const auto element = singleElement(reference, CADElementInterface::Task_t::Inspection);
        if (!element)
            return nullptr;
        // The optional is known to hold an entry here, so this tests the pointer inside it. A null
        // one falls through to the same error as an invalid reference.
        if (*element)
            return *element;
    }
    errors.setError(StageIdentifier::NO_STAGE, ERROR_GPS_INVALID_ELEMENT, {});
    return nullptr;
}

std::optional<std::vector<CAD::Element*>> comparedElements(const CAD::ComparisonIF* comparison, Side side)
{
    std::vector<CAD::Element*> elements;
    if (comparison && CAD::ComparisonIF::getElementsFromReference(comparison, side, /*minCount*/ 1,
                                                                  /*maxCount*/ 1, &elements))
        return elements;
    return std::nullopt;
}

CAD::Element* comparedElement(const CAD::ComparisonIF* comparison, Side side)
{
    const auto elements = comparedElements(comparison, side);
    // The test for empty guards front(), which is undefined on an empty vector.
    return elements && !elements->empty() ? elements->front() : nullptr;
}

bool comparesSize(const CAD::ComparisonIF& comparison)
{
    const CAD::ScalarType_t type = comparison.getComparisonScalarValueType();
    return type == CAD::ScalarType_t::OuterSize || type == CAD::ScalarType_t::InnerSize;
}

std::optional<BaVec3d> pointOf(const CAD::Element* element, const StageIdentifier& stage)
{
    BaVec3d point;
    // The null test comes first because getPoint is called through the pointer. The point is
    // handed out only if getPoint reports success.
    if (element &&
        element->getPoint(stage, CAD::NominalCategoryType_t::Own, CAD::PointCategory_t::Center, &point))
        return point;
    return std::nullopt;
}

const Prj::ReferenceManager* referenceManager()
{
    const Prj::ProjectBase* project = MCADCmd::CurrentProject::get();
    return project ? project->getReferenceManager() : nullptr;
}

Reference makeElementReference(const CAD::Element* element)
{
    Reference reference;
    if (const Prj::ReferenceManager* manager = referenceManager(); manager && element)
        reference.assignShared(manager->getZObjectReference(element));
    return reference;
}

std::optional<Reference> actualValuesReference(const Prj::ReferenceManager& manager, const Reference& stored)
{
    const ZObject* object = stored.getReferencedProxyObject();
    // The order matters, as the last test reads through the object. A reference that already has
    // the category ActualValues gives nothing, even if its object is a comparison.
    if (!object || stored.getShared()->getCategory() == ProjectElementReference::Category_t::ActualValues ||
        object->getNominalState() != NominalState_t::Comparison)
        return std::nullopt;
    return Reference(manager.getActualValuesReference(object));
}

} // namespace Zel::MCADGps
