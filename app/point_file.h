#pragma once

#include "metrology/geometry.h"

#include <QString>

namespace Zel::App {

/// Why a measured point cannot be used: a coordinate lies beyond the geometry's limit, ±1e7 mm (10 km)
/// (Metrology::LARGEST_COORDINATE). Empty if it can.
QString pointProblem(const Metrology::Vector& point);

/// Reads a text file with `x y z` on each line; blank lines and a UTF-8 byte-order mark are skipped.
/// Throws an Exception that names the file, and the line that is not three finite numbers or whose point
/// has a pointProblem.
Metrology::Points readPointFile(const QString& path);

} // namespace Zel::App
