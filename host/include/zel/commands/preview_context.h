#pragma once

#include "zel/commands/command_parameters.h"
#include "zel/commands/temporary_support.h"

namespace Zel::MCADTool {

/// Tells a command what its run is for, and takes the result.
class PreviewContext
{
public:
    explicit PreviewContext(const GApp::CommandParameters& parameters);

    /// The host only asks whether the command can run; nothing is to be computed.
    bool isCalculateCheck() const;
    bool isPreview() const;

    static bool isRecalcOfElement(const GApp::CommandParameters& parameters);

    /// The element of a recalculation; may be null.
    static ZObject* getRecalcElement(const GApp::CommandParameters& parameters);

    /// The element that a preview's dialog edits; may be null.
    static ZObject* getEditElement(const GApp::CommandParameters& parameters);

    /// The host wants the element even from a run that failed.
    static bool needAlwaysValidObject(const GApp::CommandParameters& parameters);

    /// Hands a new element over to the host, which owns it from now on.
    void addValidElement(ZObject* element, const GApp::CommandParameters& parameters);

    /// Reports the end of a recalculation, whose element the host has already.
    void addValidElement(std::nullptr_t);

protected:
    TemporarySupport* _temporary_support; ///< the dialog's, in a preview

private:
    StandIn::Run& _run;
};

} // namespace Zel::MCADTool
