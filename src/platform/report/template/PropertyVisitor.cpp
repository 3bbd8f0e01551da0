#include "platform/report/template/PropertyVisitor.h"

namespace report {

void PropertyVisitor::Font(const QString &prefix, ReportFont &font)
{
    const ReportFont fallback;
    Integer(prefix + QStringLiteral(".Charset"), font.Charset, fallback.Charset);
    Colour(prefix + QStringLiteral(".Color"), font.Color, fallback.Color);
    Integer(prefix + QStringLiteral(".Height"), font.Height, fallback.Height);
    Text(prefix + QStringLiteral(".Name"), font.Name, fallback.Name);
    Integer(prefix + QStringLiteral(".Style"), font.Style, fallback.Style);
}

void PropertyVisitor::Frame(const QString &prefix, ReportFrame &frame)
{
    const ReportFrame fallback;
    Integer(prefix + QStringLiteral(".Typ"), frame.Typ, fallback.Typ);
    Number(prefix + QStringLiteral(".Width"), frame.Width, fallback.Width);
    Colour(prefix + QStringLiteral(".Color"), frame.Color, fallback.Color);
}

} // namespace report
