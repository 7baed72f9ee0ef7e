#pragma once

#include <QString>

namespace Zel::Test {

/// A character, and whether a name or a stage may hold it.
struct NameCharacter
{
    char32_t code;
    bool taken;

    QString text() const { return QString::fromUcs4(&code, 1); }
};

/// The edges of Unicode's control characters and of the two separators, two controls that terminals read
/// as the start of a command, and letters of other scripts, one of them beyond U+FFFF.
inline const NameCharacter NAME_CHARACTERS[] = {
    {0x0000, false}, {0x0009, false}, {0x000A, false}, {0x001B, false}, {0x001F, false}, {0x0020, true},
    {0x007E, true},  {0x007F, false}, {0x0080, false}, {0x0085, false}, {0x009B, false}, {0x009F, false},
    {0x00A0, true},  {0x00E9, true},  {0x03A9, true},  {0x0416, true},  {0x05D0, true},  {0x0639, true},
    {0x0915, true},  {0x6E2C, true},  {0xD55C, true},  {0x2027, true},  {0x2028, false}, {0x2029, false},
    {0x202F, true},  {0x1D400, true},
};

} // namespace Zel::Test
