#include "FakeDataSet.h"
#include "PngOutput.h"

#include "platform/report/render/PagePainter.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/render/ReportPreparer.h"
#include "platform/report/template/Band.h"
#include "platform/report/template/TemplateReader.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using report::render::PagePainter;
using report::render::PreparedReport;
using report::render::ReportPreparer;

namespace {

// Every dataset name a template mentions, each answering every field with
// two records.
std::vector<std::unique_ptr<FakeDataSet>> DatasetsFor(const report::Report &model)
{
    QStringList names;
    for (const auto &entry : model.Datasets)
        names << entry.DataSetName;
    for (const report::ReportPage *page : model.Pages()) {
        for (const report::Band *band : page->Bands())
            names << band->DataSetName;
        for (const report::View *view : page->Views())
            names << view->DataSetName;
    }
    names.removeAll(QString());
    names.removeDuplicates();
    std::vector<std::unique_ptr<FakeDataSet>> datasets;
    for (const QString &name : names) {
        datasets.push_back(std::make_unique<FakeDataSet>(name, std::vector<QVariantMap>(2)));
        datasets.back()->AnswerEveryField();
    }
    return datasets;
}

} // namespace

// Each real template that the reader takes prepares pages over small
// datasets, and each page draws; pictures of them go to the temporary
// folder for a person to look at.
TEST(SampleTemplates, EveryReadableTemplatePreparesAndDraws)
{
    report::render::InstallFontSubstitutions();
    const QFileInfoList files = QDir(testsupport::TemplateFixturesDir()).entryInfoList({"*.fr3"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    int prepared = 0;
    for (const QFileInfo &file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        report::Report model;
        if (!report::TemplateReader::ReadFile(file.filePath(), model).isEmpty())
            continue;
        const auto owned = DatasetsFor(model);
        std::vector<TfrxDataSet *> datasets;
        for (const auto &dataset : owned)
            datasets.push_back(dataset.get());
        const PreparedReport result = ReportPreparer(model, datasets).Prepare();
        ASSERT_FALSE(result.pages.empty());
        for (size_t i = 0; i < result.pages.size(); ++i) {
            const QImage image = PagePainter::ToImage(result.pages[i]);
            EXPECT_FALSE(image.isNull());
            SavePng(image, QStringLiteral("sample-%1-%2").arg(file.completeBaseName()).arg(i + 1));
        }
        ++prepared;
    }
    // The two inherited reports lack their parents; the others all load.
    EXPECT_EQ(prepared, files.size() - 2);
}
