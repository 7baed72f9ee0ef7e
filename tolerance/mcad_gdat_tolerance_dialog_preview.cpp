// What the dialog shows before a preview, and takes from its result.

#include "ZelMCADToolContext.h"
#include "mcad_gdat_tolerance_arguments.h"
#include "mcad_gdat_tolerance_dialog.h"
#include "zel/gps/base_tolerance.h"

namespace Zel::MCADGps::Tolerance::Dialog {

using Source = CAD::Traits::Tolerance;

namespace {

constexpr int ELEMENT_POINT_ID = 1;
constexpr int DATUM_SYSTEM_POINT_ID = 2;

// Lists the sources to withhold, not those to offer; an empty result means that the widget can
// stay as it is.
std::vector<int> sourcesNotAllowed(const CAD::Element& element)
{
    const CAD::ComparisonIF* comparison = element.getComparisonIF();
    // An element without a comparison has no scalar type that could rule tables out, so for it the
    // attribute alone decides.
    const bool typeHasTables = !comparison || CAD::ComparisonIF::getScalarTypeSupportsToleranceTable(
                                                  comparison->getComparisonScalarValueType());

    std::vector<int> sources;
    if (!element.getAttributes().isUsed(CAD::ToleranceObj::PARAM_TOL_FROM_CAD))
        sources.push_back(Source::FromCad);
    if (!element.getAttributes().isUsed(CAD::ToleranceObj::PARAM_TOL_FROM_TABLE) || !typeHasTables)
        sources.push_back(Source::FromTable);
    return sources;
}

// The order settles overlaps: a tolerance with the CAD flag counts as from CAD even if it is also
// marked as from a table. "Manually" is what remains for a tolerance that is set but has neither
// origin.
Source::Mode_t sourceOf(const CAD::ToleranceObj& tolerance, const Legend2::ToleranceData& data)
{
    if (tolerance.getFromCadFlag())
        return Source::FromCad;
    if (data.isFromTable)
        return Source::FromTable;
    return data.isSet ? Source::Manually : Source::NoTolerances;
}

} // namespace

bool CreateToleranceDialog::calculateAdditionalPreview()
{
    // Hidden first, so that no point stays behind when the element has been deselected.
    tempSetVisible(ELEMENT_POINT_ID, false);

    const bool hasElement = _fit_elem_handler->isSelectedEntryValid();
    // False for a kind without datum rows, whose handler is null, and also while the row is
    // disabled.
    const bool asksForDatums = _datum_system_handler && _datum_system_w->isEnabled();
    const bool hasDatums = asksForDatums && _datum_system_handler->isSelectedEntryValid();
    if (hasElement)
        tempPreviewPoint(ELEMENT_POINT_ID, _fit_elem_handler.get(), _fit_elem_lbl->text(), _fit_elem_w);
    if (hasDatums)
        tempPreviewPoint(DATUM_SYSTEM_POINT_ID, _datum_system_handler.get(), _datum_system_lbl->text(),
                         _datum_system_w);

    // An element is indispensable. A datum system is needed if its row asks for one, except for
    // profiles: with an element but no datums, a profile still gets true where another kind gets
    // false.
    return hasElement && (hasDatums || !asksForDatums || isProfile(_kind));
}

void CreateToleranceDialog::previewCalculated(bool succeeded)
{
    // Covers the writes to the widgets below, so that showing a result does not set off another
    // update.
    const BlockAutoUpdate block(this);
    CreateDialog::previewCalculated(succeeded);
    // After a failure the widgets keep what they show, and the one-time initialisations stay
    // pending for the next success.
    if (!succeeded)
        return;

    // Repeated with each successful preview until one supplies an element. It precedes
    // showPreviewedTolerance, which selects a source from the list that is rebuilt here.
    if (!_tolerance_source_initialised)
        _tolerance_source_initialised = initToleranceSourceFromElement(tempGet<CAD::Element>());
    if (const auto* comparison = tempGet<CAD::ComparisonIF>())
        showPreviewedTolerance(comparison->getComparisonTolerance());
    if (!_distances_edited)
        showDerivedTrueValues();
}

/// Offers the sources that `element` can have, and shows its tolerance. False for a null element.
bool CreateToleranceDialog::initToleranceSourceFromElement(const CAD::Element* element)
{
    if (!element)
        return false;

    if (const std::vector<int> withheld = sourcesNotAllowed(*element); !withheld.empty()) {
        _tolerance_retrieve_method_w->reinitRetrieveMethod(withheld);
        // Set after the rebuild, which creates the items anew.
        _tolerance_retrieve_method_w->setItemTextForValue(_table_item_text, Source::FromTable);
    }

    if (element->getComparisonIF()) {
        CAD::Traits::Tolerance tolerance;
        // If no tolerance is found, the spin is marked "no change", so that the default value does
        // not pass for a real one.
        const bool found = MCADTool::CalculationCommand::getTolerance(element, &tolerance);
        _upper_w->setValue(tolerance.upper);
        _upper_w->setNoChange(!found);
        _tolerance_retrieve_method_w->setValue(tolerance.mode);
    }
    // An element without a comparison also counts as initialised, as its list of sources is
    // settled.
    return true;
}

void CreateToleranceDialog::showPreviewedTolerance(const CAD::ToleranceObj& tolerance)
{
    const Legend2::ToleranceData data = tolerance.getToleranceData(CAD::ToleranceObj::Category_t::Geometric);
    _upper_w->setValue(data.upper);
    // Every preview refreshes the value, but the source is taken over once, so that later previews
    // do not undo the user's choice.
    if (_tolerance_mode_initialised)
        return;

    _tolerance_mode_initialised = true;
    _tolerance_retrieve_method_w->setEnabled(true);
    _tolerance_retrieve_method_w->setValue(sourceOf(tolerance, data));
    // The source must be selected before this line reads it back. The value can be typed in for a
    // manual tolerance; for other sources it is display only.
    _upper_w->setEnabled(_tolerance_retrieve_method_w->getValue() == Source::Manually);
}

/// They also go into the dialog's parameters, so that OK stores what the preview has shown.
void CreateToleranceDialog::showDerivedTrueValues()
{
    const auto* check = tempGet<CAD::GpsBaseTolerance>();
    if (!check)
        return;

    // The parameter is written even if the spin is disabled. With two relevant positions, the
    // third value is stored too, while its spin keeps showing 0.
    const auto take = [this](const char* name, Zel_Spin* spin, double value) {
        parameters().getArguments()[name] = value;
        if (spin->isEnabled())
            spin->setValue(value);
    };
    const Abilities abilities = _ability_checker->getAbilities();
    // Positions take precedence: for a kind with both abilities the angle is not taken over.
    if (abilities.has(Gps::ABILITY_TRUE_POSITIONS)) {
        for (unsigned index = 0; index < ARG_TRUE_POSITIONS.size(); ++index)
            take(ARG_TRUE_POSITIONS[index], distanceSpins()[index], check->tedDistance(index));
    } else if (abilities.angleCount() != 0) {
        take(ARG_TRUE_ANGLE, _angle1_w, check->tedAngle(0));
    }
    _distances_edited = false; // the spins' signals have set it
}

} // namespace Zel::MCADGps::Tolerance::Dialog
