#pragma once

#include "platform/report/render/ExpressionEvaluator.h"
#include "platform/report/render/PreparedPage.h"
#include "platform/report/template/ReportFrame.h"


namespace report {
class BarCodeView;
class ChartView;
class GradientView;
class LineView;
class MemoView;
class PictureView;
class ShapeView;
class View;
struct ReportFont;
} // namespace report

namespace report::render {

// Turns the objects of a template into page items: each object's place in
// its band (or on the page), its evaluated content and its look. Without an
// evaluator, as a designer shows a template, nothing is evaluated: memos
// show their text as written, a barcode its sample text, and hidden objects
// are drawn too, so that they can be picked.
class ObjectRenderer
{
public:
    ObjectRenderer(ExpressionEvaluator *evaluator, const QLocale &locale);

    // Adds the items of view, and its hint, to page. container is the band's
    // (or the printable area's) rectangle on the page; parentFont is the font
    // of objects that take their band's. Returns the object's box on the
    // page, empty when it is not drawn.
    QRectF Render(const View &view, const QRectF &container, const ReportFont &parentFont, PreparedPage &page);

    // The fill and frame of an object's or a band's box, when it has either.
    static void AddBox(const QString &name, const QRectF &rect, TColor fill, const ReportFrame &frame,
                       PreparedPage &page);

private:
    QRectF RenderView(const View &view, const QRectF &container, const ReportFont &parentFont, PreparedPage &page);
    QRectF RenderMemo(const MemoView &memo, const QRectF &container, const ReportFont &parentFont, PreparedPage &page);
    QRectF RenderBarCode(const BarCodeView &barcode, const QRectF &container, PreparedPage &page);
    QRectF RenderGradient(const GradientView &gradient, const QRectF &container, PreparedPage &page);
    QRectF RenderLine(const LineView &line, const QRectF &container, PreparedPage &page);
    QRectF RenderShape(const ShapeView &shape, const QRectF &container, PreparedPage &page);
    QRectF RenderPicture(const PictureView &picture, const QRectF &container, PreparedPage &page);
    QRectF RenderChart(const ChartView &chart, const QRectF &container, PreparedPage &page);
    QString BarCodeText(const BarCodeView &barcode);

    ExpressionEvaluator *evaluator_;
    QLocale locale_;
};

} // namespace report::render
