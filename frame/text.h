#pragma once

#include "zel/base/translation.h"

namespace Zel::MCADGps {

// The contexts of the library's translation catalogue.
inline constexpr const char* MENU_TEXTS = "MCADGps_menu";
inline constexpr const char* COMMAND_TEXTS = "MCADGps_cmd";
inline constexpr const char* CONFIG_TEXTS = "MCADGps_cfg";
inline constexpr const char* ERROR_TEXTS = "MCADGps_err";
inline constexpr const char* ELEMENT_TEXTS = "MCADGps_other";
inline constexpr const char* DIALOG_TEXTS = "MCADGps_dlg";

/// A text in a table, to be translated when it is used. Without an id it stays as written.
struct Text
{
    QString translated(const char* context) const { return id ? translate(context, english, id) : english; }

    const char* english = nullptr;
    const char* id = nullptr;
};

} // namespace Zel::MCADGps
