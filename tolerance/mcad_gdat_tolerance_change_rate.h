#pragma once

#include "command_with_dialog.h"
#include "mcad_gdat_tolerance_change_rate_dialog.h"

namespace Zel::MCADGps::Tolerance {

/// Finds how steeply the deviations of a check change within a given range. It creates no element:
/// each stage's rate becomes the check's keyword "GDAT_CHANGE_RATE_<size>".
class CreateChangeRate : public CommandWithDialog<Dialog::CreateChangeRate>
{
public:
    /// The host's command container owns the command from here on.
    CreateChangeRate();

    /// False only if the argument names no check. A preview writes no keyword.
    bool calc(const GApp::CommandParameters* parameters, ProgressWatcher*) const override;
};

} // namespace Zel::MCADGps::Tolerance
