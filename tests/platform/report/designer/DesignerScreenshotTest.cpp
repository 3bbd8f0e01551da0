#include "display/template/BuiltInTemplate.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/DesignerPreferences.h"
#include "platform/report/designer/DesignerWindow.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/ui/TfrxReport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

// Pictures of the designer as an operator first sees it, for a person to
// look at: the price page, a user's Arabic table, and a memo in the
// inspector.
namespace {

const QString PictureFolder = QStringLiteral("/tmp/pricechecker-png");

QImage Picture(TfrxReport &report, const char *name, const char *select = nullptr)
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(DesignerPreferences::Store()->fileName());
    const TfrxDesigner settings;
    DesignerWindow window(report, settings);
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (select)
        window.Selection().Select(report.Template().FindComponent(QString::fromLatin1(select)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QDir().mkpath(PictureFolder));
    const QImage picture = window.grab().toImage();
    EXPECT_TRUE(picture.save(PictureFolder + u'/' + QLatin1String(name)));
    return picture;
}

// Paper white covers much of the picture: the page is drawn, not an empty ground.
int WhitePixels(const QImage &picture)
{
    int white = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            white += picture.pixel(x, y) == qRgb(255, 255, 255);
    return white;
}

TEST(DesignerScreenshot, PricePageArabicTableAndInspector)
{
    TfrxReport price;
    price.LoadFromTemplateBytes(display::BuiltInPriceTemplate());
    EXPECT_GT(WhitePixels(Picture(price, "designer-price.png")), 1000);
    EXPECT_GT(WhitePixels(Picture(price, "designer-inspector.png", "Memo3")), 1000);

    TfrxReport arabic;
    arabic.LoadFromFile(testsupport::TemplateFixturesDir() + QStringLiteral("/11_hammou_arabic_table.fr3"));
    EXPECT_GT(WhitePixels(Picture(arabic, "designer-arabic-table.png")), 1000);
}

} // namespace
