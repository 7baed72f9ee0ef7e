#pragma once

#include <QString>

namespace Zel {

/// Installs `translations/<library>_<language>.qm` from the application's data folders, if there is one.
void installTranslator(const char* library);

/// The installed catalogues' wording of an English text, else the text itself. `id` reads "id=17869".
QString translate(const char* context, const char* text, const char* id);

} // namespace Zel
