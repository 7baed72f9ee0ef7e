#pragma once

#include <QString>

namespace Zel::StandIn {

/// Whether `text` holds a character that would break the line or the table that shows it, or that a
/// terminal would take for the start of a command: one of Unicode's control characters (U+0000 to
/// U+001F, U+007F to U+009F), or the line or the paragraph separator (U+2028, U+2029). Letters of every
/// script, and every other character, are taken. It is the one rule for the names that a project file
/// gives, those that a name expression makes, and stages.
bool holdsControlCharacter(const QString& text);

} // namespace Zel::StandIn
