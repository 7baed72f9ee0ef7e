#include "zel/base/error_message_container.h"

#include "base/registrations.h"
#include "zel/commands/main_window.h"

#include <QMap>

namespace Zel {
namespace {

QMap<QString, QString>& texts()
{
    static QMap<QString, QString> texts = {
        {GApp::MainWindow::ERROR_USER_ABORT, "The user has aborted the command."},
        {GApp::MainWindow::ERROR_OUT_OF_MEMORY, "There is not enough memory."},
    };
    return texts;
}

} // namespace

void ErrorMessageContainer::registerError(const char* code, const QString& text)
{
    StandIn::noteRegistration("error code", code);
    texts().insert(code, text);
}

QString ErrorMessageContainer::getText(const QString& code)
{
    return texts().value(code);
}

} // namespace Zel
