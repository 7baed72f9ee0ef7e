/*
 * Sends Qt's messages to a handler that keeps the warnings in the living object, then restores the
 * category and the former handler.
 */
#include "support/warnings.h"

#include <QLoggingCategory>

namespace Zel::Test {
namespace {

Warnings* collecting = nullptr;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        collecting->texts.push_back(message.toStdString());
}

} // namespace

Warnings::Warnings() : _were_shown(QLoggingCategory::defaultCategory()->isWarningEnabled())
{
    // Set before the handler is installed, because `collect` follows this pointer without checking
    // it.
    collecting = this;
    _replaced = qInstallMessageHandler(collect);
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, true);
}

Warnings::~Warnings()
{
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, _were_shown);
    qInstallMessageHandler(_replaced);
    collecting = nullptr;
}

} // namespace Zel::Test
