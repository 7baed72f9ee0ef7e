// From the widgets to the arguments, and back.

#include "configuration.h"
#include "element_resolution.h"
#include "enumerations.h"
#include "mcad_gdat_tolerance_arguments.h"
#include "mcad_gdat_tolerance_dialog.h"
#include "zel/commands/common_arguments.h"

namespace Zel::MCADGps::Tolerance::Dialog {

using MCADTool::Argument::TOLERANCES;

namespace {

/// Offers every option, until the next update narrows them down again.
void showOption(QComboBox* combo, const QStringList& texts, int index)
{
    // The index is the option's numeric value, so the full list has to be in place before it is
    // set. A combo that an update has narrowed could hold another text at the same index.
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(index);
}

} // namespace

// Writes just the arguments whose rows the kind has and whose widgets are in force. Arguments
// already in the map are overwritten or left alone, not removed.
void CreateToleranceDialog::fillParamsFromWidgets(CommandParameters* parameters)
{
    TraitMap& arguments = parameters->getArguments();
    const Abilities abilities = _ability_checker->getAbilities();

    arguments[ARG_GDAT_ELEMENT] = _fit_elem_handler->getTrait();
    // The argument holds the option's value, not the combo's position, because the combo may list
    // a subset. A kind with a fixed zone type stores none.
    if (_zone_type_selectable)
        arguments[ARG_ZONE_TYPE] = optionValue<ToleranceZoneType>(currentZoneTypeIndex());
    if (abilities.has(Gps::ABILITY_MATERIAL_REQUIREMENT))
        writeMaterialRequirement(arguments);

    // The two datum arguments exclude each other. The nominal entry is tested first because it is
    // an entry of the same list; it is stored as a flag, since its datum system is built on demand
    // and there is nothing to refer to.
    if (isNominalDatumSystemChosen())
        arguments[ARG_USE_NOMINAL_FOR_DATUM_SYSTEM] = true;
    else if (_datum_system_handler && _datum_system_handler->isSelectedEntryValid())
        arguments[ARG_DATUM_SYSTEM] = _datum_system_handler->getTrait();
    if (abilities.has(Gps::ABILITY_DATUM_DIRECTION))
        arguments[ARG_DATUM_DIRECTION] = currentDirection();

    if (abilities.offersStandards())
        arguments[ARG_STANDARD] = optionValue<ToleranceStandard>(_standard_w->getValue());
    // Spins that nobody has edited are left out, so that a value derived for one element is not
    // passed on as an argument for the next.
    if (_distances_edited)
        writeTrueValues(arguments, abilities);
    setTolerancesArgument(parameters, _tolerance_retrieve_method_w->getValue(), /*upperOnly*/ true,
                          _upper_w->getValue(), /*lower*/ 0.0);
}

void CreateToleranceDialog::writeMaterialRequirement(TraitMap& arguments) const
{
    ToleranceZoneModifier::Trait modifier;
    // The option is looked up by its text, as the combo may hold the "none" entry alone. If the
    // text is not found, as with an empty combo, the modifier stays as constructed.
    if (const int index = zoneModifierTexts.lastIndexOf(_zone_mod_w->currentText()); index >= 0)
        modifier.set(index);

    arguments[ARG_MATERIAL_REQUIREMENT].setValue(modifier);
    arguments[ARG_USE_RPR] = _use_rpr_w->getValue();
    // updateMaterialRequirement enables this row while a modifier other than "none" is chosen, so
    // without a modifier no dimension is stored.
    if (_dimension_element_w->isEnabled())
        arguments[ARG_DIMENSION_ELEMENT] = _dimension_element_handler->getTrait();
}

void CreateToleranceDialog::writeTrueValues(TraitMap& arguments, const Abilities& abilities) const
{
    if (abilities.angleCount() == 1)
        arguments[ARG_TRUE_ANGLE] = _angle1_w->value();
    // Positions are numbered from 1 and the arrays from 0: index 0 asks whether position 1 is
    // relevant. Irrelevant positions are not written, even if their spins hold a value.
    if (abilities.has(Gps::ABILITY_TRUE_POSITIONS))
        for (unsigned index = 0; index < ARG_TRUE_POSITIONS.size(); ++index)
            if (isTruePositionRelevant(index + 1))
                arguments[ARG_TRUE_POSITIONS[index]] = distanceSpins()[index]->value();
}

// The element decides which datum systems are listed, and the datum system which directions.
void CreateToleranceDialog::fillWidgetsFromParams(const StageIdentifier& stage,
                                                  const CommandParameters& stored)
{
    // Lives until the method returns, so it covers both explicit updates and all the setters
    // between and after them.
    const BlockAutoUpdate block(this);

    if (stored.hasArgument(ARG_GDAT_ELEMENT))
        _fit_elem_handler->setFromTrait(convertedArgument<Reference>(stored, ARG_GDAT_ELEMENT, stage));
    // This first update lists the datum systems for the restored element; before it, the stored
    // system might not be in the list.
    updateWidgets();

    if (_datum_system_handler &&
        (stored.hasArgument(ARG_DATUM_SYSTEM) || stored.hasArgument(ARG_USE_NOMINAL_FOR_DATUM_SYSTEM)))
        fillDatumHandlerFromParam(stage, stored, _datum_system_handler.get());
    // The second update works with the restored datum system and fills the direction combo, which
    // the range check below relies on.
    updateWidgets();

    // A missing argument becomes 0 and fails the range check. With three entries a stored 3
    // selects index 2; with an empty combo any stored direction is ignored.
    const unsigned direction = optionalArgument<unsigned>(stored, ARG_DATUM_DIRECTION, stage).value_or(0);
    if (direction >= 1 && direction <= unsigned(_datum_direction_w->count()))
        _datum_direction_w->setCurrentIndex(int(direction) - 1);

    // Done after both updates, because each would narrow the lists again that this call fills
    // completely.
    restoreZone(stage, stored);
    if (const auto standard = optionalArgument<ToleranceStandard::Trait>(stored, ARG_STANDARD, stage))
        _standard_w->setValue(standard->value());
    restoreTrueValues(stage, stored);
    restoreTolerance(stage, stored);
}

void CreateToleranceDialog::fillDatumHandlerFromParam(const StageIdentifier& stage,
                                                      const CommandParameters& stored,
                                                      MCADWidget::ToleranceDSWidgetHandler* handler)
{
    // The flag takes precedence over a stored reference. The handler receives `true` in place of a
    // reference to select the nominal entry.
    if (usesNominalAsDatumSystem(stored, stage)) {
        handler->setFromTrait(true);
        return;
    }

    const Prj::ReferenceManager* manager = referenceManager();
    if (!manager || !stored.hasArgument(ARG_DATUM_SYSTEM))
        return;
    // If the stored reference leads to actual values, the entry is found by that reference;
    // otherwise the reference is converted for this stage and handed over as a trait.
    if (const auto actualValues =
            actualValuesReference(*manager, stored.get<Reference>(stage, ARG_DATUM_SYSTEM)))
        handler->selectDataIndexByReference(*actualValues);
    else
        handler->setFromTrait(convertedArgument<Reference>(stored, ARG_DATUM_SYSTEM, stage));
}

void CreateToleranceDialog::restoreZone(const StageIdentifier& stage, const CommandParameters& stored)
{
    if (const auto zone = optionalArgument<ToleranceZoneType::Trait>(stored, ARG_ZONE_TYPE, stage))
        showOption(_zone_type_w, zoneTypeTexts, zone->value());

    const auto modifier =
        optionalArgument<ToleranceZoneModifier::Trait>(stored, ARG_MATERIAL_REQUIREMENT, stage);
    // Without a modifier the reciprocity box and the dimension are not read either;
    // writeMaterialRequirement stores the three together.
    if (!modifier)
        return;
    showOption(_zone_mod_w, zoneModifierTexts, modifier->value());
    _use_rpr_w->setValue(optionalArgument<bool>(stored, ARG_USE_RPR, stage).value_or(false));
    if (_dimension_element_handler && stored.hasArgument(ARG_DIMENSION_ELEMENT))
        _dimension_element_handler->setFromTrait(
            convertedArgument<Reference>(stored, ARG_DIMENSION_ELEMENT, stage));
}

void CreateToleranceDialog::restoreTrueValues(const StageIdentifier& stage, const CommandParameters& stored)
{
    const auto restore = [&](const char* name, Zel_Spin* spin) {
        if (const auto value = optionalArgument<double>(stored, name, stage)) {
            spin->setValue(*value);
            // One stored value is enough to make all spins count as edited. From then on updates
            // no longer set them to 0 and previews no longer overwrite them.
            _distances_edited = true;
        }
    };
    restore(ARG_TRUE_ANGLE, _angle1_w);
    for (std::size_t index = 0; index < ARG_TRUE_POSITIONS.size(); ++index)
        restore(ARG_TRUE_POSITIONS[index], distanceSpins()[index]);
}

void CreateToleranceDialog::restoreTolerance(const StageIdentifier& stage, const CommandParameters& stored)
{
    if (!stored.hasArgument(TOLERANCES))
        return;
    // With this mark neither the value nor the source is read from the argument; the spin shows
    // "no change" instead of one of several values.
    if (stored.hasMetaContext("different_tolerances")) {
        _upper_w->setNoChange(true);
        return;
    }

    const auto tolerance = stored.get<CAD::Traits::Tolerance>(stage, TOLERANCES);
    _upper_w->setNoChange(false);
    _upper_w->setValue(tolerance.upper);
    _tolerance_retrieve_method_w->setValue(tolerance.mode);
}

} // namespace Zel::MCADGps::Tolerance::Dialog
