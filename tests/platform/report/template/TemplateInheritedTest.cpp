/*
 * Tests reading a template whose root "inherited" element names a parent file. TemplateReader
 * loads the parent first and then lays the child's values and new objects over it, giving one
 * merged Report. TemplateWriter then writes only what the child itself stores, until a value is
 * changed. A chain of parents that loops back ends with a depth error.
 */
#include "platform/report/template/MemoView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace report;

// TEMPLATE_TEST_FIXTURES must be a string literal, because it is joined to "/" at compile time.
QString Fixture(const char *name)
{
    return QStringLiteral(TEMPLATE_TEST_FIXTURES "/") + QLatin1StringView(name);
}

TEST(TemplateInherited, LoadsOverItsParentFromTheSameFolder)
{
    Report report;
    // The stored ParentReport is an absolute path to another folder, yet the read succeeds, so the
    // parent is looked up beside the child.
    const QStringList errors = TemplateReader::ReadFile(Fixture("Child.fr3"), report);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // ParentReport keeps the text as the file stores it, whatever folder the parent was found in.
    EXPECT_EQ(report.ParentReport, u"C:\\Relatorios\\Base.fr3");
    EXPECT_EQ(report.Version, u"6.7.4") << "taken from the parent";
    EXPECT_EQ(report.LastChange, 44084.9) << "the child's own";
    EXPECT_EQ(report.Datasets, (std::vector<DatasetEntry>{{QStringLiteral("frxSales"), QStringLiteral("frxSales")}}));

    const auto *title = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("memTitle")));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text, u"Sales");
    EXPECT_EQ(title->Font.PixelHeight(), 21);
    EXPECT_TRUE(title->Font.Has(ReportFont::Bold));

    ASSERT_EQ(report.Pages().size(), 1u);
    QStringList bands;
    for (const Band *band : report.Pages().front()->Bands())
        bands << band->Name;
    // The page holds one band list built from both files. GroupHeader1 follows MasterData1 here,
    // so the list is not sorted into print order.
    EXPECT_EQ(bands, (QStringList{"ReportTitle1", "MasterData1", "GroupHeader1", "PageFooter1"}));

    const auto *data = dynamic_cast<Band *>(report.FindComponent(QStringLiteral("MasterData1")));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Top, 150.5);
    EXPECT_EQ(data->Height, 18.89765);
    EXPECT_EQ(data->DataSetName, u"frxSales");
    // The merged band holds exactly one object.
    ASSERT_EQ(data->ChildCount(), 1u);
    EXPECT_EQ(data->ChildAt(0)->Name, u"memTotal");
}

TEST(TemplateInherited, WritesBackOnlyWhatTheChildSays)
{
    QFile file(Fixture("Child.fr3"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are kept so the written text can be compared with the file byte for byte.
    const QByteArray child = file.readAll();
    Report report;
    ASSERT_TRUE(TemplateReader::ReadFile(Fixture("Child.fr3"), report).isEmpty());
    // An unchanged merged model writes back exactly the child file, so no value taken from the
    // parent is copied into it.
    EXPECT_EQ(TemplateWriter::Write(report).toStdString(), child.toStdString());

    auto *page = dynamic_cast<MemoView *>(report.FindComponent(QStringLiteral("memPage")));
    ASSERT_NE(page, nullptr);
    // After a property of an object that came from the parent is changed, the writer emits an
    // inherited element with just the name and the changed property.
    page->Text = QStringLiteral("[Page#] of [TotalPages#]");
    EXPECT_TRUE(TemplateWriter::Write(report).contains(
        "<inherited Name=\"memPage\" Text=\"[Page#] of [TotalPages#]\"/>"));
}

// Each "inherited" element takes the first object of its name that no
// earlier one took; the parent's objects that none names follow in order.
TEST(TemplateInherited, ObjectsMatchByNameInFileOrder)
{
    // The parent is written into a fresh temporary folder, and that folder is passed to Read so
    // that "parent.fr3" resolves there.
    QTemporaryDir folder;
    QFile parent(folder.filePath(QStringLiteral("parent.fr3")));
    ASSERT_TRUE(parent.open(QIODevice::WriteOnly));
    parent.write("<TfrxReport Name=\"R\"><TfrxReportPage Name=\"P\"><TfrxMemoView Name=\"A\" Text=\"a1\"/>"
                 "<TfrxMemoView Name=\"B\" Text=\"b\"/><TfrxMemoView Name=\"A\" Text=\"a2\"/>"
                 "<TfrxMemoView Name=\"C\" Text=\"c\"/></TfrxReportPage></TfrxReport>");
    parent.close();
    // Trace: B takes the parent's B. The first A takes a1 and gets "first", and the second A takes
    // a2 and gets "second". X matches nothing and gives no object. D is new and follows, and C,
    // named by none, comes last.
    const QByteArray child = "<inherited ParentReport=\"parent.fr3\" Name=\"R\"><inherited Name=\"P\">"
                             "<inherited Name=\"B\"/><inherited Name=\"A\" Text=\"first\"/>"
                             "<inherited Name=\"X\"/><inherited Name=\"A\" Text=\"second\"/>"
                             "<TfrxMemoView Name=\"D\" Text=\"d\"/></inherited></inherited>";
    Report report;
    // Read on bytes has no path of its own, so the third argument gives the folder for
    // ParentReport. The unmatched X does not count as an error.
    EXPECT_TRUE(TemplateReader::Read(child, report, folder.path()).isEmpty());
    ASSERT_EQ(report.Pages().size(), 1u);
    QStringList objects;
    for (const View *view : report.Pages().front()->Views())
        objects << view->Name + u'=' + dynamic_cast<const MemoView &>(*view).Text;
    EXPECT_EQ(objects, (QStringList{"B=b", "A=first", "A=second", "D=d", "C=c"}));
}

TEST(TemplateInherited, AReportThatIsItsOwnParentEndsWithAnError)
{
    Report report;
    // Reading stops with an error about the depth of the parent chain rather than going on without
    // end.
    const QStringList errors = TemplateReader::ReadFile(Fixture("Loop.fr3"), report);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join(u' ').contains(QStringLiteral("too many levels")));
}

} // namespace
