#pragma once

#include <QJsonValue>
#include <QStringList>
#include <optional>
#include <vector>

namespace Zel::App {

/// A value of a JSON file that knows its place. Asked for what it is not, it throws an Exception that
/// names the file and that place.
class JsonNode
{
public:
    /// The file's top level. Throws for a file that is missing, is empty, is no JSON or repeats a key.
    static JsonNode read(const QString& file);

    const QString& file() const { return _file; }
    const QJsonValue& value() const { return _value; }

    [[noreturn]] void fail(const QString& problem) const;

    QStringList keys() const;
    JsonNode member(const QString& key) const;
    std::optional<JsonNode> optionalMember(const QString& key) const;
    void allowOnly(const QStringList& allowedKeys) const;

    std::vector<JsonNode> items() const;
    std::vector<JsonNode> items(std::size_t count) const;

    /// Must not be empty, nor hold a control character or a line or paragraph separator, which the
    /// message names (StandIn::controlCharacterIn), so that it is one line wherever it is shown.
    QString text() const;
    double number() const;
    bool flag() const;

private:
    JsonNode(QString file, QString place, QJsonValue value)
        : _file(std::move(file)), _place(std::move(place)), _value(std::move(value))
    {}

    void expect(QJsonValue::Type type, const char* what) const;

    QString _file;
    QString _place; ///< such as "elements[2].normal"
    QJsonValue _value;
};

} // namespace Zel::App
