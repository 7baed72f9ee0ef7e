#pragma once

#include "metrology/geometry.h"

#include <QString>

namespace Zel::App {

/// Reads a text file with `x y z` on each line; blank lines are skipped. Throws an Exception that names
/// the file, and the line that is not three finite numbers.
Metrology::Points readPointFile(const QString& path);

} // namespace Zel::App
