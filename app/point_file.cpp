/*
 * Turns a text file of coordinates into points, and throws at the first line that it cannot use,
 * so a caller gets the points of the whole file or none. Each line is freed of surplus white
 * space, parsed into three finite numbers and then held to the coordinate limit. Lines are counted
 * from 1 with the blank ones included, so the number in a message is the one that an editor shows.
 */
#include "app/point_file.h"

#include "metrology/point_cloud.h"
#include "zel/base/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace Zel::App {
namespace {

const QByteArray BYTE_ORDER_MARK = "\xEF\xBB\xBF";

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

QString pointProblem(const Metrology::Vector& point)
{
    static_assert(Metrology::LARGEST_COORDINATE == 1e7, "the text states the limit");
    // The limit itself is allowed. A NaN compares false and so is refused too.
    if ((point.array().abs() <= Metrology::LARGEST_COORDINATE).all())
        return {};
    return "each coordinate must lie between -1e7 and 1e7 mm (10 km)";
}

Metrology::Points readPointFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(file).isDir())
        throw Exception(path + ": is a folder, not a file");
    if (!QFileInfo(file).isFile())
        throw Exception(path + ": there is no such file");
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(path + ": " + file.errorString());

    Metrology::Points points;
    for (int number = 1; !file.atEnd() && file.error() == QFile::NoError; ++number) {
        QByteArray line = file.readLine();
        if (number == 1 && line.startsWith(BYTE_ORDER_MARK))
            line.remove(0, BYTE_ORDER_MARK.size());
        // This also turns tabs into spaces and drops a carriage return, so that splitting at
        // single spaces gives no empty words.
        line = line.simplified();
        if (line.isEmpty())
            continue;

        const auto point = parsePoint(line);
        const QString problem = point ? pointProblem(*point) : "must be three finite numbers";
        if (!problem.isEmpty())
            throw Exception(QString("%1: line %2: %3").arg(path, QString::number(number), problem));
        points.push_back(*point);
    }
    // A read error ends the loop just as the end of the file does. Without this check, the points
    // read so far would pass for the whole file.
    if (file.error() != QFile::NoError)
        throw Exception(path + ": " + file.errorString());
    return points;
}

} // namespace Zel::App
