#include "project/control_characters.h"

namespace Zel::StandIn {
namespace {

QString kindOf(QChar character)
{
    switch (character.category()) {
    case QChar::Other_Control: return "a control character";
    case QChar::Separator_Line: return "a line separator";
    case QChar::Separator_Paragraph: return "a paragraph separator";
    default: return {};
    }
}

} // namespace

QString controlCharacterIn(const QString& text)
{
    // Each of these lies below U+10000, so a half of a surrogate pair is never taken for one.
    for (const QChar character : text)
        if (const QString kind = kindOf(character); !kind.isEmpty())
            return QString("%1 (U+%2)")
                .arg(kind, QString::number(character.unicode(), 16).toUpper().rightJustified(4, '0'));
    return {};
}

} // namespace Zel::StandIn
