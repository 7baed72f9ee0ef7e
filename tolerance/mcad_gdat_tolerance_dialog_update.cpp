// The widgets follow the chosen element and datum system.

#include "configuration.h"
#include "element_resolution.h"
#include "element_selector.h"
#include "enumerations.h"
#include "mcad_gdat_tolerance_arguments.h"
#include "mcad_gdat_tolerance_dialog.h"
#include "mcad_gdat_tolerance_true_values.h"
#include "text.h"

#include <algorithm>
#include <boost/math/constants/constants.hpp>

namespace Zel::MCADGps::Tolerance::Dialog {

using namespace ElementCreator;
using CAD::Element;
using CAD::GpsDatumSystem;
using Modifier = Gps::ToleranceZoneModifier_t;

namespace {

// Also named in the errors that countOf throws, since updateDirections runs as a step of
// updateWidgets.
constexpr const char* FUNCTION = "Zel::MCADGps::Tolerance::Dialog::CreateToleranceDialog::updateWidgets";

// 45 degrees in radians, about 0.785.
constexpr double LIMIT_ANGLE = boost::math::double_constants::quarter_pi;

using ZoneType = Gps::ToleranceZoneType_t;
// Sets the order in which updateZoneTypes lists the types. Their texts are looked up by enum
// value, so this order need not match that of the texts.
constexpr std::array ZONE_TYPES = {ZoneType::Planar, ZoneType::Circular, ZoneType::Spherical};

void setAllEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

/// Keeps the current text if it is still on offer. The combo is enabled if there is a choice.
void offer(QComboBox* combo, const QStringList& texts)
{
    // Read before clear(), which would empty it.
    const QString chosen = combo->currentText();
    combo->clear();
    combo->addItems(texts);
    // In a combo that is not editable, a text that is gone selects nothing, and the first entry
    // stays current. If "A" was chosen and just "B" is on offer, the combo ends up showing "B",
    // disabled.
    combo->setCurrentText(chosen);
    combo->setEnabled(texts.size() > 1);
}

/// A system of this one datum, for a watcher to own; null if there can be none.
const GpsDatumSystem* temporaryDatumSystem(const Element* datum)
{
    if (!datum)
        return nullptr;

    const StageVector& stages = datum->getStageVector();
    // The pointer owns the system until release(), so a datum that is turned down leaves nothing
    // behind.
    auto system = std::make_unique<CAD::GpsDatumSystemActual>(stages, "temp_ds", /*temporary*/ true);
    CAD::DatumSystemErrors unreported;
    // An element that cannot serve as a datum is an ordinary case here: the errors are collected
    // because the call wants a place for them, and the caller just gets null.
    if (!system->set1stDatumFromElement(stages, datum, /*invert*/ false, LIMIT_ANGLE, NominalState_t::Actual,
                                        &unreported))
        return nullptr;
    return system.release();
}

/// The nominal side of a compared element; null for another element.
const Element* nominalSideOf(const Element* gdat)
{
    return gdat ? comparedElement(gdat->getComparisonIF(), Side::Nominal) : nullptr;
}

// The member pointer lets planes and lines share one check. A count of 0 is a valid answer; a
// getter that returns false means a system that should not have been listed, and throws.
unsigned countOf(const GpsDatumSystem& system, bool (GpsDatumSystem::*getNumber)(unsigned*) const)
{
    unsigned count = 0;
    if (!(system.*getNumber)(&count))
        throw ProgError(FUNCTION, __FILE__, __LINE__, "invalid datum system in list");
    return count;
}

} // namespace

// Runs from the element to the datum list, the system in use, directions, zone types, the modifier
// and the true values. Later steps read widgets that earlier ones have filled, so the order
// matters. Without an element the zone and material rows stay disabled, while datums and true
// values are still updated.
void CreateToleranceDialog::updateWidgets()
{
    const BlockAutoUpdate block(this);
    const Abilities abilities = _ability_checker->getAbilities();
    const bool hasDatums = abilities.has(Gps::ABILITY_DATUM_SYSTEM);

    const Element* gdat = selectedElement(*_fit_elem_handler);
    // A two-point comparison of a size stands for the element that was measured, so the rest of
    // the update works with its actual side. If that is missing, the method returns before it has
    // changed a widget.
    if (gdat && gdat->getZObjectType() == COMPARISON_SCALAR_TWO_POINT) {
        if (!comparesSize(*gdat->getComparisonIF()))
            throw ProgError(FUNCTION, __FILE__, __LINE__, "invalid element in Widget-Handler-List");
        gdat = comparedElement(gdat->getComparisonIF(), Side::Actual);
        if (!gdat)
            return;
    }

    // Everything is disabled up front and enabled again by the step that finds it applicable, so a
    // step that is skipped leaves its row disabled.
    setAllEnabled({_zone_type_w, _zone_mod_w, _dimension_element_w, _use_rpr_w}, false);
    // updateDirections sets the count only if there is a system. Without the reset, the planes of
    // the previous system would keep true positions enabled.
    _datum_plane_count = 0;
    if (hasDatums) {
        // Both calls may change the list and with it the selection, which datumSystemInUse reads
        // next.
        listDatumSystems(gdat);
        offerNominalDatumSystem(gdat);
    }
    const GpsDatumSystem* system = hasDatums ? datumSystemInUse(gdat) : nullptr;
    // Created right after the system, so that a temporary one is also released if a later step
    // throws. It has to live until the end of the method, because the steps below use the system.
    const CAD::GpsDatumSystemWatcher watcher(system);

    updateDirections(abilities, system);
    // Must precede the material requirement, which depends on the zone type then shown.
    if (gdat && _zone_type_selectable)
        updateZoneTypes(gdat, system);
    // A kind with datums needs a system before a modifier can be judged; a kind without them
    // passes null.
    if (gdat && abilities.has(Gps::ABILITY_MATERIAL_REQUIREMENT) && (system || !hasDatums))
        updateMaterialRequirement(gdat, system);
    updateTrueValues(abilities);
}

void CreateToleranceDialog::listDatumSystems(const Element* gdat)
{
    const bool isCurve = gdat && gdat->getZObjectType() == COMPARISON_CURVE;
    // A surface profile can do without datums for any element, a line profile unless the element
    // is a curve comparison. For these the entry for no selection reads "No datum system"; the
    // others keep the default text.
    const bool canGoWithout = _kind == GDAT_PROFILE_SURFACE || (_kind == GDAT_PROFILE_LINE && !isCurve);

    _datum_system_supplier->setToleranceType(gdat);
    _datum_system_supplier->setUseDefaultNotDefinedText(!canGoWithout);
    _datum_system_supplier->setNotDefinedText(translate(DIALOG_TEXTS, "No datum system", "id=35434"));
    // The list is rebuilt last, after the supplier has its new settings.
    _datum_system_handler->resetList(KEEP_SELECTION);
}

/// The nominal side of a compared element is offered if it could be the datum. The compared element
/// itself could not: a frame that the checked element makes moves with it.
void CreateToleranceDialog::offerNominalDatumSystem(const Element* gdat)
{
    // Profiles, angularity and perpendicularity skip the classification, which then stays as
    // constructed.
    ElementClassification classification;
    if (gdat && !isProfile(_kind) && _kind != GDAT_ANGULARITY && _kind != GDAT_PERPENDICULARITY)
        getElementClassification(gdat, &classification);

    const GpsDatumSystem* nominal =
        classification.isComparedFittingElement ? temporaryDatumSystem(nominalSideOf(gdat)) : nullptr;
    // This system is a trial and ends with the method. If the user chooses the nominal entry,
    // datumSystemInUse builds another one.
    const CAD::GpsDatumSystemWatcher watcher(nominal);
    // One applicable zone type is enough. The test leaves out the material modifier, as it asks
    // whether the datum is possible at all.
    const bool suits = nominal && std::any_of(ZONE_TYPES.begin(), ZONE_TYPES.end(), [&](ZoneType zone) {
                           return isApplicable(zone, Modifier::None, gdat, nominal);
                       });

    // Whether the entry exists is known only now, so the list that listDatumSystems has just built
    // is built once more.
    _datum_system_supplier->setAllowComputationFromNominal(suits);
    _datum_system_handler->resetList(KEEP_SELECTION);
}

/// Null for none. The caller must give it to a watcher.
const GpsDatumSystem* CreateToleranceDialog::datumSystemInUse(const Element* gdat)
{
    // Returns before the rows below are enabled.
    if (isNominalDatumSystemChosen())
        return temporaryDatumSystem(nominalSideOf(gdat));

    setAllEnabled({_datum_system_lbl, _datum_system_w, _datum_direction_label_w, _datum_direction_w}, true);
    const Element* chosen = selectedElement(*_datum_system_handler);
    const auto* system = dynamic_cast<const GpsDatumSystem*>(chosen);
    // The list can hold complete systems and single elements. A single element is wrapped into a
    // temporary system with itself as the first datum; with nothing chosen both attempts give
    // null.
    return system ? system : temporaryDatumSystem(chosen);
}

void CreateToleranceDialog::updateDirections(const Abilities& abilities, const GpsDatumSystem* system)
{
    unsigned count = 0;
    if (system && abilities.has(Gps::ABILITY_DATUM_DIRECTION)) {
        // The zone type decides what a direction refers to: the planes of the system, its lines,
        // or neither, which leaves the count at 0.
        const Gps::DirectionMode_t mode =
            _ability_checker->getDirectionMode(ZoneType(currentZoneTypeIndex()));
        if (mode == Gps::DirectionMode_t::Planes)
            count = countOf(*system, &GpsDatumSystem::getNumberOfPlanes);
        else if (mode == Gps::DirectionMode_t::Lines)
            count = countOf(*system, &GpsDatumSystem::getNumberOfLines);
        // True positions depend on the planes even if the directions are counted by lines, so this
        // count is kept separately.
        if (abilities.has(Gps::ABILITY_TRUE_POSITIONS))
            _datum_plane_count = countOf(*system, &GpsDatumSystem::getNumberOfPlanes);
    }

    // A single direction is no choice: a count of 1 gives an empty, disabled combo, for which
    // currentDirection returns 1. A count of 3 gives the entries 1, 2 and 3.
    const int choices = count > 1 ? int(count) : 0;
    setAllEnabled({_datum_direction_label_w, _datum_direction_w}, choices != 0);
    // Refilled only if the number changes, so that the chosen direction survives updates that
    // leave it the same.
    if (_datum_direction_w->count() != choices) {
        _datum_direction_w->clear();
        for (int direction = 1; direction <= choices; ++direction)
            _datum_direction_w->addItem(QString::number(direction));
    }
}

void CreateToleranceDialog::updateZoneTypes(const Element* gdat, const GpsDatumSystem* system)
{
    // True for a section whose creation plane cannot be determined at this stage; it is then not
    // offered a planar zone. Elements that are not sections give false.
    const auto isSectionWithoutPlane = [&] {
        const auto* section = dynamic_cast<const CAD::SectionBase*>(gdat);
        Plane3d plane;
        return section && !section->getCreationPlane(commandInterface().getActualStageIdentifier(), &plane);
    };

    QStringList texts;
    for (const ZoneType zone : ZONE_TYPES)
        if (isApplicable(zone, Modifier::None, gdat, system) &&
            !(zone == ZoneType::Planar && isSectionWithoutPlane()))
            texts << zoneTypeTexts.at(int(zone));
    offer(_zone_type_w, texts);
}

void CreateToleranceDialog::updateMaterialRequirement(const Element* gdat, const GpsDatumSystem* system)
{
    const auto allowsOne = [&](ZoneType zone) {
        // With selectable zone types, just the one shown counts. With a fixed type there is no
        // text to compare, and the checker's answer decides alone.
        const bool inForce =
            !_zone_type_selectable || _zone_type_w->currentText() == zoneTypeTexts.at(int(zone));
        return inForce && isApplicable(zone, Modifier::Mmr, gdat, system);
    };
    const QString& none = zoneModifierTexts.at(ToleranceZoneModifier::None);
    // Spherical zones are not asked about, so choosing one reduces the list to "none".
    offer(_zone_mod_w, allowsOne(ZoneType::Planar) || allowsOne(ZoneType::Circular) ? zoneModifierTexts
                                                                                    : QStringList(none));
    // Read after offer(), which may have replaced the user's modifier by "none". In that case the
    // reciprocity and dimension rows stay disabled, as updateWidgets left them.
    if (_zone_mod_w->currentText() != none) {
        setAllEnabled({_use_rpr_w, _dimension_element_w}, true);
        listDimensions(gdat);
    }
}

void CreateToleranceDialog::listDimensions(const Element* gdat)
{
    _dimension_element_supplier->setElement(gdat);
    _dimension_element_handler->resetList(KEEP_SELECTION);

    // Two marked entries are "not defined" and the element's only dimension.
    std::vector<unsigned> marked;
    const auto& entries = _dimension_element_supplier->getSupplierData();
    for (unsigned index = 0; index < entries.size(); ++index)
        if (entries[index].mark != 0)
            marked.push_back(index);
    // With marks at 0 and 4, entry 4 is selected: "not defined" is taken to come first. With more
    // marks the dimension is ambiguous, and the selection stays as it was.
    if (marked.size() == 2)
        _dimension_element_handler->selectDataIndex(marked.back());
}

/// Unedited, they show 0 until a preview derives their values, and go on showing 0 where it derives none.
void CreateToleranceDialog::updateTrueValues(const Abilities& abilities)
{
    // Values that the user entered or that were stored survive a change of widgets; only the
    // enabling below applies to them too.
    if (!_distances_edited) {
        if (abilities.has(Gps::ABILITY_TRUE_POSITIONS))
            for (Zel_Spin* spin : distanceSpins())
                spin->setValue(0.0);
        if (abilities.angleCount() != 0)
            _angle1_w->setValue(0.0);
        _distances_edited = false; // the spins' signals have set it
    }

    unsigned number = 0;
    // The number runs from 1 to 3 along with the spins. With the nominal datum system all three
    // are disabled, whatever the planes.
    for (Zel_Spin* spin : distanceSpins())
        spin->setEnabled(isTruePositionRelevant(++number) && !isNominalDatumSystemChosen());
}

bool CreateToleranceDialog::isApplicable(ZoneType zone, Modifier modifier, const Element* gdat,
                                         const GpsDatumSystem* system) const
{
    // The checker wants a place for the number of directions; the callers here need just its yes
    // or no.
    unsigned directions = 0;
    return _ability_checker->isZoneTypeApplicable(commandInterface().getActualStageIdentifier(), system, zone,
                                                  modifier, Gps::ToleranceStandard_t::Any, gdat, &directions);
}

bool CreateToleranceDialog::isNominalDatumSystemChosen() const
{
    // The supplier is null for a kind without datum rows, which ends the test before the handler
    // is touched. The index is asked for only if the entry exists.
    return _datum_system_supplier && _datum_system_supplier->existsFreeDefined() &&
           _datum_system_supplier->getIndexOfFreeDefined() == _datum_system_handler->getSelectedIndex();
}

int CreateToleranceDialog::currentZoneTypeIndex() const
{
    // Searches the full list, since a position in a narrowed combo is not the option's value. An
    // empty combo gives -1, which becomes 0.
    if (_zone_type_selectable)
        return std::max(zoneTypeTexts.indexOf(_zone_type_w->currentText()), 0);

    const Abilities abilities = _ability_checker->getAbilities();
    // With a fixed type the abilities tell which one it is. Spherical is the remainder, which
    // relies on the kind having at least one zone type.
    if (abilities.has(Gps::ABILITY_ZONE_PLANAR))
        return ToleranceZoneType::Planar;
    return abilities.has(Gps::ABILITY_ZONE_CIRCULAR) ? ToleranceZoneType::Circular
                                                     : ToleranceZoneType::Spherical;
}

/// From 1, which also stands for no choice.
int CreateToleranceDialog::currentDirection() const
{
    // An empty combo has index -1 and gives 1; index 2 gives 3.
    return std::max(_datum_direction_w->currentIndex(), 0) + 1;
}

bool CreateToleranceDialog::isTruePositionRelevant(unsigned number) const
{
    // Relies on the plane count of the latest update. It is 0 without a datum system, so this must
    // not be asked before updateDirections has run.
    return isPlaneApplicable(number, _datum_plane_count, currentDirection(),
                             _ability_checker->getDirectionMode(ZoneType(currentZoneTypeIndex())));
}

} // namespace Zel::MCADGps::Tolerance::Dialog
