// The dialog's widgets, its arguments and its preview.

#include "mcad_datum_system_dialog.h"

#include "ZelMCADToolContext.h"
#include "datum_keys.h"
#include "element_resolution.h"
#include "element_selector.h"
#include "enumerations.h"
#include "text.h"

namespace Zel::MCADGps::DatumSystem::Dialog {

using MCADWidget::ElementWidgetHandler;

namespace {

// How the last dialog was left. These are not settings: they end with the library.
bool extendedParamsShown = false;
// Each kind of dialog remembers its own mode, so leaving a nominal dialog in geometry mode does
// not change how the next actual one opens. The flag for the extended parameters is shared by both
// kinds.
bool geometryModeActual = false;
bool geometryModeNominal = false;

} // namespace

struct CreateDatumSystem::Row
{
    QLabel* label;
    Zel_SelPoint3d* main;
    Zel_SelPoint3d* additional;
};

CreateDatumSystem::CreateDatumSystem(const MCADTool::CalculationCommand& command,
                                     ElementCreator::Element_t type)
    : CreateDialog(command, type, AUTOMATIC_PREVIEW), _is_actual(type == ElementCreator::GDAT_DATUM_SYSTEM)
{
    setupUi(parameterWidget());
    setExtendedParamsWidget(_extended_params_w);
    setupDialog();

    // The index of this box is used directly as the DatumSystemComputationType value when the mode
    // is written, restored and compared, so the items have to stand in the order of that
    // enumeration.
    _mode_w->addItem(translate(CONFIG_TEXTS, "GD&T", "id=38460"));
    _mode_w->addItem(translate(CONFIG_TEXTS, "Geometry", "id=38461"));
    _mode_w->setCurrentIndex(rememberedGeometryMode() ? DatumSystemComputationType::PureGeometry
                                                      : DatumSystemComputationType::Fitting);
    createSelectors();

    // Qt emits activated only for a choice by the user, so the setCurrentIndex calls that restore
    // a mode request no update through this connection.
    connect(_mode_w, qOverload<int>(&QComboBox::activated), this, UPDATE);
    // Unlike activated, stateChanged is also emitted when code changes the box, as updateInclusion
    // does, but not when the box already has that state.
    connect(_include_w, &QCheckBox::stateChanged, this, UPDATE);
}

CreateDatumSystem::Row CreateDatumSystem::row(std::size_t datum) const
{
    // The index is not checked: `datum` has to be below DATUM_COUNT.
    const Row rows[] = {{_datum_1_lbl, _datum_1_w, _datum_1a_w},
                        {_datum_2_lbl, _datum_2_w, _datum_2a_w},
                        {_datum_3_lbl, _datum_3_w, _datum_3a_w}};
    return rows[datum];
}

// Returns the flag itself, so that the constructor reads and done writes the same one for this
// kind of dialog.
bool& CreateDatumSystem::rememberedGeometryMode() const
{
    return _is_actual ? geometryModeActual : geometryModeNominal;
}

void CreateDatumSystem::createSelectors()
{
    using Supplier = MCADWidget::GpsDatumElemSupplier;
    for (std::size_t datum = 0; datum < DATUM_COUNT; ++datum) {
        // The handler takes a plain pointer to its supplier, so the supplier has to be created
        // first.
        _main_suppliers[datum] = std::make_unique<Supplier>(/*additional*/ false, _is_actual);
        _main_handlers[datum] = makeHandler(this, row(datum).main, _main_suppliers[datum].get());
        _additional_suppliers[datum] = std::make_unique<Supplier>(/*additional*/ true, _is_actual);
        _additional_handlers[datum] =
            makeHandler(this, row(datum).additional, _additional_suppliers[datum].get());

        for (ElementWidgetHandler* handler :
             {_main_handlers[datum].get(), _additional_handlers[datum].get()}) {
            handlerList().addHandler(handler);
            connect(handler, &ElementWidgetHandler::elementChangedSignal, this, UPDATE_FOR_ELEMENT);
        }
    }
}

void CreateDatumSystem::initBeforeInitialCalculation()
{
    // A mode other than Fitting opens the extended parameters even if the last dialog left them
    // closed.
    showExtendedParamsWidget(extendedParamsShown ||
                             _mode_w->currentIndex() != DatumSystemComputationType::Fitting);
    CreateDialog::initBeforeInitialCalculation();
}

bool CreateDatumSystem::done(int result)
{
    extendedParamsShown = isExtendedParamsWidgetShown();
    rememberedGeometryMode() = _mode_w->currentIndex() != DatumSystemComputationType::Fitting;
    return CreateDialog::done(result);
}

void CreateDatumSystem::resetDialog()
{
    handlerList().resetWidgetHandlerLists();
    _main_handlers.front()->setFocus();
}

void CreateDatumSystem::fillWidgetsFromParams(const StageIdentifier& stage, const CommandParameters& stored)
{
    const auto restore = [&](const char* name, ElementWidgetHandler* handler) {
        if (stored.hasArgument(name))
            fillDatumHandlerFromParam(stage, stored, name, handler);
    };
    // All main elements are restored before the additional ones, because what an additional
    // selector offers depends on the main element of its datum and on the elements that earlier
    // datums have taken.
    for (std::size_t datum = 0; datum < DATUM_COUNT; ++datum)
        restore(datumKeys()[datum].element, _main_handlers[datum].get());
    for (std::size_t datum = 0; datum < DATUM_COUNT; ++datum)
        restore(datumKeys()[datum].additional, _additional_handlers[datum].get());

    using Mode = DatumSystemComputationType::Trait;
    // An absent argument leaves its widget as it is, so without a stored mode the remembered one
    // stays.
    if (const auto inclusion =
            optionalArgument<bool>(stored, DatumSystemHelper::PARAM_DATUM_INCLUSION, stage))
        _include_w->setChecked(*inclusion);
    if (const auto mode = optionalArgument<Mode>(stored, DatumSystemHelper::PARAM_COMP_MODE, stage))
        _mode_w->setCurrentIndex(mode->value());
}

void CreateDatumSystem::fillDatumHandlerFromParam(const StageIdentifier& stage,
                                                  const CommandParameters& stored, const QString& name,
                                                  ElementWidgetHandler* handler)
{
    const Prj::ReferenceManager* manager = referenceManager();
    if (!manager)
        return;

    // An actual dialog selects by the reference to the actual values, if there is one. Otherwise
    // the stored argument is handed over unchanged.
    const auto actualValues = actualValuesReference(*manager, stored.get<Reference>(stage, name));
    if (_is_actual && actualValues)
        handler->selectDataIndexByReference(*actualValues);
    else
        handler->setFromTrait(stored.getArgument(name));
}

void CreateDatumSystem::fillParamsFromWidgets(CommandParameters* parameters)
{
    TraitMap& arguments = parameters->getArguments();
    const auto write = [&](const char* name, const ElementWidgetHandler& handler) {
        // A selector without a valid entry writes nothing under its name.
        if (handler.isSelectedEntryValid())
            arguments[name] = handler.getTrait();
    };
    for (std::size_t datum = 0; datum < DATUM_COUNT; ++datum) {
        write(datumKeys()[datum].element, *_main_handlers[datum]);
        write(datumKeys()[datum].additional, *_additional_handlers[datum]);
    }

    arguments[DatumSystemHelper::PARAM_COMP_MODE] =
        optionValue<DatumSystemComputationType>(_mode_w->currentIndex());
    // A disabled box normally counts as false, even if a tick is left from an earlier choice. The
    // exception is a value that updateInclusion computed from a comparison: there the box is
    // disabled only because the user has nothing to decide, and its tick still counts.
    arguments[DatumSystemHelper::PARAM_DATUM_INCLUSION] =
        _include_w->isChecked() && (_include_w->isEnabled() || _inclusion_from_comparison);
}

bool CreateDatumSystem::calculateAdditionalPreview()
{
    // The preview points take the numbers after the result's: datum 1, 1a, 2, 2a, 3, 3a.
    int id = RESULT_ID;
    const auto preview = [&](const ElementWidgetHandler& handler, const QString& label, QWidget* selector) {
        // The number advances and the old point is hidden even for an empty selector. So the
        // numbers stay fixed: datum 3 is RESULT_ID + 5 whether or not datum 2 is chosen, and a
        // cleared selection leaves no point behind.
        tempSetVisible(++id, false);
        if (handler.isSelectedEntryValid())
            tempPreviewPoint(id, &handler, label, selector);
    };

    const QString mark = translate(COMMAND_TEXTS, "a", "id=17774");
    for (std::size_t datum = 0; datum < DATUM_COUNT; ++datum) {
        const Row widgets = row(datum);
        preview(*_main_handlers[datum], widgets.label->text(), widgets.main);
        preview(*_additional_handlers[datum], widgets.label->text() + mark, widgets.additional);
    }
    // Only the main element of the first datum decides the result; the other selectors may be
    // empty.
    return _main_handlers.front()->isSelectedEntryValid();
}

void CreateDatumSystem::previewCalculated(bool succeeded)
{
    // The text changes only after a successful calculation whose temporary result is a datum
    // system; otherwise it keeps its last value.
    if (const auto* system = tempGet<CAD::GpsDatumSystem>(); succeeded && system)
        _dof_w->setText(system->getDoFText());
}

} // namespace Zel::MCADGps::DatumSystem::Dialog
