#pragma once

#include <QString>

namespace Zel::Test {

/// A character, and what a message calls it where a name or a stage may not hold it.
struct NameCharacter
{
    char32_t code;
    const char* refusal; ///< null where it is taken

    bool taken() const { return refusal == nullptr; }
    QString text() const { return QString::fromUcs4(&code, 1); }
};

/// The edges of Unicode's control characters and of the two separators, two controls that terminals read
/// as the start of a command, and letters of other scripts, one of them beyond U+FFFF.
inline const NameCharacter NAME_CHARACTERS[] = {
    {0x0000, "a control character (U+0000)"},
    {0x0009, "a control character (U+0009)"},
    {0x000A, "a control character (U+000A)"},
    {0x001B, "a control character (U+001B)"},
    {0x001F, "a control character (U+001F)"},
    {0x0020, nullptr},
    {0x007E, nullptr},
    {0x007F, "a control character (U+007F)"},
    {0x0080, "a control character (U+0080)"},
    {0x0085, "a control character (U+0085)"},
    {0x009B, "a control character (U+009B)"},
    {0x009F, "a control character (U+009F)"},
    {0x00A0, nullptr},
    {0x00E9, nullptr},
    {0x03A9, nullptr},
    {0x0416, nullptr},
    {0x05D0, nullptr},
    {0x0639, nullptr},
    {0x0915, nullptr},
    {0x6E2C, nullptr},
    {0xD55C, nullptr},
    {0x2027, nullptr},
    {0x2028, "a line separator (U+2028)"},
    {0x2029, "a paragraph separator (U+2029)"},
    {0x202F, nullptr},
    {0x1D400, nullptr},
};

} // namespace Zel::Test
