/*
 * Ties the report model to loading, saving, preparation and the preview. ShowReport only restarts
 * a single-shot timer, so a burst of calls yields one RunPreparation; PrepareReport then runs the
 * preparer over the registered datasets, replaces or extends the shared page list, hands it to the
 * preview and emits Prepared. preparing_ turns away calls made while a preparation runs, and
 * WaitForPreparation spins event loops until none is pending.
 */
#include "platform/report/ui/TfrxReport.h"

#include "platform/core/MessageSink.h"
#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/TemplateFile.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/ui/ReportDesignerHook.h"
#include "platform/report/ui/TfrxPreview.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <algorithm>
#include <exception>

TfrxReport::TfrxReport(QObject *parent)
    : QObject(parent), model_(std::make_unique<report::Report>()), pages_(std::make_shared<const Pages>())
{
    timer_.setSingleShot(true);
    timer_.setInterval(kPrepareDelayMs);
    connect(&timer_, &QTimer::timeout, this, &TfrxReport::RunPreparation);
}

TfrxReport::~TfrxReport() = default;

bool TfrxReport::LoadFromFile(const QString &fileName, bool exceptionIfNotFound)
{
    // Saved around the load and put back, so the loaded template cannot change the IniFile set on
    // this component.
    const QString iniFile = model_->IniFile;
    QStringList errors;
    const bool existed = report::LoadFromFile(*model_, fileName, exceptionIfNotFound, errors);
    model_->IniFile = iniFile;
    // A fresh template may warn once again about expressions it cannot evaluate.
    warnedSinceLoad_ = false;
    ShowErrors(errors);
    return existed;
}

void TfrxReport::LoadFromTemplateBytes(const QByteArray &bytes)
{
    const QString iniFile = model_->IniFile;
    const QStringList errors = report::TemplateReader::Read(bytes, *model_);
    model_->IniFile = iniFile;
    warnedSinceLoad_ = false;
    ShowErrors(errors);
}

bool TfrxReport::Save()
{
    return SaveToFile(fileName_);
}

bool TfrxReport::SaveToFile(const QString &fileName)
{
    const QString error = report::SaveToFile(*model_, fileName);
    if (!error.isEmpty())
        platform::ShowMessageText(error);
    return error.isEmpty();
}

void TfrxReport::ShowErrors(const QStringList &errors)
{
    if (!errors.isEmpty())
        platform::ShowMessageText(errors.join(u'\n'));
}

void TfrxReport::SetPreview(TfrxPreview *preview)
{
    preview_ = preview;
}

void TfrxReport::AddDataSet(TfrxDataSet *dataset)
{
    // Null and an already added dataset are ignored.
    if (dataset && std::find(datasets_.begin(), datasets_.end(), dataset) == datasets_.end())
        datasets_.push_back(dataset);
}

void TfrxReport::ShowReport(bool clearLastReport)
{
    if (preparing_)
        return;
    // While a preparation is pending a request to clear sticks: false then true, or true then
    // false, both clear; with none pending the new value counts. Restarting the timer delays
    // preparation until calls have been quiet for kPrepareDelayMs.
    clearPending_ = timer_.isActive() ? clearPending_ || clearLastReport : clearLastReport;
    timer_.start();
}

void TfrxReport::RunPreparation()
{
    PrepareReport(clearPending_);
}

bool TfrxReport::PrepareReport(bool clearLastReport)
{
    if (preparing_)
        return false;
    preparing_ = true;
    // Stopped so that a pending ShowReport does not prepare a second time after a direct call.
    timer_.stop();
    report::render::PreparedReport prepared;
    try {
        prepared = report::render::ReportPreparer(*model_, datasets_).Prepare();
    } catch (const std::exception &error) {
        platform::ShowMessageText(QString::fromUtf8(error.what()));
    }
    // A new list instead of an edit of the old one, whose const shared pointer the preview may
    // still hold.
    auto pages = std::make_shared<Pages>(clearLastReport ? Pages() : *pages_);
    std::move(prepared.pages.begin(), prepared.pages.end(), std::back_inserter(*pages));
    pages_ = pages;
    if (preview_)
        preview_->ShowPages(pages_, model_->PreviewZoom);
    if (!prepared.unresolved.isEmpty() && !warnedSinceLoad_) {
        warnedSinceLoad_ = true;
        platform::ShowMessageText(tr("The report could not evaluate these expressions and shows them as written:")
                                  + u'\n' + prepared.unresolved.join(u'\n'));
    }
    preparing_ = false;
    emit Prepared();
    return !pages_->empty();
}

bool TfrxReport::WaitForPreparation(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (timer_.isActive() || preparing_) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        connect(this, &TfrxReport::Prepared, &loop, &QEventLoop::quit);
        // A remaining time of 0, or the -1 of a deadline that never expires, becomes 1 ms, so such
        // a wait polls.
        QTimer::singleShot(std::max<qint64>(1, deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

const TfrxReport::Pages &TfrxReport::PreparedPages() const
{
    return *pages_;
}

QImage TfrxReport::PageImage(int index, double zoom) const
{
    const Pages &pages = PreparedPages();
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return {};
    return report::render::PagePainter::ToImage(pages[static_cast<size_t>(index)], zoom);
}

void TfrxReport::DesignReport(bool modal, bool mdiChild)
{
    // The designer is always a modal window of its own: nothing here is an
    // MDI frame, and a modeless designer would let scans run under it.
    Q_UNUSED(modal);
    Q_UNUSED(mdiChild);
    if (ReportDesignerHook *designer = ReportDesignerHook::Current())
        designer->DesignModal(*this);
}
