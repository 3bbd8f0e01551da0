#include "platform/core/TfrxDataSet.h"
#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace {

// One record in which every field a template asks for has a value: a
// number, so that formats and barcodes have something to work on.
class AnyFieldDataSet : public TfrxDataSet
{
public:
    QString UserName() const override { return QStringLiteral("K"); }
    void First() override { eof_ = false; }
    void Next() override { eof_ = true; }
    bool Eof() const override { return eof_; }
    QStringList FieldNames() const override { return {}; }
    QString DisplayLabel(const QString &fieldName) const override { return fieldName; }
    bool HasField(const QString &) const override { return true; }
    QVariant Value(const QString &) const override { return eof_ ? QVariant() : QVariant(12500.0); }
    QString DisplayText(const QString &fieldName) const override { return Value(fieldName).toString(); }

private:
    bool eof_ = false;
};

} // namespace

// The application lives until the process ends: destroyed among the exit
// handlers it would reach Qt's thread storage after that is gone.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QGuiApplication *application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
    report::render::InstallFontSubstitutions();
    return 0;
}

// Reads the input as a template, prepares it over a one-record dataset "K"
// and draws every page, as the display does after a scan.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    report::Report model;
    report::TemplateReader::Read(bytes, model);
    AnyFieldDataSet dataset;
    const report::render::PreparedReport prepared = report::render::ReportPreparer(model, {&dataset}).Prepare();
    for (const report::render::PreparedPage &page : prepared.pages)
        report::render::PagePainter::ToImage(page, 0.25);
    return 0;
}
