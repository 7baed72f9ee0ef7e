#pragma once

#include <QString>

namespace Zel::StandIn {

/// The first character of `text` that would break the line or the table that shows it, or that a
/// terminal would take for the start of a command, as a message names it: "a control character (U+001B)"
/// for one of Unicode's control characters (U+0000 to U+001F, U+007F to U+009F), "a line separator
/// (U+2028)" or "a paragraph separator (U+2029)". Empty if it holds none: letters of every script, and
/// every other character, are taken. It is the one rule for the names that a project file gives, those
/// that a name expression makes, and stages.
QString controlCharacterIn(const QString& text);

} // namespace Zel::StandIn
