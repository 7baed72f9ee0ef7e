#pragma once

#include "zel/cad/element.h"

namespace Zel::CAD {

/// Groups changes of point selections into steps that the user can undo. The stand-in has no undo, and
/// only knows whether a record is open.
class RecordManager
{
public:
    static RecordManager* _manager;

    virtual ~RecordManager() = default;

    bool isRecording() const { return _recording; }
    virtual void beginRecord(const QString& /*text*/) { _recording = true; }
    virtual void add(const Element*, const StageIdentifier&) {}
    virtual void endRecord() { _recording = false; }

private:
    bool _recording = false;
};

} // namespace Zel::CAD
