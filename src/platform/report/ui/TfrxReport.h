#pragma once

#include "platform/report/render/PreparedPage.h"
#include "platform/report/template/Report.h"
#include "platform/report/ui/TfrxPreview.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class TfrxDataSet;

// The report component: it holds a template (the report model with its
// settings: script, IniFile, preview and print options, version), the
// datasets that expressions and data bands may use, and the preview it shows
// in. ShowReport prepares on its own one-shot timer on the GUI thread, after
// the calling handler has returned, and shows the pages in the preview; the
// prepared pages stay readable until the next preparation. Errors and
// warnings reach the user through platform::ShowMessageText.
class TfrxReport : public QObject
{
    Q_OBJECT

public:
    using Pages = std::vector<report::render::PreparedPage>;

    // The delay between ShowReport and the preparation.
    static constexpr int kPrepareDelayMs = 50;

    explicit TfrxReport(QObject *parent = nullptr);
    ~TfrxReport() override;

    // The template and its report-wide settings.
    report::Report &Template() { return *model_; }
    const report::Report &Template() const { return *model_; }

    // The file that LoadFromFile reads by default and Save writes.
    QString FileName() const { return fileName_; }
    void SetFileName(const QString &fileName) { fileName_ = fileName; }

    // Empties the report and reads the template file. Errors (a damaged
    // file, and a missing one when exceptionIfNotFound) are shown in one
    // message; the report then holds what could be read. The preview link,
    // IniFile and the datasets survive the load. Returns whether the file
    // existed.
    bool LoadFromFile(const QString &fileName, bool exceptionIfNotFound = false);
    // The same for a template held in memory, as the built-in one.
    void LoadFromTemplateBytes(const QByteArray &bytes);
    // Writes the whole template to FileName; an error is shown. Returns
    // whether it was written.
    bool Save();
    bool SaveToFile(const QString &fileName);

    TfrxPreview *Preview() const { return preview_; }
    void SetPreview(TfrxPreview *preview);

    // A dataset that templates reach under its UserName (as "K"). The report
    // does not own it; a dataset registered twice is kept once.
    void AddDataSet(TfrxDataSet *dataset);
    const std::vector<TfrxDataSet *> &DataSets() const { return datasets_; }

    // Asks for a new preparation kPrepareDelayMs after the calling handler
    // has returned; clearLastReport drops the pages prepared before, else the
    // new pages follow them. A call while a preparation runs is ignored.
    void ShowReport(bool clearLastReport = true);
    // Prepares at once; returns whether pages were produced.
    bool PrepareReport(bool clearLastReport = true);
    bool IsPreparing() const { return preparing_; }
    bool IsPreparationPending() const { return timer_.isActive(); }

    // Waits (running the event loop) until no preparation is pending or
    // running; returns false when timeoutMs passed first.
    bool WaitForPreparation(int timeoutMs);

    const Pages &PreparedPages() const;
    // A prepared page drawn as the preview draws it; null for no such page.
    QImage PageImage(int index, double zoom = 1.0) const;

    // Opens the report designer on this report, modally, and returns when it
    // has closed; with no designer component present it returns at once and
    // does nothing. The designer edits this report's template in place.
    void DesignReport(bool modal = true, bool mdiChild = false);

signals:
    // A preparation has finished and its pages are in PreparedPages.
    void Prepared();

private:
    void RunPreparation();
    void ShowErrors(const QStringList &errors);

    std::unique_ptr<report::Report> model_;
    QString fileName_;
    QPointer<TfrxPreview> preview_;
    std::vector<TfrxDataSet *> datasets_;
    std::shared_ptr<const Pages> pages_;
    QTimer timer_;
    bool clearPending_ = true;
    bool preparing_ = false;
    // Expressions that could not be evaluated are reported once per loaded
    // template, not on every preparation.
    bool warnedSinceLoad_ = false;
};
