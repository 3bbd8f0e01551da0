#pragma once

#include "platform/report/template/ReportEnums.h"
#include "platform/report/template/ReportFont.h"
#include "platform/report/ui/ReportDesignerHook.h"

#include <QObject>
#include <QString>

// The report designer component. While one exists, TfrxReport::DesignReport
// opens the designer window on the report; its settings shape that window
// and the reports and objects it creates.
class TfrxDesigner : public QObject, public ReportDesignerHook
{
    Q_OBJECT

public:
    explicit TfrxDesigner(QObject *parent = nullptr);
    ~TfrxDesigner() override;

    // Closing with unsaved changes asks whether to save them.
    bool CloseQuery = true;
    QString DefaultScriptLanguage = QStringLiteral("PascalScript");
    // For a new report and the objects placed in it.
    report::ReportFont DefaultFont{QStringLiteral("Arial"), -13, report::clWindowText, 0, 1};
    double DefaultLeftMargin = 10; // millimetres, as the three below
    double DefaultRightMargin = 10;
    double DefaultTopMargin = 10;
    double DefaultBottomMargin = 10;
    int DefaultPaperSize = 9; // the Windows paper code: A4
    report::PageOrientation DefaultOrientation = report::PageOrientation::Portrait;
    // The extension that Save As offers.
    QString TemplatesExt = QStringLiteral("fr3");
    // Designer commands withheld from the user, as a set of flags: none.
    int Restrictions = 0;
    // The designer's own texts read right to left.
    bool RTLLanguage = false;
    // New memos take the font of their band instead of DefaultFont.
    bool MemoParentFont = false;

    void DesignModal(TfrxReport &report) override;
};
