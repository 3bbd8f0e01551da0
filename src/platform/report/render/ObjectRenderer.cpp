/*
 * Turns template objects into page items on a PreparedPage, one entry point handling every object
 * kind. Render skips hidden objects only when an evaluator is present, then RenderView picks a
 * per-kind method by the object's dynamic type. Each per-kind method places the box with Place,
 * usually adds a fill/frame box through AddBox first so content is painted over it, and returns
 * the placed rectangle. Render uses that rectangle to attach the object's hint. The evaluator
 * pointer, which may be null, decides whether memo text and barcode data are evaluated or shown as
 * written.
 */
#include "platform/report/render/ObjectRenderer.h"

#include "platform/report/render/BarcodeEncoder.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/template/BarCodeView.h"
#include "platform/report/template/ChartView.h"
#include "platform/report/template/GradientView.h"
#include "platform/report/template/LineView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/PictureView.h"
#include "platform/report/template/PropertyBounds.h"
#include "platform/report/template/ShapeView.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

namespace report::render {

namespace {

// Where an object lies in its container, by its own place and its Align.
QRectF Place(const View &view, double width, const QRectF &container)
{
    // Left and Top are offsets inside the container, so a None-aligned object keeps them; width
    // comes from the caller because memos and barcodes may have sized themselves. For example, a
    // container at left 10 and 200 wide with a 50-wide Center object puts its left at 10 + (200 -
    // 50) / 2 = 85.
    QRectF rect(container.left() + view.Left, container.top() + view.Top, width, view.Height);
    switch (view.Align) {
    case ObjectAlign::None: break;
    case ObjectAlign::Left: rect.moveLeft(container.left()); break;
    case ObjectAlign::Right: rect.moveRight(container.right()); break;
    case ObjectAlign::Center: rect.moveLeft(container.left() + (container.width() - width) / 2); break;
    // Width keeps the object's own top and height but takes the container's full width; Client
    // instead replaces the whole rectangle, height included.
    case ObjectAlign::Width: rect.setLeft(container.left()); rect.setWidth(container.width()); break;
    case ObjectAlign::Bottom: rect.moveBottom(container.bottom()); break;
    case ObjectAlign::Client: rect = container; break;
    }
    return rect;
}

// An invalid colour for "no colour", so that nothing is filled.
QColor FillOf(TColor color)
{
    // clNone maps to a default-constructed QColor, which is invalid, and BoxItem, ShapeItem and
    // the painter treat an invalid colour as no fill.
    return color == clNone ? QColor() : ToQColor(color);
}

QFont FontOf(const ReportFont &font)
{
    return FontFromTemplate(font.Name, font.Height, font.Style);
}

Qt::Alignment AlignmentOf(HorzAlign h, VertAlign v)
{
    // AlignAbsolute keeps Left and Right fixed to the page sides, so a right-to-left memo does not
    // swap its horizontal alignment.
    Qt::Alignment alignment = Qt::AlignAbsolute;
    switch (h) {
    case HorzAlign::Left: alignment |= Qt::AlignLeft; break;
    case HorzAlign::Right: alignment |= Qt::AlignRight; break;
    case HorzAlign::Center: alignment |= Qt::AlignHCenter; break;
    case HorzAlign::Block: alignment |= Qt::AlignJustify; break;
    }
    switch (v) {
    case VertAlign::Top: alignment |= Qt::AlignTop; break;
    case VertAlign::Bottom: alignment |= Qt::AlignBottom; break;
    case VertAlign::Center: alignment |= Qt::AlignVCenter; break;
    }
    return alignment;
}

} // namespace

ObjectRenderer::ObjectRenderer(ExpressionEvaluator *evaluator, const QLocale &locale)
    : evaluator_(evaluator), locale_(locale)
{
}

QRectF ObjectRenderer::Render(const View &view, const QRectF &container, const ReportFont &parentFont,
                              PreparedPage &page)
{
    // A null evaluator means nothing is evaluated, so hidden objects are still drawn.
    if (!view.Visible && evaluator_)
        return QRectF();
    const QRectF box = RenderView(view, container, parentFont, page);
    // A hint is recorded only for an object that produced a non-empty box, so an unknown object
    // kind never leaves a hint area.
    if (!view.Hint.isEmpty() && !box.isEmpty())
        page.AddHint(HintArea{view.Name, box, view.Hint});
    return box;
}

QRectF ObjectRenderer::RenderView(const View &view, const QRectF &container, const ReportFont &parentFont,
                                  PreparedPage &page)
{
    if (const auto *memo = dynamic_cast<const MemoView *>(&view))
        return RenderMemo(*memo, container, parentFont, page);
    if (const auto *barcode = dynamic_cast<const BarCodeView *>(&view))
        return RenderBarCode(*barcode, container, page);
    if (const auto *gradient = dynamic_cast<const GradientView *>(&view))
        return RenderGradient(*gradient, container, page);
    if (const auto *line = dynamic_cast<const LineView *>(&view))
        return RenderLine(*line, container, page);
    if (const auto *shape = dynamic_cast<const ShapeView *>(&view))
        return RenderShape(*shape, container, page);
    if (const auto *picture = dynamic_cast<const PictureView *>(&view))
        return RenderPicture(*picture, container, page);
    if (const auto *chart = dynamic_cast<const ChartView *>(&view))
        return RenderChart(*chart, container, page);
    // An object of no known kind adds nothing and returns an empty box.
    return QRectF();
}

void ObjectRenderer::AddBox(const QString &name, const QRectF &rect, TColor fill, const ReportFrame &frame,
                            PreparedPage &page)
{
    // A box with neither fill nor any frame side would paint nothing, so no item is added for it.
    if (fill == clNone && frame.Typ == 0)
        return;
    page.Add(BoxItem{name, rect, FillOf(fill), {frame.Typ, ToQColor(frame.Color), frame.Width}});
}

QRectF ObjectRenderer::RenderMemo(const MemoView &memo, const QRectF &container, const ReportFont &parentFont,
                                  PreparedPage &page)
{
    // Only the first character of DecimalSeparator is used; an empty setting gives a null QChar.
    const DisplayFormat format{memo.DisplayKind, memo.FormatStr,
                               memo.DecimalSeparator.isEmpty() ? QChar() : memo.DecimalSeparator.front(),
                               memo.HideZeros};
    // Expressions in the text are expanded only when an evaluator exists and the memo allows
    // expressions; otherwise the text is shown as written.
    QString text = evaluator_ && memo.AllowExpressions ? evaluator_->Expand(memo.Text, format) : memo.Text;
    // Line breaks are normalised before the AutoWidth measurement, so a "\r\n" break cannot leave
    // a stray '\r' inside a measured line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (memo.AllowHTMLTags) {
        // With HTML tags allowed, the tags are removed and only the text between them is drawn;
        // the pattern is static, so it is compiled once.
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        text.remove(tag);
    }
    const ReportFont &font = memo.ParentFont ? parentFont : memo.Font;
    const QFont qfont = FontOf(font);
    // AutoWidth (kept untyped by the model) sizes the box to its longest line.
    double width = memo.Width;
    if (memo.Source.Value(QStringLiteral("AutoWidth")).compare(u"True", Qt::CaseInsensitive) == 0) {
        const QFontMetricsF metrics(qfont);
        width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        // The longest line plus both side gaps and one extra pixel, capped at the template bound.
        // For example, a longest line of 120 with GapX 2 gives 125.
        width = std::min(width + 2 * memo.GapX + 1, PropertyBounds::kMaxLength);
    }
    const QRectF rect = Place(memo, width, container);
    AddBox(memo.Name, rect, memo.FillColor, memo.Frame, page);
    TextItem item;
    item.name = memo.Name;
    // The text is laid out inside the box, inset by GapX on the left and right and by GapY on the
    // top and bottom; the fill and frame use the full box.
    item.rect = rect.adjusted(memo.GapX, memo.GapY, -memo.GapX, -memo.GapY);
    item.text = text;
    item.font = qfont;
    item.color = ToQColor(font.Color);
    item.alignment = AlignmentOf(memo.HAlign, memo.VAlign);
    item.wordWrap = memo.WordWrap;
    item.rightToLeft = memo.RTLReading;
    item.clip = memo.Clipped;
    item.rotation = memo.Rotation;
    page.Add(std::move(item));
    return rect;
}

QString ObjectRenderer::BarCodeText(const BarCodeView &barcode)
{
    if (!evaluator_)
        return barcode.Text;
    QString expression = barcode.Expression;
    // With no expression set, a dataset field becomes one, written as dataset."field". DataSetName
    // takes precedence over DataSet, so DataSet Orders and DataField Total give Orders."Total".
    if (expression.isEmpty() && !barcode.DataField.isEmpty()) {
        const QString dataset = barcode.DataSetName.isEmpty() ? barcode.DataSet : barcode.DataSetName;
        expression = QStringLiteral("%1.\"%2\"").arg(dataset, barcode.DataField);
    }
    if (expression.isEmpty())
        return barcode.Text;
    const ExpressionEvaluator::Result result = evaluator_->Evaluate(expression);
    if (!result.value.IsError())
        return result.text;
    // On an evaluation error the problem is recorded with the evaluator and the barcode encodes
    // empty text, instead of its sample text.
    evaluator_->AddProblem(expression, result.value.AsString());
    return QString();
}

QRectF ObjectRenderer::RenderBarCode(const BarCodeView &barcode, const QRectF &container, PreparedPage &page)
{
    const BarcodeSymbol symbol = BarcodeEncoder::Encode(barcode.BarType, BarCodeText(barcode), barcode.CalcCheckSum);
    // A zoom of zero or less counts as 1.
    const double zoom = barcode.Zoom > 0 ? barcode.Zoom : 1.0;
    const auto modules = static_cast<double>(symbol.modules.size());
    // AutoSize gives one module per pixel times zoom, capped at the template bound. For example,
    // 95 modules at zoom 2 give a width of 190; an unencoded symbol keeps the template width.
    const double width =
        barcode.AutoSize && symbol.IsEncoded() ? std::min(modules * zoom, PropertyBounds::kMaxLength) : barcode.Width;
    const QRectF rect = Place(barcode, width, container);
    AddBox(barcode.Name, rect, barcode.FillColor, barcode.Frame, page);

    const QFont font = FontOf(barcode.Font);
    // Space for the human-readable text is taken from the bottom of the box only when the text is
    // shown and the encoder produced some.
    const double textHeight = barcode.ShowText && !symbol.text.isEmpty() ? QFontMetricsF(font).height() : 0.0;
    if (symbol.IsEncoded()) {
        // The module width comes from the placed width, not from zoom, so a Width- or
        // Client-aligned barcode spreads its bars over the whole box.
        page.Add(BarsItem{barcode.Name, QRectF(rect.left(), rect.top(), rect.width(), rect.height() - textHeight),
                          symbol.modules, rect.width() / modules, ToQColor(barcode.ColorBar)});
    }
    if (textHeight > 0) {
        TextItem text;
        text.name = barcode.Name;
        text.rect = QRectF(rect.left(), rect.bottom() - textHeight, rect.width(), textHeight);
        text.text = symbol.text;
        text.font = font;
        text.color = ToQColor(barcode.Font.Color);
        text.alignment = Qt::AlignHCenter | Qt::AlignTop;
        text.wordWrap = false;
        text.clip = false;
        page.Add(std::move(text));
    }
    return rect;
}

QRectF ObjectRenderer::RenderGradient(const GradientView &gradient, const QRectF &container, PreparedPage &page)
{
    const QRectF rect = Place(gradient, gradient.Width, container);
    page.Add(GradientItem{gradient.Name, rect, gradient.Style, ToQColor(gradient.BeginColor),
                          ToQColor(gradient.EndColor)});
    // The frame is added after the gradient with no fill, so its lines are drawn over the gradient
    // instead of being covered by it.
    AddBox(gradient.Name, rect, clNone, gradient.Frame, page);
    return rect;
}

QRectF ObjectRenderer::RenderLine(const LineView &line, const QRectF &container, PreparedPage &page)
{
    const QRectF rect = Place(line, line.Width, container);
    // The line runs from the top-left to the bottom-right corner of the placed box, so an object
    // with zero height draws a horizontal line. Its colour and width come from the frame settings.
    page.Add(LineItem{line.Name, rect.topLeft(), rect.topLeft() + QPointF(rect.width(), rect.height()),
                      ToQColor(line.Frame.Color), line.Frame.Width});
    return rect;
}

QRectF ObjectRenderer::RenderShape(const ShapeView &shape, const QRectF &container, PreparedPage &page)
{
    const QRectF rect = Place(shape, shape.Width, container);
    page.Add(ShapeItem{shape.Name, rect, shape.Shape, FillOf(shape.FillColor), ToQColor(shape.Frame.Color),
                       shape.Frame.Width, static_cast<double>(shape.Curve)});
    return rect;
}

QRectF ObjectRenderer::RenderPicture(const PictureView &picture, const QRectF &container, PreparedPage &page)
{
    const QRectF rect = Place(picture, picture.Width, container);
    AddBox(picture.Name, rect, picture.FillColor, picture.Frame, page);
    QImage image = QImage::fromData(picture.ImageBytes());
    // Embedded image bytes come first. The linked file is loaded only when those bytes do not
    // decode and the link names an existing file.
    if (image.isNull() && !picture.FileLink.isEmpty() && QFileInfo(picture.FileLink).isFile())
        image.load(picture.FileLink);
    // The item is added even when no image could be loaded; the painter then draws nothing for it.
    page.Add(PictureItem{picture.Name, rect, image, picture.Stretched, picture.KeepAspectRatio, picture.Center});
    return rect;
}

QRectF ObjectRenderer::RenderChart(const ChartView &chart, const QRectF &container, PreparedPage &page)
{
    const QRectF rect = Place(chart, chart.Width, container);
    const QColor line = chart.Frame.Typ != 0 ? ToQColor(chart.Frame.Color) : QColor(Qt::gray);
    // A chart is drawn as its box with all four frame sides (1 | 2 | 4 | 8 = 15). The box is grey
    // when the template's frame has no sides.
    page.Add(BoxItem{chart.Name, rect, FillOf(chart.FillColor), {15, line, chart.Frame.Width}});
    return rect;
}

} // namespace report::render
