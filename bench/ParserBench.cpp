// How the readers of files and formats grow with their input: each runs over
// inputs of 1 to 8 MiB and Google Benchmark fits the growth, which must be
// linear ("N"). Each hostile shape is measured beside a plain input of the
// same size, its floor.

#include "platform/report/render/DisplayFormat.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/settings/IniFileReader.h"
#include "platform/settings/StoredTextCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// With the multiplier of 2 in SIZES, the inputs are 1, 2, 4 and 8 MiB.
constexpr int kSmallest = 1 << 20;
constexpr int kLargest = 8 << 20;

// The piece repeated to fill n bytes.
QByteArray Filled(const QByteArray &piece, qsizetype n)
{
    // This makes n / piece.size() copies, rounded down, so the result can fall short of n. For
    // example, the 24-byte settings piece at 1 MiB gives 43690 copies, which is 1048560 bytes, 16
    // short.
    return piece.repeated(n / piece.size());
}

// A report whose one memo holds text as its raw attribute bytes.
QByteArray ReportWithMemoText(const QByteArray &text)
{
    // The text goes into the attribute unescaped, so pieces such as a bare "&" reach the reader
    // exactly as written.
    return "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMemoView Name=\"M\" Text=\"" + text
        + "\"/></TfrxReportPage></TfrxReport>";
}

void ReadTemplate(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        // A fresh model is made each iteration, so every read fills an empty report.
        report::Report report;
        benchmark::DoNotOptimize(report::TemplateReader::Read(bytes, report));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    // N counts the whole document, wrapper included, and this is the quantity the complexity fit
    // uses.
    state.SetComplexityN(bytes.size());
}

void BM_TemplateAttributePlain(benchmark::State &state)
{
    // Plain letters: the floor for the two attribute shapes below.
    ReadTemplate(state, ReportWithMemoText(Filled("x", state.range(0))));
}

void BM_TemplateAttributeOfAmpersands(benchmark::State &state)
{
    ReadTemplate(state, ReportWithMemoText(Filled("&", state.range(0))));
}

void BM_TemplateAttributeOfEntities(benchmark::State &state)
{
    // The 21-byte piece mixes a predefined XML entity, a numeric character reference, a name that
    // XML does not predefine, and an ampersand followed by a space. At 1 MiB that is 49932 copies.
    ReadTemplate(state, ReportWithMemoText(Filled("&amp;&#1589;&same;& ;", state.range(0))));
}

void BM_TemplateManyObjects(benchmark::State &state)
{
    // Every copy carries the same Name, so the reader meets the name "Memo" once per object.
    const QByteArray object = "<TfrxMemoView Name=\"Memo\" Left=\"1\" Top=\"2\" Width=\"3\" Text=\"[K.&#34;a&#34;]\"/>";
    const QByteArray objects = Filled(object, state.range(0));
    ReadTemplate(state, "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMasterData Name=\"B\">" + objects
                            + "</TfrxMasterData></TfrxReportPage></TfrxReport>");
}

// Elements that the model keeps as read, between the objects it types.
void BM_TemplateKeptElementsBetweenObjects(benchmark::State &state)
{
    // Each pair puts an unknown element before a memo, so the kept elements and the typed objects
    // alternate through the band.
    const QByteArray pair = "<TfrxUnknownView Name=\"U\" Left=\"1\"/><TfrxMemoView Name=\"M\" Left=\"1\"/>";
    ReadTemplate(state, "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMasterData Name=\"B\">"
                            + Filled(pair, state.range(0)) + "</TfrxMasterData></TfrxReportPage></TfrxReport>");
}

// An inherited report that names every object of its parent, in the
// opposite order.
void BM_TemplateInheritedObjects(benchmark::State &state)
{
    // There is one object per 64 bytes of range, for example 16384 objects at 1 MiB. The child
    // names them from M16383 down to M0.
    const qsizetype objects = state.range(0) / 64;
    QByteArray parent = "<TfrxReport Name=\"R\"><TfrxReportPage Name=\"P\">";
    QByteArray child = "<inherited ParentReport=\"parent.fr3\" Name=\"R\"><inherited Name=\"P\">";
    for (qsizetype i = 0; i < objects; ++i) {
        parent += "<TfrxMemoView Name=\"M" + QByteArray::number(i) + "\" Text=\"parent\"/>";
        child += "<inherited Name=\"M" + QByteArray::number(objects - 1 - i) + "\" Text=\"child\"/>";
    }
    parent += "</TfrxReportPage></TfrxReport>";
    child += "</inherited></inherited>";
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("parent.fr3")));
    // On a failed write, the function returns before the loop, so no iteration runs on a missing
    // parent.
    if (!file.open(QIODevice::WriteOnly) || file.write(parent) != parent.size()) {
        state.SkipWithError("cannot write the parent report");
        return;
    }
    // Closing flushes the parent to disk before the reader looks for it by the folder path.
    file.close();
    for (auto _ : state) {
        report::Report report;
        benchmark::DoNotOptimize(report::TemplateReader::Read(child, report, folder.path()));
    }
    state.SetBytesProcessed(state.iterations() * (parent.size() + child.size()));
    // N is the size of both documents, not the range, because the parent grows with the child.
    state.SetComplexityN(parent.size() + child.size());
}

void ParseSettings(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::IniFileReader::Parse(platform::IniFileReader::Decode(bytes)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetComplexityN(bytes.size());
}

void BM_SettingsLines(benchmark::State &state)
{
    ParseSettings(state, Filled("[Section]\r\nKey=\"value\"\r\n", state.range(0)));
}

void BM_SettingsOneLongLine(benchmark::State &state)
{
    // Everything after the header is one line, with no break, of '=', '[', space and ';'
    // characters repeated.
    ParseSettings(state, "[Main]\r\n" + Filled("=[ ;", state.range(0)));
}

void BM_SettingsLineBreaksOnly(benchmark::State &state)
{
    // A mix of lone CR, CR LF and lone LF, with no content on any line. At 1 MiB that is 262144
    // copies.
    ParseSettings(state, Filled("\r\r\n\n", state.range(0)));
}

void BM_SettingsValueOfEscapes(benchmark::State &state)
{
    // The 5-character piece is two backslashes, n, a backslash, and t. At 1 MiB that makes 209715
    // copies, wrapped in double quotes.
    const QString value = u'"' + QString::fromLatin1(Filled("\\\\n\\t", state.range(0))) + u'"';
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::StoredTextCodec::Decode(value, 2));
    // N here is the quoted value's length in characters. No byte count is reported.
    state.SetComplexityN(value.size());
}

void FormatNumber(benchmark::State &state, const QByteArray &format)
{
    const QString text = QString::fromLatin1(format);
    // A fixed number and the English locale keep the output the same on every machine.
    const QLocale locale(QLocale::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(report::render::DisplayFormat::FormatNumber(text, 1234567.5, locale));
    state.SetComplexityN(text.size());
}

void BM_NumberFormatPlainText(benchmark::State &state)
{
    FormatNumber(state, Filled("x", state.range(0)));
}

void BM_NumberFormatConversions(benchmark::State &state)
{
    FormatNumber(state, Filled("%2.0n ", state.range(0)));
}

void BM_NumberFormatUnfinishedConversions(benchmark::State &state)
{
    // Each 5-byte copy stops after the dot, before any letter, and the next copy's percent sign
    // follows.
    FormatNumber(state, Filled("%-12.", state.range(0)));
}

void FormatDateTime(benchmark::State &state, const QByteArray &format)
{
    const QString text = QString::fromLatin1(format);
    // A fixed moment keeps every run's output the same, whatever the clock reads.
    const QDateTime when(QDate(2024, 3, 1), QTime(13, 45, 30));
    for (auto _ : state)
        benchmark::DoNotOptimize(report::render::DisplayFormat::FormatDateTime(text, when));
    state.SetComplexityN(text.size());
}

void BM_DateFormatPictures(benchmark::State &state)
{
    // A 17-byte piece of day, month, year, hour and minute pictures.
    FormatDateTime(state, Filled("dd.mm.yyyy hh:nn ", state.range(0)));
}

void BM_DateFormatQuotes(benchmark::State &state)
{
    // Alternating double and single quotes, 2 bytes a copy.
    FormatDateTime(state, Filled("\"'", state.range(0)));
}

void BM_DateFormatOneLongRun(benchmark::State &state)
{
    // A single run of 'm' across the whole input.
    FormatDateTime(state, Filled("m", state.range(0)));
}

#define SIZES(name) \
    BENCHMARK(name)->RangeMultiplier(2)->Range(kSmallest, kLargest)->Unit(benchmark::kMillisecond)->Complexity()

SIZES(BM_TemplateAttributePlain);
SIZES(BM_TemplateAttributeOfAmpersands);
SIZES(BM_TemplateAttributeOfEntities);
SIZES(BM_TemplateManyObjects);
SIZES(BM_TemplateKeptElementsBetweenObjects);
SIZES(BM_TemplateInheritedObjects);
SIZES(BM_SettingsLines);
SIZES(BM_SettingsOneLongLine);
SIZES(BM_SettingsLineBreaksOnly);
SIZES(BM_SettingsValueOfEscapes);
SIZES(BM_NumberFormatPlainText);
SIZES(BM_NumberFormatConversions);
SIZES(BM_NumberFormatUnfinishedConversions);
SIZES(BM_DateFormatPictures);
SIZES(BM_DateFormatQuotes);
SIZES(BM_DateFormatOneLongRun);

} // namespace

int main(int argc, char **argv)
{
    // The application object exists for the whole run, before any benchmark starts.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
