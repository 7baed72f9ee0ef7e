// The dialog's rows, its slots and its life cycle.

#include "mcad_gdat_tolerance_dialog.h"

#include "configuration.h"
#include "element_selector.h"
#include "enumerations.h"
#include "mcad_gdat_tolerance_arguments.h"
#include "object_casts.h"
#include "text.h"

namespace Zel::MCADGps::Tolerance::Dialog {

using namespace MCADWidget;
using Source = CAD::Traits::Tolerance;

namespace {

void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->hide();
}

/// The name of the project's tolerance table, if it uses one for geometric tolerances.
QString tableItemText()
{
    // Project, table manager and standard can each be null. Any gap in that chain, like a standard
    // that is not used for geometric tolerances, leads to the generic text at the end.
    constexpr auto geometric = ISOToleranceTable::Standard::AccuracyType_t::Geometric;
    const Prj::ProjectBase* project = MCADCmd::CurrentProject::get();
    const Prj::TolTableManager* tables = project ? project->getTolTableManager() : nullptr;
    const ISOToleranceTable::PrjStandard* standard = tables ? tables->getStandard() : nullptr;
    if (standard && standard->isStandardUsedFor(geometric))
        return standard->getStandardNameFor(geometric);
    return translate(CONFIG_TEXTS, "From tolerance table", "id=37107");
}

} // namespace

// The rows are built from the checker's abilities, and a row that does not apply is hidden rather
// than removed. Signals are connected last, so that setting initial values does not reach the
// slots and the optional handlers already exist if they are needed.
CreateToleranceDialog::CreateToleranceDialog(const MCADTool::CalculationCommand& command,
                                             ElementCreator::Element_t kind,
                                             const Gps::AbilityChecker* checker, const QString& useRprKey)
    : CreateDialog(command, kind, AUTOMATIC_PREVIEW), _ability_checker(checker), _kind(kind)
{
    setupUi(parameterWidget());
    setupDialog();

    _fit_elem_supplier = std::make_unique<GpsToleranceElemSupplier>(checker, kind);
    _fit_elem_handler = makeHandler(this, _fit_elem_w, _fit_elem_supplier.get());
    handlerList().addHandler(_fit_elem_handler.get());
    setUpToleranceRows();

    const Abilities abilities = checker->getAbilities();
    setUpZoneRow(abilities);
    setUpDatumRows(abilities);
    setUpMaterialRows(abilities, useRprKey);
    setUpStandardRow(abilities);
    connectWidgets();
}

/// Both rows stay disabled until a preview says which sources the check can have.
void CreateToleranceDialog::setUpToleranceRows()
{
    _table_item_text = tableItemText();
    _tolerance_retrieve_method_w->setConfigName(CFG_GPS_TOLERANCE_MODE);
    _tolerance_retrieve_method_w->setValue(Source::NoTolerances);
    _tolerance_retrieve_method_w->setItemText(Source::FromTable, _table_item_text); // none is withheld yet

    _upper_w->setConfigName(CFG_GPS_TOLERANCE_MAX_GDAT);
    _upper_w->reset();

    _tolerance_retrieve_method_w->setEnabled(false);
    _upper_w->setEnabled(false);
    // With keyboard tracking off, a spin box reports its value once typing is finished, so
    // updateScalarTolerances does not run for half-typed numbers.
    _upper_w->setKeyboardTracking(false);
}

// A kind needs at least one zone type, and none at all is a programming error. With exactly one
// there is nothing to choose, so the row is hidden; from two on it stays.
void CreateToleranceDialog::setUpZoneRow(const Abilities& abilities)
{
    if (abilities.zoneTypeCount() == 0)
        throw ProgError("Zel::MCADGps::Tolerance::Dialog::CreateToleranceDialog::CreateToleranceDialog",
                        __FILE__, __LINE__, "no tolerance zone");

    _zone_type_selectable = abilities.zoneTypeCount() > 1;
    if (!_zone_type_selectable)
        hideAll({_tolerance_zone_sep_w, _zone_type_w, _zone_type_label_w});
}

// Without the datum system ability, the handler stays null and every row here is hidden, whatever
// the other abilities say, since true values and directions refer to a datum system.
void CreateToleranceDialog::setUpDatumRows(const Abilities& abilities)
{
    const bool hasDatums = abilities.has(Gps::ABILITY_DATUM_SYSTEM);
    if (hasDatums) {
        _datum_system_supplier = std::make_unique<GpsToleranceDSSupplier>(_ability_checker, _kind);
        _datum_system_handler =
            makeHandler<ToleranceDSWidgetHandler>(this, _datum_system_w, _datum_system_supplier.get());
        handlerList().addHandler(_datum_system_handler.get());
    } else {
        hideAll({_datum_sep_w, _datum_system_lbl, _datum_system_w});
    }

    // Each spin box either gets its unit or is hidden. With datums and an angle count of 1, the
    // first angle is shown and the second hidden; with a count of 2, both are shown.
    const auto setUpSpin = [hasDatums](Zel_Spin* spin, bool applies, const Unit& unit) {
        if (hasDatums && applies)
            spin->setUnit(unit);
        else
            spin->hide();
    };
    setUpSpin(_angle1_w, abilities.angleCount() >= 1, uAngle);
    setUpSpin(_angle2_w, abilities.angleCount() >= 2, uAngle);
    for (Zel_Spin* spin : distanceSpins())
        setUpSpin(spin, abilities.has(Gps::ABILITY_TRUE_POSITIONS), uLength);

    if (!hasDatums || abilities.angleCount() == 0)
        _angle_label_w->hide();
    if (!hasDatums || !abilities.has(Gps::ABILITY_TRUE_POSITIONS))
        _dist_label_w->hide();
    if (!hasDatums || !abilities.has(Gps::ABILITY_DATUM_DIRECTION))
        hideAll({_datum_direction_label_w, _datum_direction_w});
}

// For a kind without a material requirement, the dimension handler stays null, which
// connectWidgets checks, and the RPR box gets no configuration key and stays hidden, which
// applyDialog checks.
void CreateToleranceDialog::setUpMaterialRows(const Abilities& abilities, const QString& useRprKey)
{
    if (!abilities.has(Gps::ABILITY_MATERIAL_REQUIREMENT)) {
        hideAll(
            {_zone_mod_w, _zone_mod_label_w, _use_rpr_w, _dimension_element_label_w, _dimension_element_w});
        return;
    }
    _use_rpr_w->setConfigName(useRprKey);
    _dimension_element_supplier = std::make_unique<GpsToleranceDimensionSupplier>(_ability_checker);
    _dimension_element_handler = makeHandler(this, _dimension_element_w, _dimension_element_supplier.get());
    handlerList().addHandler(_dimension_element_handler.get());
}

void CreateToleranceDialog::setUpStandardRow(const Abilities& abilities)
{
    if (!abilities.offersStandards()) {
        hideAll({_standard_sep_w, _standard_label_w, _standard_w});
        return;
    }
    _standard_w->setConfigName(CFG_GPS_STANDARD);
    // The offered standards are a bit mask, and ASME and Geometry are each tested by their own
    // bit.
    if ((abilities.standards & Gps::STANDARD_ASME) == 0)
        _standard_w->reinitRetrieveMethod({ToleranceStandard::Asme});
    if ((abilities.standards & Gps::STANDARD_GEOMETRY) == 0)
        _standard_w->reinitRetrieveMethod({ToleranceStandard::Geometry});
}

void CreateToleranceDialog::connectWidgets()
{
    using Self = CreateToleranceDialog;
    constexpr auto selected = &ElementWidgetHandler::elementChangedSignal;
    // The activated signal fires on a choice by the user, not when code sets the index, so filling
    // these boxes starts no update.
    constexpr auto activated = qOverload<int>(&QComboBox::activated);

    connect(_fit_elem_handler.get(), selected, this, &Self::elementChanged);
    connect(_zone_type_w, activated, this, UPDATE);
    connect(_zone_mod_w, activated, this, UPDATE);
    connect(_use_rpr_w, &Zel_GCfgCheck::valueChanged, this, UPDATE);
    connect(_datum_direction_w, activated, this, UPDATE);
    connect(_standard_w, &Zel_GCfgList::valueChanged, this, UPDATE);
    // Angles and distances share one slot, so editing either kind marks the true values as edited.
    for (Zel_Spin* spin : {_angle1_w, _angle2_w, _dist1_w, _dist2_w, _dist3_w})
        connect(spin, &Zel_Spin::valueChanged, this, &Self::distChanged);
    connect(_tolerance_retrieve_method_w, &Zel_GCfgList::valueChanged, this, &Self::toleranceModeChanged);
    connect(_upper_w, &Zel_GCfgUnit::valueChanged, this, &Self::updateScalarTolerances);
    // This handler exists only if the kind has the datum system ability.
    if (_datum_system_handler)
        connect(_datum_system_handler.get(), selected, this, &Self::elementChanged);
    // A new dimension element does not pass through elementChanged, which would clear the mark for
    // edited true values.
    if (_dimension_element_handler)
        connect(_dimension_element_handler.get(), selected, this, UPDATE_FOR_ELEMENT);
}

void CreateToleranceDialog::distChanged()
{
    _distances_edited = true;
    update();
}

// Serves both the checked element and the datum system. True values typed for the former choice do
// not count as edited for the new one, so the mark is cleared before the update.
void CreateToleranceDialog::elementChanged()
{
    _distances_edited = false;
    update();
}

void CreateToleranceDialog::toleranceModeChanged()
{
    {
        // The inner scope ends the block before the calls below, so enabling the field triggers
        // nothing by itself while the real update still goes through. Only the manual mode lets
        // the user type a limit.
        const BlockAutoUpdate block(this);
        _upper_w->setEnabled(_tolerance_retrieve_method_w->getValue() == Source::Manually);
    }
    updateScalarTolerances();
    update();
}

void CreateToleranceDialog::initBeforeInitialCalculation()
{
    CreateDialog::initBeforeInitialCalculation();
    // The source is taken over from the edited element at most once. The flag stores the outcome,
    // so an attempt that returns false is repeated on the next call, and resetDialog clears the
    // flag to allow a new one.
    if (!_tolerance_source_initialised && isEditCreation())
        _tolerance_source_initialised =
            initToleranceSourceFromElement(getReferencedElement(getEditedElement()));
}

void CreateToleranceDialog::valueChanged()
{
    // The widgets are brought up to date before the base class handles the change, so it works
    // with their current state.
    updateWidgets();
    CreateDialog::valueChanged();
}

void CreateToleranceDialog::resetDialog()
{
    handlerList().resetWidgetHandlerLists();
    _fit_elem_handler->setFocus();

    // Only the angle boxes that the kind uses are set back; with a count of 1, the second is left
    // alone.
    const unsigned angleCount = _ability_checker->getAbilities().angleCount();
    if (angleCount >= 1)
        _angle1_w->setValue(0.0);
    if (angleCount >= 2)
        _angle2_w->setValue(0.0);

    _upper_w->reset();
    // With both marks cleared, the tolerance mode and source count as not yet initialised.
    _tolerance_mode_initialised = false;
    _tolerance_source_initialised = false;
}

void CreateToleranceDialog::applyDialog()
{
    // A hidden row does not apply to this kind and was given no configuration key, so there is
    // nothing to store. The test uses isHidden because isVisible would also be false whenever a
    // parent is not shown. The tolerance mode and limit below are set up for every kind and need
    // no such test.
    if (!_use_rpr_w->isHidden())
        _use_rpr_w->apply();
    if (!_standard_w->isHidden())
        _standard_w->apply();
    _tolerance_retrieve_method_w->apply();
    _upper_w->apply();
}

} // namespace Zel::MCADGps::Tolerance::Dialog
