#pragma once

#include "zel/base/thread.h"
#include "zel/cad/selection_element_interface.h"
#include "zel/commands/error_context.h"
#include "zel/object/element_types.h"

namespace Zel::MCADGps {

/// One recomputation of one kind of data of a selection element, for one stage. The element and the
/// error context must outlive it.
class ComputeAdditionalDataThread : public Thread
{
public:
    /// With `reportErrors` a failure is recorded, in the words that fit `elementType`.
    ComputeAdditionalDataThread(const StageIdentifier& stage, CAD::SelectionData_t dataKind,
                                bool reportErrors, CAD::SelectionElementInterface* selectionElement,
                                ElementCreator::Element_t elementType, MCADTool::ErrorContext* errorContext);

    /// Has the host run the job in the background, and returns when it has ended.
    void executeAndWait();

    bool isSuccessful() const { return _success; }

protected:
    void run() override;

private:
    StageIdentifier _stage;
    CAD::SelectionData_t _data_kind;
    CAD::SelectionElementInterface* _selection_element;
    ElementCreator::Element_t _element_type;
    MCADTool::ErrorContext* _error_context;
    bool _success = true;
    bool _report_errors;
};

} // namespace Zel::MCADGps
