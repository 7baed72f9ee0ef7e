#include "app/point_file.h"

#include "zel/base/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace Zel::App {
namespace {

/// Nothing unless the line is three finite numbers: a probe that wrote "nan" or "inf" measured nothing.
std::optional<Metrology::Vector> parsePoint(const QByteArray& line)
{
    const QList<QByteArray> words = line.split(' ');
    Metrology::Vector point;
    bool valid = words.size() == point.size();
    for (int axis = 0; valid && axis < point.size(); ++axis) {
        point[axis] = words[axis].toDouble(&valid);
        valid = valid && std::isfinite(point[axis]);
    }
    return valid ? std::optional(point) : std::nullopt;
}

} // namespace

Metrology::Points readPointFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(file).isFile())
        throw Exception(path + ": there is no such file");
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(path + ": " + file.errorString());

    Metrology::Points points;
    for (int number = 1; !file.atEnd() && file.error() == QFile::NoError; ++number) {
        const QByteArray line = file.readLine().simplified();
        if (const auto point = parsePoint(line))
            points.push_back(*point);
        else if (!line.isEmpty())
            throw Exception(
                QString("%1: line %2: must be three finite numbers").arg(path, QString::number(number)));
    }
    if (file.error() != QFile::NoError)
        throw Exception(path + ": " + file.errorString());
    return points;
}

} // namespace Zel::App
