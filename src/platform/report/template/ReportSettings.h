#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace report {

// One entry of the report's dataset list: the host's component name and the
// alias that expressions use, as "frxDBDataset1" and "K".
struct DatasetEntry
{
    QString DataSet;
    QString DataSetName;

    friend bool operator==(const DatasetEntry &, const DatasetEntry &) = default;
};

// The report-wide settings of a template, with the values of a new report.
struct ReportSettings
{
    // PreviewOptions.Buttons bits of the preview window's buttons.
    enum PreviewButton {
        pbPrint = 1 << 0, pbLoad = 1 << 1, pbSave = 1 << 2, pbExport = 1 << 3,
        pbZoom = 1 << 4, pbFind = 1 << 5, pbOutline = 1 << 6, pbPageSetup = 1 << 7,
        pbTools = 1 << 8, pbEdit = 1 << 9, pbNavigator = 1 << 10, pbExportQuick = 1 << 11,
        pbCopy = 1 << 15, pbSelection = 1 << 17
    };
    static constexpr int kAllPreviewButtons = pbPrint | pbLoad | pbSave | pbExport | pbZoom | pbFind |
        pbOutline | pbPageSetup | pbTools | pbEdit | pbNavigator | pbExportQuick | pbCopy | pbSelection;

    QString Version;
    QString ParentReport; // file of the parent of an inherited report
    bool DotMatrixReport = false;
    QString IniFile = QStringLiteral("\\Software\\Fast Reports");
    int PreviewButtons = kAllPreviewButtons; // "PreviewOptions.Buttons"
    double PreviewZoom = 1;                  // "PreviewOptions.Zoom"
    QString PrintPrinter = QStringLiteral("Default"); // "PrintOptions.Printer"
    int PrintOnSheet = 0;                    // "PrintOptions.PrintOnSheet"
    double CreateDate = 0;                   // "ReportOptions.CreateDate", a Delphi TDateTime
    double LastChange = 0;                   // "ReportOptions.LastChange", a Delphi TDateTime
    QString Description;                     // "ReportOptions.Description.Text"
    bool PrintIfEmpty = true;                // "EngineOptions.PrintIfEmpty"
    bool DoublePass = false;                 // "EngineOptions.DoublePass"
    QString ScriptLanguage = QStringLiteral("PascalScript");
    QString ScriptText = QStringLiteral("begin\r\n\r\nend."); // kept and written back, never run
    std::vector<DatasetEntry> Datasets;

    // How the file looked around the root element: everything before it (the
    // XML declaration), everything after it, and its line break.
    QByteArray Prolog = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n");
    QByteArray Epilog = QByteArrayLiteral("\n");
    QByteArray LineBreak = QByteArrayLiteral("\n");
};

} // namespace report
