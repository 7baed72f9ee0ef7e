#include "app/json_node.h"

#include "zel/base/exceptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Zel::App {

JsonNode JsonNode::read(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw Exception(file + ": " + input.errorString());
    const QByteArray text = input.readAll();

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = text.left(error.offset).count('\n') + 1;
        throw Exception(QString("%1: line %2: %3").arg(file, QString::number(line), error.errorString()));
    }
    return {file, {}, document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array())};
}

void JsonNode::fail(const QString& problem) const
{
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
