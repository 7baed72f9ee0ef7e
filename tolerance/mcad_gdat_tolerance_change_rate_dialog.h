#pragma once

#include "ui_ZelMCADGps_ChangeRate_dlg.h"
#include "zel/dialogs/preview_dialog.h"

namespace Zel::MCADGps::Tolerance::Dialog {

/// Lets the user choose a surface profile and a range size, and shows the latest preview's rate.
class CreateChangeRate : public MCADTool::ExecuteDialog, private Ui::ZelMCADGps_ChangeRate_dlg
{
    Q_OBJECT

public:
    explicit CreateChangeRate(const MCADTool::CalculationCommand& command);

protected:
    void fillWidgetsFromParams(const StageIdentifier& stage, const GApp::CommandParameters& stored) override;
    void fillParamsFromWidgets(GApp::CommandParameters* parameters) override;
    void initInternalResult(Trait* internalResult) override;
    void previewCalculated(bool succeeded) override;

private:
    // The handler ends before its supplier.
    std::unique_ptr<MCADWidget::ElemTypeSupplier> _gdat_elem_supplier;
    std::unique_ptr<MCADWidget::ElementWidgetHandler> _gdat_elem_handler;
};

} // namespace Zel::MCADGps::Tolerance::Dialog
