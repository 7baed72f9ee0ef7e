#pragma once

#include <QString>

namespace Zel {

/// The default text of every error code.
class ErrorMessageContainer
{
public:
    static void registerError(const char* code, const QString& text);

    /// Empty for a code that is not registered.
    static QString getText(const QString& code);
};

} // namespace Zel
