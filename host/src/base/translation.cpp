#include "zel/base/translation.h"

#include "base/registrations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace Zel {

void installTranslator(const char* library)
{
    StandIn::noteRegistration("translator", library);
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        if (translator->load(QLocale(), library, "_", folder + "/translations")) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

QString translate(const char* context, const char* text, const char* id)
{
    return QCoreApplication::translate(context, text, id);
}

} // namespace Zel
