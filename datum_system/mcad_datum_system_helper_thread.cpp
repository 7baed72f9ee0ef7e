#include "mcad_datum_system_helper_thread.h"

#include "mcad_gdat_tolerance_selection_error.h"
#include "zel/commands/main_window.h"

namespace Zel::MCADGps {

ComputeAdditionalDataThread::ComputeAdditionalDataThread(const StageIdentifier& stage,
                                                         CAD::SelectionData_t dataKind, bool reportErrors,
                                                         CAD::SelectionElementInterface* selectionElement,
                                                         ElementCreator::Element_t elementType,
                                                         MCADTool::ErrorContext* errorContext)
    : Thread(LockGui_t::Locked, "Zel::MCADGps::ComputeAdditionalDataThread::ComputeAdditionalDataThread",
             __FILE__, __LINE__),
      _stage(stage), _data_kind(dataKind), _selection_element(selectionElement), _element_type(elementType),
      _error_context(errorContext), _report_errors(reportErrors)
{}

void ComputeAdditionalDataThread::executeAndWait()
{
    GApp::MainWindow::main_win->executeBackground(/*abortButton*/ nullptr, this, /*showProgress*/ true);
}

void ComputeAdditionalDataThread::run()
{
    auto error = CAD::SelElementError_t::None;
    _success = _selection_element->computeAdditionalData(_stage, _data_kind, &error);
    if (!_success && _report_errors)
        setErrorFromErrorCode(_stage, _error_context, error, _element_type);
}

} // namespace Zel::MCADGps
