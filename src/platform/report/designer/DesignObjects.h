#pragma once

#include "platform/report/template/Band.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/View.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class TfrxDesigner;

// New objects and bands as the designer places them: named after their kind
// with the first free number ("Memo4"), with the designer's default font.
// Boxes are in screen units, relative to the band.
class DesignObjects
{
public:
    // The kind's short name followed by the first number that no component
    // of the report has yet, nor is in taken (names given to components
    // about to join): "TfrxMemoView" gives "Memo1", "Memo2", ...
    static QString UniqueName(const report::Report &model, const QString &className,
                              const QStringList &taken = {});

    // An object of className (TfrxMemoView, TfrxBarCodeView, TfrxPictureView,
    // TfrxLineView, TfrxShapeView, TfrxGradientView) in box; null for a kind
    // the designer does not place.
    static std::unique_ptr<report::View> NewObject(const report::Report &model, const QString &className,
                                                   const QRectF &box, const TfrxDesigner &settings);
    // A band of className (TfrxReportTitle, TfrxPageHeader, ...) as wide as
    // width; a master data band is bound to the report's first dataset.
    static std::unique_ptr<report::Band> NewBand(const report::Report &model, const QString &className,
                                                 double width);
    // A memo that shows one field, as [K."f_f1"], bound to it by DataSet and
    // DataField.
    static std::unique_ptr<report::MemoView> NewFieldMemo(const report::Report &model, const QString &dataSetName,
                                                         const QString &fieldName, const QRectF &box,
                                                         const TfrxDesigner &settings);
};
