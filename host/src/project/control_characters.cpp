#include "project/control_characters.h"

#include <algorithm>

namespace Zel::StandIn {

bool holdsControlCharacter(const QString& text)
{
    // Each of these lies below U+10000, so a half of a surrogate pair is never taken for one.
    return std::any_of(text.begin(), text.end(), [](QChar character) {
        switch (character.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: return false;
        }
    });
}

} // namespace Zel::StandIn
