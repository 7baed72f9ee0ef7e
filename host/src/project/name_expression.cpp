/*
 * Expands a name expression by splitting it at each '$', so that pieces at odd positions are
 * segments to evaluate and the others stay as they are. A segment may first choose between two
 * terms by whether an argument holds an element, and the chosen term then gives quoted text or an
 * element's name.
 */
#include "project/name_expression.h"

#include "zel/object/object.h"

#include <QRegularExpression>

namespace Zel::StandIn {
namespace {

const QString ARGUMENT = R"(creation_sequence_args\['(\w+)'\])";

ParamError unreadable(const QString& text)
{
    return {QString("cannot evaluate \"%1\" in the name expression").arg(text), ParamError::NO_CODE};
}

QRegularExpressionMatch matchWhole(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text.trimmed());
}

const ZObject* elementOf(const QString& key, const TraitMap& arguments)
{
    const auto found = arguments.find(key);
    return found == arguments.end() ? nullptr : found->second.value<Reference>().getReferencedProxyObject();
}

QString evaluateTerm(const QString& term, const TraitMap& arguments)
{
    if (const auto text = matchWhole("'([^']*)'", term); text.hasMatch())
        return text.captured(1);
    if (const ZObject* element = elementOf(matchWhole(ARGUMENT + "\\.name", term).captured(1), arguments))
        return element->getName();
    throw unreadable(term);
}

QString evaluateSegment(const QString& segment, const TraitMap& arguments)
{
    // The quoted alternative comes first, so that a ':' inside quotes, as in 'a:b', does not end
    // the first term.
    const auto choice = matchWhole(ARGUMENT + R"(\s*!=\s*Unknown\s*\?\s*('[^']*'|[^:]*)\s*:(.*))", segment);
    if (!choice.hasMatch())
        return evaluateTerm(segment, arguments);
    // Only the chosen term is evaluated; an unreadable one on the other side goes unnoticed.
    return evaluateTerm(choice.captured(elementOf(choice.captured(1), arguments) ? 2 : 3), arguments);
}

} // namespace

QString evaluateNameExpression(const QString& expression, const TraitMap& arguments)
{
    QStringList pieces = expression.split('$');
    // "A$x$B" gives three pieces. An even count means that the last '$' has no partner.
    if (pieces.size() % 2 == 0)
        throw unreadable('$' + pieces.last());
    for (int index = 1; index < pieces.size(); index += 2)
        pieces[index] = evaluateSegment(pieces[index], arguments);
    return pieces.join(QString());
}

} // namespace Zel::StandIn
