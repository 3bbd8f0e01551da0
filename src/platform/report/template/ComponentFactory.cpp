/*
 * Turns an element name into a new, empty typed component, choosing first by the type of the
 * parent and then by the name. Pages go under a Report, bands or objects under a ReportPage, and
 * only objects under a Band. A null result means no typed component is made for that element.
 */
#include "platform/report/template/ComponentFactory.h"

#include "platform/report/template/Band.h"
#include "platform/report/template/BarCodeView.h"
#include "platform/report/template/ChartView.h"
#include "platform/report/template/DataPage.h"
#include "platform/report/template/ForeignView.h"
#include "platform/report/template/GradientView.h"
#include "platform/report/template/LineView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/PictureView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ShapeView.h"

namespace report {
namespace {

// Each known object class gets its own type, and the given name is kept as ClassName. TfrxMemoView
// and TfrxSysMemoView both become MemoView. Any other name starting with "Tfrx" becomes a
// ForeignView, and a name without that prefix gives null.
std::unique_ptr<Component> CreateView(const QString &className)
{
    if (className == u"TfrxMemoView" || className == u"TfrxSysMemoView")
        return std::make_unique<MemoView>(className);
    if (className == u"TfrxGradientView")
        return std::make_unique<GradientView>(className);
    if (className == u"TfrxBarCodeView")
        return std::make_unique<BarCodeView>(className);
    if (className == u"TfrxPictureView")
        return std::make_unique<PictureView>(className);
    if (className == u"TfrxShapeView")
        return std::make_unique<ShapeView>(className);
    if (className == u"TfrxLineView")
        return std::make_unique<LineView>(className);
    if (className == u"TfrxChartView")
        return std::make_unique<ChartView>(className);
    // Every other component on a band or page is an object of some pack.
    if (className.startsWith(u"Tfrx"))
        return std::make_unique<ForeignView>(className);
    return nullptr;
}

} // namespace

// The parent is tested by dynamic_cast in this order. A parent of none of these three types, such
// as a DataPage or an object, gets null.
std::unique_ptr<Component> CreateComponent(const QString &className, const Component &parent)
{
    if (dynamic_cast<const Report *>(&parent)) {
        if (className == u"TfrxDataPage")
            return std::make_unique<DataPage>();
        if (className == u"TfrxReportPage")
            return std::make_unique<ReportPage>();
        return nullptr;
    }
    if (dynamic_cast<const ReportPage *>(&parent)) {
        // Band names are tried first. A name that KindOf knows becomes a Band, even though
        // CreateView would have made a ForeignView of any Tfrx name.
        if (const auto kind = Band::KindOf(className))
            return std::make_unique<Band>(className, *kind);
        return CreateView(className);
    }
    // Under a band only objects are made. A band name arriving here goes to CreateView and, since
    // it starts with Tfrx, becomes a ForeignView.
    if (dynamic_cast<const Band *>(&parent))
        return CreateView(className);
    return nullptr;
}

} // namespace report
