#pragma once

#include "zel/dialogs/preview_dialog.h"

/// What the dialogs' element selectors have in common.
namespace Zel::MCADGps {

inline constexpr auto AUTOMATIC_PREVIEW = MCADTool::PreviewDialog::PreviewType_t::Automatic;
inline constexpr auto KEEP_SELECTION = MCADWidget::ResetPolicy_t::KeepSelection;

/// A dialog's slots, to connect to.
inline constexpr auto UPDATE = qOverload<>(&MCADTool::CalculationWidget::update);
inline constexpr auto UPDATE_FOR_ELEMENT =
    qOverload<const MCADWidget::ChangedSignalData&>(&MCADTool::CalculationWidget::update);

template <class Handler = MCADWidget::ElementWidgetHandler>
std::unique_ptr<Handler> makeHandler(QWidget* dialog, Zel_SelPoint3d* selector,
                                     MCADWidget::ElementValueSupplier* supplier)
{
    return std::make_unique<Handler>(dialog, selector, supplier, /*pickable*/ true);
}

/// Null if no element is selected.
inline CAD::Element* selectedElement(const MCADWidget::AbstractWidgetHandler& handler)
{
    return handler.getSelectedIndexCADElement(CADElementInterface::Task_t::Construction);
}

} // namespace Zel::MCADGps
