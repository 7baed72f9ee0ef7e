#pragma once

#include "zel/commands/command_parameters.h"

namespace Zel::MCADTool {

/// Collects the errors of a run.
class ErrorContext
{
public:
    explicit ErrorContext(const GApp::CommandParameters& parameters) : _run(parameters.run()) {}

    /// An empty text stands for the code's registered text, NO_STAGE for the run as a whole.
    void setError(const StageIdentifier& stage, const QString& code, const QString& text);

private:
    StandIn::Run& _run;
};

} // namespace Zel::MCADTool
