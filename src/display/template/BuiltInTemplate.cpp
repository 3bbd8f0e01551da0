#include "display/template/BuiltInTemplate.h"

#include <QFile>

// A resource in a static library is linked in only when something refers
// to it, and its initialiser must be declared outside any namespace.
static void InitPriceTemplateResource()
{
    Q_INIT_RESOURCE(PriceTemplate);
}

namespace display {

QByteArray BuiltInPriceTemplate()
{
    InitPriceTemplateResource();
    QFile file(QStringLiteral(":/display/PriceTemplate.fr3"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace display
