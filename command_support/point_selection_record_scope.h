#pragma once

#include "text.h"
#include "zel/cad/record_manager.h"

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

} // namespace Zel::MCADGps
