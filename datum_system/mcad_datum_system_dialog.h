/*
 * Declares one dialog for actual and nominal datum systems, whose two thin subclasses differ only
 * in the element type they pass on. Every datum has a main and an additional selector, each a
 * handler fed by its own supplier. valueChanged goes through the datums in order, so that a later
 * one is not offered what an earlier one has taken, and then settles the inclusion box.
 * fillParamsFromWidgets turns the selections into arguments, and fillWidgetsFromParams does the
 * reverse.
 */
#pragma once

#include "ui_ZelMCADGps_DatumSystem_dlg.h"
#include "zel/dialogs/preview_dialog.h"

#include <array>

namespace Zel::MCADGps::DatumSystem::Dialog {

/// Lets the user choose up to three datums of one or two elements each, and keeps the choices consistent.
class CreateDatumSystem : public MCADTool::CreateDialog, private Ui::ZelMCADGps_DatumSystem_dlg
{
    Q_OBJECT

public:
    CreateDatumSystem(const MCADTool::CalculationCommand& command, ElementCreator::Element_t type);

    /// Remembers the computation mode and the extended parameters for the next dialog, also on Cancel.
    bool done(int result) override;

protected:
    void fillWidgetsFromParams(const StageIdentifier& stage, const GApp::CommandParameters& stored) override;
    void fillParamsFromWidgets(GApp::CommandParameters* parameters) override;
    void initBeforeInitialCalculation() override;
    void valueChanged() override;
    void resetDialog() override;
    bool calculateAdditionalPreview() override;
    void previewCalculated(bool succeeded) override;

    virtual void fillDatumHandlerFromParam(const StageIdentifier& stage,
                                           const GApp::CommandParameters& stored, const QString& name,
                                           MCADWidget::ElementWidgetHandler* handler);

private:
    static constexpr std::size_t DATUM_COUNT = 3;

    template <class T>
    using PerDatum = std::array<std::unique_ptr<T>, DATUM_COUNT>;

    struct Row;
    struct Choice;

    Row row(std::size_t datum) const;
    bool& rememberedGeometryMode() const;
    void createSelectors();

    // `taken` grows from call to call, so the datums have to be updated in ascending order,
    // starting with an empty list.
    Choice updateDatum(std::size_t datum, std::vector<Reference>& taken);
    void offerAdditionalElements(std::size_t datum, const CAD::Element* element,
                                 const std::vector<Reference>& taken);
    void updateInclusion(const Choice& first, const Choice& second);

    // The handlers end before their suppliers.
    PerDatum<MCADWidget::GpsDatumElemSupplier> _main_suppliers;
    PerDatum<MCADWidget::GpsDatumElemSupplier> _additional_suppliers;
    PerDatum<MCADWidget::ElementWidgetHandler> _main_handlers;
    PerDatum<MCADWidget::ElementWidgetHandler> _additional_handlers;
    // Set by updateInclusion when the state of the box was computed, and read by
    // fillParamsFromWidgets, which then accepts the box although it is disabled.
    bool _inclusion_from_comparison = false;
    // Derived from the element type in the constructor; it selects the suppliers' mode and the
    // remembered flag.
    bool _is_actual;
};

class CreateDatumSystemActual : public CreateDatumSystem
{
public:
    explicit CreateDatumSystemActual(const MCADTool::CalculationCommand& command)
        : CreateDatumSystem(command, ElementCreator::GDAT_DATUM_SYSTEM)
    {}
};

class CreateDatumSystemNominal : public CreateDatumSystem
{
public:
    explicit CreateDatumSystemNominal(const MCADTool::CalculationCommand& command)
        : CreateDatumSystem(command, ElementCreator::GDAT_NOMINAL_DATUM_SYSTEM)
    {}
};

} // namespace Zel::MCADGps::DatumSystem::Dialog
