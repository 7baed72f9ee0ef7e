/*
 * Finds the plug-in by the program's own directory, not the working one, and hands its entry point
 * the root configuration node.
 */
#include "app/plugin_loader.h"

#include "zel/base/config.h"
#include "zel/base/exceptions.h"
#include "zel/commands/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Zel::App {

void loadPlugin()
{
    using EntryPoint = void (*)(GApp::AppStatusManager*, CfgNode*);

    QLibrary library(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/libZelMCADGps.so"));
    // Set before resolve(), which loads the library, so that a missing symbol fails there and not
    // in a later call.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    const auto initLibrary = reinterpret_cast<EntryPoint>(library.resolve("InitLibrary"));
    if (!initLibrary)
        throw Exception("the plug-in cannot be loaded: " + library.errorString());
    initLibrary(nullptr, &CfgNode::root());
}

} // namespace Zel::App
