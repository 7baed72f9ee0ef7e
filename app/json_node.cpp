/*
 * Reads a JSON file into nodes that can say where a bad value stands. read() parses the bytes,
 * refuses repeated keys and returns the top node; member(), optionalMember() and items() build
 * child nodes with a longer place, and text(), number() and flag() check the type and unwrap the
 * value. Node checks end in fail(), which throws, so the code after a check may rely on it. Before
 * there are nodes, parse errors and repeated keys are reported by line instead.
 */
#include "app/json_node.h"

#include "project/control_characters.h"
#include "zel/base/exceptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

namespace Zel::App {

namespace {

Exception errorAt(const QString& file, const QByteArray& text, int offset, const QString& problem)
{
    // The offset counts bytes, so it is applied to the raw bytes and not to decoded text. With one
    // newline before it, the line is 2.
    const int line = text.left(offset).count('\n') + 1;
    return Exception(QString("%1: line %2: %3").arg(file, QString::number(line), problem));
}

/// What a string of valid JSON, quotes and all, means once its escapes are undone.
QString unescaped(const QByteArray& quoted)
{
    return QJsonDocument::fromJson('[' + quoted + ']').array().first().toString();
}

/// `text` in JSON's own spelling, quoted, with escapes only where they are needed.
QString quoted(const QString& text)
{
    // From ["a"], chopped(1) takes the closing bracket and mid(1) the opening one.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

/// Qt would keep the last value of such a key and drop the other. Keys are compared as they read once
/// unescaped, so that "e" and "\u0065" are one key. `text` must be valid JSON.
void refuseRepeatedKeys(const QString& file, const QByteArray& text)
{
    // One set of keys for each object still open, the innermost last, so {"a": {"a": 1}} passes.
    // Lists need none, as they have no keys.
    std::vector<std::set<QString>> openObjects;
    QByteArray lastString;
    for (int offset = 0; offset < text.size(); ++offset) {
        if (text[offset] == '"') {
            const int start = offset++;
            while (offset < text.size() && text[offset] != '"')
                offset += text[offset] == '\\' ? 2 : 1;
            lastString = text.mid(start, offset - start + 1);
        } else if (text[offset] == '{') {
            openObjects.emplace_back();
        } else if (text[offset] == '}') {
            openObjects.pop_back();
        } else if (text[offset] == ':') {
            // Outside strings, a colon comes only after a key, so the last string is that key even
            // if string values came before it.
            const QString key = unescaped(lastString);
            if (!openObjects.back().insert(key).second)
                throw errorAt(file, text, offset, quoted(key) + " is given twice");
        }
    }
}

} // namespace

JsonNode JsonNode::read(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw Exception(file + ": " + input.errorString());
    const QByteArray text = input.readAll();
    if (text.trimmed().isEmpty())
        throw Exception(file + ": the file is empty");

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw errorAt(file, text, error.offset, error.errorString());
    // Must follow the parse: only balanced braces keep back() and pop_back() off an empty stack.
    refuseRepeatedKeys(file, text);
    return {file, {}, document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array())};
}

void JsonNode::fail(const QString& problem) const
{
    // One arg() call fills all three places at once, so a "%1" inside a file name or problem stays
    // as it is.
    throw Exception(QString("%1: %2: %3").arg(_file, _place.isEmpty() ? "top level" : _place, problem));
}

void JsonNode::expect(QJsonValue::Type type, const char* what) const
{
    if (_value.type() != type)
        fail(QString("must be ") + what);
}

QStringList JsonNode::keys() const
{
    expect(QJsonValue::Object, "an object");
    return _value.toObject().keys();
}

JsonNode JsonNode::member(const QString& key) const
{
    const auto found = optionalMember(key);
    if (!found)
        fail(QString("\"%1\" is missing").arg(key));
    return *found;
}

std::optional<JsonNode> JsonNode::optionalMember(const QString& key) const
{
    expect(QJsonValue::Object, "an object");
    // Only an absent key is undefined. An explicit null comes back as a node, and fails once a
    // type is expected of it.
    if (_value[key].isUndefined())
        return std::nullopt;
    return JsonNode(_file, _place.isEmpty() ? key : _place + '.' + key, _value[key]);
}

void JsonNode::allowOnly(const QStringList& allowedKeys) const
{
    for (const QString& key : keys())
        if (!allowedKeys.contains(key))
            member(key).fail("is not known here; the keys are " + allowedKeys.join(", "));
}

std::vector<JsonNode> JsonNode::items() const
{
    expect(QJsonValue::Array, "a list");
    const QJsonArray array = _value.toArray();
    std::vector<JsonNode> nodes;
    // The size before the push is the item's index, so the first item of "elements" is at
    // "elements[0]".
    for (const QJsonValue& item : array)
        nodes.push_back({_file, _place + QString("[%1]").arg(nodes.size()), item});
    return nodes;
}

std::vector<JsonNode> JsonNode::items(std::size_t count) const
{
    std::vector<JsonNode> nodes = items();
    if (nodes.size() != count)
        fail(QString("must be a list of %1").arg(count));
    return nodes;
}

QString JsonNode::text() const
{
    expect(QJsonValue::String, "a text");
    if (_value.toString().isEmpty())
        fail("must not be empty");
    if (const QString found = StandIn::controlCharacterIn(_value.toString()); !found.isEmpty())
        fail("must not hold " + found);
    return _value.toString();
}

double JsonNode::number() const
{
    expect(QJsonValue::Double, "a number");
    return _value.toDouble();
}

bool JsonNode::flag() const
{
    expect(QJsonValue::Bool, "true or false");
    return _value.toBool();
}

} // namespace Zel::App
