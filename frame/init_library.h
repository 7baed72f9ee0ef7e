#pragma once

#include "export.h"
#include "zel/base/config.h"
#include "zel/commands/main_window.h"

namespace Zel::MCADGps {

/// The entry point: registers the library's translations, settings, element and value types, commands
/// and error codes with the host. The settings are added to `config`; the status manager is not used.
/// What the host throws passes on. A call after a completed one changes nothing.
extern "C" MCADGPS_EXPORT void InitLibrary(GApp::AppStatusManager*, CfgNode* config);

} // namespace Zel::MCADGps
