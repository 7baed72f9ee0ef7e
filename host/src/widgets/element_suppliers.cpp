/*
 * Builds the lists from which elements are picked. The shared refresh puts the fixed entries first
 * and then walks the current project, leaving out forbidden elements and asking the virtual offers
 * of the derived supplier about the others. Those suppliers differ in their test: by object type,
 * as a datum, as a toleranced element, as a datum system or as a size dimension.
 */
#include "zel/widgets/element_suppliers.h"

#include "gps/datum_frames.h"
#include "project/project.h"

#include <algorithm>

namespace Zel::MCADWidget {

using namespace StandIn;
using Category = ProjectElementReference::Category_t;

void ElementValueSupplier::refresh()
{
    // This entry has to stay first, since the widget handlers fall back to index 0 when a
    // selection is gone.
    _data = {{ValueSupplierData::NotDefined, _use_default_text ? "(none)" : _not_defined_text}};
    if (const QString text = freeDefinedText(); !text.isEmpty())
        _data.push_back({ValueSupplierData::FreeDefined, text});
    if (!Project::current())
        return;

    for (const auto& element : Project::current()->elements()) {
        // Compares the objects and not the references, so an element is left out whichever
        // category it was forbidden in.
        const auto namesIt = [&](const Reference& other) {
            return other.getReferencedProxyObject() == element.get();
        };
        if (std::any_of(_forbidden.begin(), _forbidden.end(), namesIt) || !offers(*element))
            continue;
        // The category is part of what the entry refers to: a handler finds an entry again only by
        // a reference of the same category.
        const bool asActualValues =
            listsActualValues(*element) && element->getNominalState() == NominalState_t::Comparison;
        const Reference reference(
            element->getReference(asActualValues ? Category::ActualValues : Category::Object));
        _data.push_back({ValueSupplierData::Element, element->getName(), reference});
    }
}

bool ElementValueSupplier::existsFreeDefined() const
{
    const unsigned index = getIndexOfFreeDefined();
    return index < _data.size() && _data[index].kind == ValueSupplierData::FreeDefined;
}

bool ElemTypeSupplier::offers(const CAD::Element& element) const
{
    return std::count(_types.begin(), _types.end(), element.getZObjectType()) != 0;
}

bool GpsDatumElemSupplier::offers(const CAD::Element& element) const
{
    // The system plane has no fit to look at, so it is decided before the tests below.
    if (element.getZObjectType() == ElementCreator::SYSTEM_PLANE)
        return !_additional;

    const CAD::Element* datum = sideOf(&element, _actual ? Side::Actual : Side::Nominal);
    const Fits* fits = fitsOf(datum);
    // The side has to be fitted and in the state asked for, actual or nominal.
    if (!fits || datum->getNominalState() != (_actual ? NominalState_t::Actual : NominalState_t::Nominal))
        return false;
    const Metrology::Shape shape = fits->description().shape;
    // An additional datum must have a centre or a size; a plain plane, having neither, is offered
    // only as a main one.
    return !_additional || Metrology::isCentred(shape) || Metrology::hasSize(shape);
}

bool GpsToleranceElemSupplier::offers(const CAD::Element& element) const
{
    return element.getNominalState() != NominalState_t::Nominal &&
           _checker->isApplicableElement(&element, StageIdentifier::NO_STAGE);
}

bool GpsToleranceDSSupplier::offers(const CAD::Element& element) const
{
    const CAD::GpsDatumSystem* system =
        datumSystemFor(&element, element.getStageVector(), CAD::GpsDatumSystem::Method::PureGeometry);
    const CAD::GpsDatumSystemWatcher watcher(system);
    // With no element to check, whatever yields a datum system is offered.
    if (!system || !_checked)
        return system != nullptr;

    using namespace CAD::Gps;
    const auto suits = [&](ToleranceZoneType_t zone) {
        unsigned directions = 0;
        return _checker->isZoneTypeApplicable(StageIdentifier::NO_STAGE, system, zone,
                                              ToleranceZoneModifier_t::None, ToleranceStandard_t::Any,
                                              _checked, &directions);
    };
    // One applicable zone type is enough, since the zone may be chosen after the datum system.
    return suits(ToleranceZoneType_t::Planar) || suits(ToleranceZoneType_t::Circular) ||
           suits(ToleranceZoneType_t::Spherical);
}

QString GpsToleranceDSSupplier::freeDefinedText() const
{
    // An empty text makes refresh leave the free entry out.
    return _allow_nominal ? "(nominal element)" : QString();
}

bool GpsToleranceDimensionSupplier::offers(const CAD::Element& element) const
{
    const auto* dimension = dynamic_cast<const CAD::ComparisonScalarTwoPointCMM*>(&element);
    if (!dimension ||
        !dimension->getComparisonTolerance().getToleranceData(CAD::ToleranceObj::Category_t::Size).isSet)
        return false;
    // With an element to check, only dimensions whose actual side is that very element are
    // offered; otherwise the checker decides.
    return _checked ? dimension->getSide(Side::Actual) == _checked
                    : _checker->isApplicableElement(dimension, StageIdentifier::NO_STAGE);
}

} // namespace Zel::MCADWidget
