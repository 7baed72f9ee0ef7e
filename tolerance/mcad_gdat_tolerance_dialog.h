#pragma once

#include "ui_ZelMCADGps_Tolerance_dlg.h"
#include "zel/dialogs/preview_dialog.h"

#include <array>

namespace Zel::MCADGps::Tolerance::Dialog {

/// The dialog of all twelve checks. The kind's abilities decide once which rows it shows; after that,
/// widgets are only filled, enabled and disabled.
///
/// True positions and the true angle are derived by each preview and copied into their spins, until the
/// user edits one. From then on the spins are the arguments, until another element or datum is chosen.
class CreateToleranceDialog : public MCADTool::CreateDialog, private Ui::ZelMCADGps_Tolerance_dlg
{
    Q_OBJECT

public:
    /// `useRprKey` names the setting behind the reciprocity box. Throws ProgError if `checker`, which
    /// must outlive the dialog, offers no zone type.
    CreateToleranceDialog(const MCADTool::CalculationCommand& command, ElementCreator::Element_t kind,
                          const CAD::Gps::AbilityChecker* checker, const QString& useRprKey);

protected:
    void fillWidgetsFromParams(const StageIdentifier& stage, const GApp::CommandParameters& stored) override;
    void fillParamsFromWidgets(GApp::CommandParameters* parameters) override;
    void initBeforeInitialCalculation() override;
    void valueChanged() override;
    void resetDialog() override;
    void initInternalResult(Trait*) override {}
    bool calculateAdditionalPreview() override;
    void previewCalculated(bool succeeded) override;
    void applyDialog() override;

    virtual void fillDatumHandlerFromParam(const StageIdentifier& stage,
                                           const GApp::CommandParameters& stored,
                                           MCADWidget::ToleranceDSWidgetHandler* handler);

protected slots:
    virtual void distChanged();
    virtual void elementChanged();
    virtual void toleranceModeChanged();

private:
    using Abilities = CAD::Gps::Abilities;
    using ZoneType = CAD::Gps::ToleranceZoneType_t;

    // Construction
    void setUpToleranceRows();
    void setUpZoneRow(const Abilities& abilities);
    void setUpDatumRows(const Abilities& abilities);
    void setUpMaterialRows(const Abilities& abilities, const QString& useRprKey);
    void setUpStandardRow(const Abilities& abilities);
    void connectWidgets();

    // Following the chosen element and datum system
    void updateWidgets();
    void listDatumSystems(const CAD::Element* gdat);
    void offerNominalDatumSystem(const CAD::Element* gdat);
    const CAD::GpsDatumSystem* datumSystemInUse(const CAD::Element* gdat);
    void updateDirections(const Abilities& abilities, const CAD::GpsDatumSystem* system);
    void updateZoneTypes(const CAD::Element* gdat, const CAD::GpsDatumSystem* system);
    void updateMaterialRequirement(const CAD::Element* gdat, const CAD::GpsDatumSystem* system);
    void listDimensions(const CAD::Element* gdat);
    void updateTrueValues(const Abilities& abilities);

    bool isApplicable(ZoneType zone, CAD::Gps::ToleranceZoneModifier_t modifier, const CAD::Element* gdat,
                      const CAD::GpsDatumSystem* system) const;
    bool isNominalDatumSystemChosen() const;
    int currentZoneTypeIndex() const;
    int currentDirection() const;
    bool isTruePositionRelevant(unsigned number) const;
    std::array<Zel_Spin*, 3> distanceSpins() const { return {_dist1_w, _dist2_w, _dist3_w}; }

    // Exchanging arguments
    void writeMaterialRequirement(TraitMap& arguments) const;
    void writeTrueValues(TraitMap& arguments, const Abilities& abilities) const;
    void restoreZone(const StageIdentifier& stage, const GApp::CommandParameters& stored);
    void restoreTrueValues(const StageIdentifier& stage, const GApp::CommandParameters& stored);
    void restoreTolerance(const StageIdentifier& stage, const GApp::CommandParameters& stored);

    // Reading results
    bool initToleranceSourceFromElement(const CAD::Element* element);
    void showPreviewedTolerance(const CAD::ToleranceObj& tolerance);
    void showDerivedTrueValues();

    // Each handler ends before its supplier. Those of rows that the kind does not have are null.
    const CAD::Gps::AbilityChecker* _ability_checker;
    std::unique_ptr<MCADWidget::GpsToleranceElemSupplier> _fit_elem_supplier;
    std::unique_ptr<MCADWidget::ElementWidgetHandler> _fit_elem_handler;
    std::unique_ptr<MCADWidget::GpsToleranceDSSupplier> _datum_system_supplier;
    std::unique_ptr<MCADWidget::ToleranceDSWidgetHandler> _datum_system_handler;
    std::unique_ptr<MCADWidget::GpsToleranceDimensionSupplier> _dimension_element_supplier;
    std::unique_ptr<MCADWidget::ElementWidgetHandler> _dimension_element_handler;

    unsigned _datum_plane_count = 0;
    bool _distances_edited = false; ///< the spins hold the user's or stored values, not derived ones
    bool _zone_type_selectable = false;
    ElementCreator::Element_t _kind;
    bool _tolerance_mode_initialised = false;
    bool _tolerance_source_initialised = false;
    QString _table_item_text;
};

} // namespace Zel::MCADGps::Tolerance::Dialog
