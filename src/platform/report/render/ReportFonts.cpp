#include "platform/report/render/ReportFonts.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace report::render {

void InstallFontSubstitutions()
{
    const QStringList persian{QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")};
    for (const char *windowsName : {"Tahoma", "Arial", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(windowsName), persian);
}

QFont FontFromTemplate(const QString &family, int height, int style)
{
    QFont font(family);
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

} // namespace report::render
