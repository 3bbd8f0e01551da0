/*
 * Turns a component's stored class name into the kind a person reads in the designer's panels,
 * using a fixed table of the class names the engine knows. Known names come back translated under
 * the context "ObjectKindName"; any other class name comes back as it is stored, untranslated.
 */
#include "platform/report/designer/ObjectKindName.h"

#include "platform/report/template/Component.h"

#include <QCoreApplication>
#include <QHash>

QString ObjectKindName(const report::Component &component)
{
    // Built once, on the first call. The values stay untranslated source texts, so translation
    // happens on each call and follows the language loaded at that time.
    static const QHash<QString, const char *> names{
        {QStringLiteral("TfrxReportPage"), "Page"},
        {QStringLiteral("TfrxDataPage"), "Data page"},
        {QStringLiteral("TfrxMemoView"), "Text"},
        {QStringLiteral("TfrxSysMemoView"), "System text"},
        {QStringLiteral("TfrxBarCodeView"), "Barcode"},
        {QStringLiteral("TfrxGradientView"), "Gradient"},
        {QStringLiteral("TfrxPictureView"), "Picture"},
        {QStringLiteral("TfrxLineView"), "Line"},
        {QStringLiteral("TfrxShapeView"), "Shape"},
        {QStringLiteral("TfrxReportTitle"), "Report title band"},
        {QStringLiteral("TfrxReportSummary"), "Summary band"},
        {QStringLiteral("TfrxPageHeader"), "Page header band"},
        {QStringLiteral("TfrxPageFooter"), "Page footer band"},
        {QStringLiteral("TfrxHeader"), "Header band"},
        {QStringLiteral("TfrxFooter"), "Footer band"},
        {QStringLiteral("TfrxMasterData"), "Master data band"},
        {QStringLiteral("TfrxDetailData"), "Detail data band"},
        {QStringLiteral("TfrxSubdetailData"), "Subdetail data band"},
        {QStringLiteral("TfrxGroupHeader"), "Group header band"},
        {QStringLiteral("TfrxGroupFooter"), "Group footer band"},
        {QStringLiteral("TfrxChild"), "Child band"},
        {QStringLiteral("TfrxColumnHeader"), "Column header band"},
        {QStringLiteral("TfrxColumnFooter"), "Column footer band"},
        {QStringLiteral("TfrxOverlay"), "Overlay band"},
    };
    // The lookup misses for an empty or unknown ClassName, and the name itself then serves as the
    // kind.
    const auto found = names.constFind(component.ClassName);
    return found == names.constEnd() ? component.ClassName
                                     : QCoreApplication::translate("ObjectKindName", *found);
}
