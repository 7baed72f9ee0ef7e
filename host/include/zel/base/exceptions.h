#pragma once

#include <QString>
#include <stdexcept>

namespace Zel {

/// Base of everything that the host throws.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString getText() const { return QString::fromUtf8(what()); }
};

/// A broken invariant. Its text reads "file:line: function: message".
class ProgError : public Exception
{
public:
    ProgError(const QString& function, const char* file, int line, const char* message);
};

/// A value that cannot be used.
class ParamError : public Exception
{
public:
    static constexpr int NO_CODE = -1;

    ParamError(const QString& text, int /*code*/) : Exception(text) {}
};

/// Reports a condition that should have held, as a Qt warning, and returns.
void zel_assert(const char* function, const char* file, int line, const char* condition);

} // namespace Zel
