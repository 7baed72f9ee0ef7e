#pragma once

#include "error_codes.h"
#include "text.h"
#include "zel/cad/record_manager.h"
#include "zel/cad/selection_element_interface.h"
#include "zel/commands/error_context.h"

namespace Zel::MCADGps {

/// Keeps a record "Point selection" open for as long as it lives, unless a record is open already.
class PointSelectionRecordScope
{
public:
    explicit PointSelectionRecordScope(const char* translationId)
        : _was_recording(CAD::RecordManager::_manager->isRecording())
    {
        if (!_was_recording)
            CAD::RecordManager::_manager->beginRecord(
                translate(COMMAND_TEXTS, "Point selection", translationId));
    }

    ~PointSelectionRecordScope()
    {
        if (!_was_recording)
            CAD::RecordManager::_manager->endRecord();
    }

    Q_DISABLE_COPY(PointSelectionRecordScope)

private:
    bool _was_recording;
};

/// Has the host select the points of `element` again, inside a record. A failure is recorded for the stage.
/// The ids are those of the record's text and of the error's.
inline bool restoreSelection(const StageIdentifier& stage, const Reference& element,
                             MCADTool::ErrorContext& errors, const char* recordId, const char* errorId)
{
    const PointSelectionRecordScope record(recordId);
    const bool restored = MCADTool::restoreAndSetSelection(stage, element);
    if (!restored)
        errors.setError(
            stage, ERROR_GPS_INVALID_ELEMENT,
            translate(ERROR_TEXTS, "Cannot restore the selection for the fitting element.", errorId));
    return restored;
}

} // namespace Zel::MCADGps
