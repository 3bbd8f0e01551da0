#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/PropertyBounds.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/ui/TfrxPreview.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Templates that ask for absurd numbers (1e308, -1e308, 1e-308, the ends of
// an int, texts that are no number) load, prepare and draw without a crash
// or undefined behaviour, and nothing on their pages lies farther out than
// the painter and an int can take at the preview's largest zoom (ten
// million units are a hundred million pixels there).
namespace {

using report::PropertyBounds;
using namespace report::render;

constexpr double kFarthest = 1e7;

QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Hostile
{
    std::string name;
    QByteArray bytes;
};

// Every number of every kind of object set to each value in turn, a mix of
// signs, and the hostile files kept beside the repository.
std::vector<Hostile> HostileTemplates()
{
    const QString fixtures = QStringLiteral(HOSTILE_TEMPLATE_FIXTURES);
    const QByteArray everyNumber = Content(fixtures + QStringLiteral("/every-number.fr3"));
    std::vector<Hostile> all;
    for (const char *number : {"1e308", "-1e308", "1e-308", "-1e-308", "2147483647", "-2147483648",
                               "99999999999999999999", "NaN", "-Inf", "1e400", "0x7FFFFFFF", "1,7e308"})
        all.push_back({std::string("every number ") + number, QByteArray(everyNumber).replace("NUMBER", number)});
    all.push_back({"mixed signs", Content(fixtures + QStringLiteral("/mixed-signs.fr3"))});
    const QByteArray longText(100000, 'W');
    all.push_back({"boxes that grow with a long text",
                   "<TfrxReport><TfrxReportPage><TfrxReportTitle Height=\"100\">"
                   "<TfrxMemoView AutoWidth=\"True\" ParentFont=\"False\" Font.Height=\"-1000\" Text=\"" + longText
                       + "\"/><TfrxBarCodeView BarType=\"bcCode128B\" Zoom=\"100\" Text=\"" + longText
                       + "\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>"});
    const QDir shared(testsupport::SharedDir() + QStringLiteral("/fixtures/hostile"));
    for (const QFileInfo &file : shared.entryInfoList({QStringLiteral("*.fr3")}, QDir::Files))
        all.push_back({file.fileName().toStdString(), Content(file.filePath())});
    return all;
}

bool Near(double value)
{
    return std::isfinite(value) && std::abs(value) <= kFarthest;
}

bool Near(const QPointF &point)
{
    return Near(point.x()) && Near(point.y());
}

bool Near(const QRectF &rect)
{
    return Near(rect.topLeft()) && Near(rect.bottomRight());
}

struct WithinBounds
{
    bool operator()(const BoxItem &box) const { return Near(box.rect) && Near(box.frame.width); }
    bool operator()(const TextItem &text) const
    {
        return Near(text.rect) && text.font.pixelSize() <= PropertyBounds::kMaxFontHeight
               && std::abs(text.rotation) < 360;
    }
    bool operator()(const BarsItem &bars) const { return Near(bars.rect) && Near(bars.moduleWidth); }
    bool operator()(const GradientItem &gradient) const { return Near(gradient.rect); }
    bool operator()(const LineItem &line) const { return Near(line.from) && Near(line.to) && Near(line.width); }
    bool operator()(const ShapeItem &shape) const
    {
        return Near(shape.rect) && Near(shape.lineWidth) && Near(shape.curve);
    }
    bool operator()(const PictureItem &picture) const { return Near(picture.rect); }
};

TEST(HostileTemplates, LoadPrepareAndDrawWithinBounds)
{
    QWidget host;
    host.resize(320, 240);
    TfrxPreview preview(&host);
    for (const Hostile &input : HostileTemplates()) {
        SCOPED_TRACE(input.name);
        ASSERT_FALSE(input.bytes.isEmpty());
        report::Report model;
        report::TemplateReader::Read(input.bytes, model);
        auto pages = std::make_shared<TfrxPreview::Pages>(ReportPreparer(model, {}).Prepare().pages);
        ASSERT_FALSE(pages->empty());
        for (const PreparedPage &page : *pages) {
            ASSERT_TRUE(Near(page.Size().width()) && Near(page.Size().height()) && !page.Size().isEmpty());
            for (const PageItem &item : page.Items())
                ASSERT_TRUE(std::visit(WithinBounds{}, item)) << "item " << item.index();
        }

        QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
        for (const double zoom : {1.0, PropertyBounds::kMaxZoom}) {
            for (const PreparedPage *page : {&pages->front(), &pages->back()}) {
                QPainter painter(&image);
                painter.scale(zoom, zoom);
                PagePainter::Paint(painter, *page);
            }
        }

        // The preview at the template's zoom, at the top and scrolled to the end.
        preview.ShowPages(pages, model.PreviewZoom);
        EXPECT_FALSE(preview.grab().isNull());
        preview.horizontalScrollBar()->setValue(preview.horizontalScrollBar()->maximum());
        preview.verticalScrollBar()->setValue(preview.verticalScrollBar()->maximum());
        EXPECT_FALSE(preview.grab().isNull());
    }
}

} // namespace
