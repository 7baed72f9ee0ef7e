#include "zel/base/exceptions.h"

#include <QtDebug>

namespace Zel {

ProgError::ProgError(const QString& function, const char* file, int line, const char* message)
    : Exception(QString("%1:%2: %3: %4").arg(file, QString::number(line), function, message))
{}

void zel_assert(const char* function, const char* file, int line, const char* condition)
{
    qWarning("%s:%d: %s: assertion failed: %s", file, line, function, condition);
}

} // namespace Zel
