#pragma once

#include "platform/report/render/ExpressionEvaluator.h"
#include "platform/report/render/PreparedPage.h"
#include "platform/report/template/ReportFrame.h"

#include <QStringList>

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
// its band (or on the page), its evaluated content and its look. Text that
// cannot be evaluated is collected in unresolved.
class ObjectRenderer
{
public:
    ObjectRenderer(const ExpressionEvaluator &evaluator, const QLocale &locale, QStringList &unresolved);

    // Adds the items of view to page. container is the band's (or the
    // printable area's) rectangle on the page; parentFont is the font of
    // objects that take their band's.
    void Render(const View &view, const QRectF &container, const ReportFont &parentFont, PreparedPage &page);

    // The fill and frame of an object's or a band's box, when it has either.
    static void AddBox(const QString &name, const QRectF &rect, TColor fill, const ReportFrame &frame,
                       PreparedPage &page);

private:
    void RenderMemo(const MemoView &memo, const QRectF &container, const ReportFont &parentFont, PreparedPage &page);
    void RenderBarCode(const BarCodeView &barcode, const QRectF &container, PreparedPage &page);
    void RenderGradient(const GradientView &gradient, const QRectF &container, PreparedPage &page);
    void RenderLine(const LineView &line, const QRectF &container, PreparedPage &page);
    void RenderShape(const ShapeView &shape, const QRectF &container, PreparedPage &page);
    void RenderPicture(const PictureView &picture, const QRectF &container, PreparedPage &page);
    void RenderChart(const ChartView &chart, const QRectF &container, PreparedPage &page);
    QString BarCodeText(const BarCodeView &barcode);

    const ExpressionEvaluator &evaluator_;
    QLocale locale_;
    QStringList &unresolved_;
};

} // namespace report::render
