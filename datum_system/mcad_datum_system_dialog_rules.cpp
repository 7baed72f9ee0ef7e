// Which elements may be chosen where, and when the inclusion question applies.

#include "element_resolution.h"
#include "element_selector.h"
#include "mcad_datum_system_dialog.h"
#include "object_casts.h"
#include "zel/cad/line.h"
#include "zel/gps/selection_element.h"

namespace Zel::MCADGps::DatumSystem::Dialog {

using namespace ElementCreator;
using CAD::Element;

/// What one datum is, as far as the inclusion question goes.
struct CreateDatumSystem::Choice
{
    const CAD::GpsFitInterface2* fit() const { return toGpsFitInterface2(element); }
    const CAD::ComparisonIF* comparison() const { return element ? element->getComparisonIF() : nullptr; }

    // Null without a selection. For two centres it points to the object that `line` owns, which
    // stays at its address when the Choice is moved.
    const Element* element = nullptr;
    std::unique_ptr<CAD::Line> line = nullptr; ///< `element`, for a datum of two centres
};

namespace {

// The result has three states: inner, not inner, and unknown when the element has no fit interface
// or the query fails. canBeCombined treats unknown differently for cylinders and for parallel
// planes. The error code is dropped.
std::optional<bool> isInner(const Element* element, const StageIdentifier& stage)
{
    bool inner = false;
    auto error = CAD::SelElementError_t::None;
    if (const auto* fit = toGpsFitInterface2(element); fit && fit->gpsIsInnerElement(stage, &inner, &error))
        return inner;
    return std::nullopt;
}

bool comparesParallelPlanes(const Element& element)
{
    std::vector<SharedReference> nominal;
    const CAD::ComparisonIF* comparison = element.getComparisonIF();
    // Only a comparison with exactly one nominal reference qualifies; with none or several the
    // answer is false.
    if (!comparison || !comparison->getComparisonReference(Side::Nominal, &nominal) || nominal.size() != 1)
        return false;
    const ZObject* planes = nominal.front()->getReferencedProxyObject();
    return planes && planes->getZObjectType() == SELECTION_PARALLEL_PLANES;
}

bool canHaveAdditionalElement(const Element& element, const StageIdentifier& stage)
{
    switch (element.getZObjectType()) {
    case SELECTION_CIRCLE:
    case SELECTION_CYLINDER:
    case SELECTION_PARALLEL_PLANES:
    case COMPARISON_CIRCLE:
    case COMPARISON_CYLINDER: return true;
    // A comparison of parallel planes needs either parallel planes as its nominal side or a point
    // in this stage. The types above are accepted without a look at their geometry, and the
    // remaining ones need a point.
    case COMPARISON_PARALLEL_PLANES: return comparesParallelPlanes(element) || pointOf(&element, stage);
    default: return pointOf(&element, stage).has_value();
    }
}

/// `other` may be null.
bool canBeCombined(const Element& element, const Element* other, const StageIdentifier& stage)
{
    const bool isCylinder = dynamic_cast<const CAD::SelectionCylinder*>(other) != nullptr;
    const bool isPlanes = dynamic_cast<const CAD::SelectionParallelPlanes*>(other) != nullptr;
    const CAD::ComparisonIF* comparison = other ? other->getComparisonIF() : nullptr;
    const bool comparesPlanes =
        comparison && comparison->getComparisonElement()->getZObjectType() == COMPARISON_PARALLEL_PLANES;
    const auto inner = isInner(&element, stage);
    const auto otherInner = isInner(other, stage);

    switch (element.getZObjectType()) {
    // `inner` on its own asks whether the answer is known, not whether it is true. Two outer
    // cylinders therefore match, while a cylinder of unknown kind matches nothing.
    case SELECTION_CYLINDER: return isCylinder && inner && inner == otherInner;
    case COMPARISON_CYLINDER: return isCylinder || (comparison && !comparesPlanes);
    // Here an unknown side is accepted: only two known and different answers, such as inner with
    // outer, rule the pair out.
    case SELECTION_PARALLEL_PLANES: return isPlanes && (!inner || !otherInner || inner == otherInner);
    case COMPARISON_PARALLEL_PLANES: return isPlanes || comparesPlanes;
    // A null `other` passes here, because it is neither a cylinder nor parallel planes. In the
    // cases above it is refused.
    default: return !isCylinder && !isPlanes;
    }
}

} // namespace

void CreateDatumSystem::valueChanged()
{
    {
        // The block ends the Choices, and with them any helper lines, before the base class
        // handles the change. By then all selectors and the inclusion box are settled.
        std::vector<Reference> taken;
        const Choice first = updateDatum(0, taken);
        const Choice second = updateDatum(1, taken);
        updateDatum(2, taken);
        updateInclusion(first, second);
    }
    CreateDialog::valueChanged();
}

/// Offers what the earlier datums have not `taken`, and adds this datum's elements to those.
CreateDatumSystem::Choice CreateDatumSystem::updateDatum(std::size_t datum, std::vector<Reference>& taken)
{
    MCADWidget::ElementWidgetHandler& main = *_main_handlers[datum];
    MCADWidget::ElementWidgetHandler& additional = *_additional_handlers[datum];

    _main_suppliers[datum]->setForbidden(taken);
    main.resetList(KEEP_SELECTION);
    // Recorded before the additional selector is filled, so that an element cannot be combined
    // with itself.
    if (main.isSelectedEntryValid())
        taken.push_back(main.getSelectedIndexAsReference());

    const Element* element = selectedElement(main);
    offerAdditionalElements(datum, element, taken);
    if (additional.isSelectedEntryValid())
        taken.push_back(additional.getSelectedIndexAsReference());

    const StageIdentifier stage = commandInterface().getActualStageIdentifier();
    const auto to = pointOf(selectedElement(additional), stage);
    // A line needs both points. If either is missing, the Choice holds just the main element, or
    // null if nothing is selected.
    const auto from = to ? pointOf(element, stage) : std::nullopt;
    if (!from)
        return {element};

    auto line = std::make_unique<CAD::Line>(StageVector{stage}, "datum system dialog helper");
    line->setLine(stage, {*from, *to - *from});
    // `element` is set to the raw pointer before `line` takes over the ownership, because the
    // members are initialized in the order of their declaration.
    return {line.get(), std::move(line)};
}

void CreateDatumSystem::offerAdditionalElements(std::size_t datum, const Element* element,
                                                const std::vector<Reference>& taken)
{
    MCADWidget::GpsDatumElemSupplier& supplier = *_additional_suppliers[datum];
    MCADWidget::ElementWidgetHandler& handler = *_additional_handlers[datum];
    const StageIdentifier stage = commandInterface().getActualStageIdentifier();

    // The list is built twice. The first pass forbids only what is taken, so that the supplier
    // data below holds all remaining candidates; the second also forbids those that do not fit the
    // main element.
    supplier.setForbidden(taken);
    handler.resetList(KEEP_SELECTION);
    if (!element || !canHaveAdditionalElement(*element, stage)) {
        // Without a suitable main element the selector is disabled and put back to its first
        // entry, so that an earlier additional element does not stay selected.
        handlerList().setEnabled(&handler, false);
        handler.selectDataIndex(0);
        return;
    }

    // A copy, because an element that does not fit this datum may still be chosen for a later one
    // and must not end up in `taken`.
    std::vector<Reference> excluded = taken;
    for (const MCADWidget::ValueSupplierData& entry : supplier.getSupplierData()) {
        const Element* other = commandInterface().getCADElementForElement(
            entry.reference, CADElementInterface::Task_t::Inspection);
        if (!canBeCombined(*element, other, stage))
            excluded.push_back(entry.reference);
    }
    supplier.setForbidden(excluded);
    handler.resetList(KEEP_SELECTION);
    handlerList().setEnabled(&handler, true);
}

void CreateDatumSystem::updateInclusion(const Choice& first, const Choice& second)
{
    using System = CAD::GpsDatumSystem;
    const StageVector stages = commandInterface().getAllStageIdentifiers();
    // Holds only if the second datum has no fit interface but is a comparison. The flag is renewed
    // on every call, so it cannot outlast the selection that it describes.
    _inclusion_from_comparison = first.element && !second.fit() && second.comparison();

    // The most specific overload is tried first: two fits, then an element with a fit, then an
    // element with a comparison, and at last two plain elements.
    if (first.fit() && second.fit()) {
        _include_w->setEnabled(System::askInclFor2ndDatum(stages, first.fit(), second.fit()));
    } else if (first.element && second.fit()) {
        _include_w->setEnabled(System::askInclFor2ndDatum(stages, first.element, second.fit()));
    } else if (_inclusion_from_comparison) {
        // Here the inclusion follows from the elements, so the user is shown the answer instead of
        // being asked.
        _include_w->setEnabled(false);
        _include_w->setChecked(System::getInclFor2ndDatum(stages, first.element, second.comparison()));
    } else {
        // This branch also covers a missing first or second datum. The box is then disabled, and
        // the null check keeps askInclFor2ndDatum from being called.
        _include_w->setEnabled(first.element && second.element &&
                               System::askInclFor2ndDatum(stages, first.element, second.element));
    }
}

} // namespace Zel::MCADGps::DatumSystem::Dialog
