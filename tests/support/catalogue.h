#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace Zel::Test {

/// A catalogue that translates every text with an id into its context and id ("MCADGps_err id=17869"), so
/// that a test sees which id each text was translated with. It is in use while it lives.
class IdCatalogue : public QTranslator
{
public:
    IdCatalogue() { QCoreApplication::installTranslator(this); }
    ~IdCatalogue() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* text, const char* id, int count) const override
    {
        if (!id || !QByteArray(id).startsWith("id="))
            return QTranslator::translate(context, text, id, count);
        return QString("%1 %2").arg(context, id);
    }

    bool isEmpty() const override { return false; }
};

} // namespace Zel::Test
