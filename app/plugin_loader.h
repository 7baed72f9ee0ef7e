#pragma once

namespace Zel::App {

/// Loads `../lib/libZelMCADGps.so`, as seen from the program, and calls its entry point. The library
/// stays until the program ends, so its code outlasts all that it registers. Throws Exception.
void loadPlugin();

} // namespace Zel::App
