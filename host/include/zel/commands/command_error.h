#pragma once

#include "zel/base/exceptions.h"

namespace Zel::GApp {

/// The code of an argument that is missing or cannot be used.
inline constexpr const char* PARAMETER_ERROR = "GApp-0001";

class CommandError : public Exception
{
public:
    CommandError(const char* code, const QString& text) : Exception(text), _code(code) {}

    const QString& getErrorCode() const { return _code; }

private:
    QString _code;
};

} // namespace Zel::GApp
