/*
 * Loads every template fixture and writes it once as a baseline. It then walks each component tree
 * and makes edits through InsertChild, TakeChild, MoveChild and SetProperty, undoing each one and
 * requiring TemplateWriter to give the baseline bytes again. Further tests pin down how properties
 * are named, which values are refused or held in range, and when and in what order a Report's
 * observers hear of edits. Recorder turns each notice into a line of text and can run a callback
 * the moment a notice arrives, so a test can look at the model as the observer sees it.
 */
#include "platform/report/template/Band.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportObserver.h"
#include "platform/report/template/TemplateFile.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace report;

namespace {

// Written is the writer's output for the model as loaded, not the file's own bytes, so every
// comparison is write against write.
struct Sample
{
    QString Name;
    std::unique_ptr<Report> Model;
    QByteArray Written;
};

std::vector<Sample> Samples()
{
    std::vector<Sample> samples;
    const QDir folder(testsupport::TemplateFixturesDir());
    for (const QString &name : folder.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name)) {
        auto model = std::make_unique<Report>();
        QStringList errors;
        // The load's error list is not looked at; every fixture takes part, however it loaded.
        LoadFromFile(*model, folder.filePath(name), false, errors);
        QByteArray written = TemplateWriter::Write(*model);
        samples.push_back({name, std::move(model), std::move(written)});
    }
    return samples;
}

// Where two writes part, as the line of each; empty when they are the same.
std::string Difference(const QByteArray &actual, const QByteArray &expected)
{
    // QList::value gives an empty line past the end, so a write one line longer than the other
    // differs at that extra line. The first differing line is reported, numbered from 1.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (qsizetype line = 0; line < std::max(a.size(), b.size()); ++line)
        if (a.value(line) != b.value(line))
            return "line " + std::to_string(line + 1) + ":\n  " + a.value(line).toStdString() + "\ninstead of\n  " +
                   b.value(line).toStdString();
    return {};
}

// Visits a component before its children, depth first. The visitors below put the tree back as it
// was before returning, so the child loop sees the same children.
void Walk(Component &component, const std::function<void(Component &)> &visit)
{
    visit(component);
    for (std::size_t index = 0; index < component.ChildCount(); ++index)
        Walk(*component.ChildAt(index), visit);
}

// Each call makes a new memo with the same name, which the tests look for in the written text.
std::unique_ptr<MemoView> NewMemo()
{
    auto memo = std::make_unique<MemoView>(QStringLiteral("TfrxMemoView"));
    memo->Name = QStringLiteral("InsertedMemo");
    memo->Text = QStringLiteral("inserted");
    return memo;
}

// A value of the property's kind other than text, or nothing for a kind
// that has no obvious other value.
QString OtherValue(const PropertyInfo &info, const QString &text)
{
    // Number adds 1.5, so "1.5" gives "3". Integer and Colour step up by one, but 2147483647
    // becomes 0 rather than go past the 32-bit range. A Choice moves to the first entry, or to the
    // second if it already is the first; a one-entry list yields empty. Bytes gets a value only
    // when it is empty.
    switch (info.Kind) {
    case PropertyKind::Text: return text + QStringLiteral("x");
    case PropertyKind::Number: return QString::number(text.toDouble() + 1.5);
    case PropertyKind::Integer:
    case PropertyKind::Colour: return QString::number(text.toLongLong() == 2147483647 ? 0 : text.toLongLong() + 1);
    case PropertyKind::Boolean: return text == u"True" ? QStringLiteral("False") : QStringLiteral("True");
    case PropertyKind::Choice: return info.Choices.value(info.Choices.indexOf(text) == 0 ? 1 : 0);
    case PropertyKind::Bytes: return text.isEmpty() ? QStringLiteral("0A") : QString();
    }
    return {};
}

TEST(ModelEditing, AnInsertTakenOutAgainWritesTheSameBytesAtEveryPlace)
{
    for (Sample &sample : Samples()) {
        SCOPED_TRACE(sample.Name.toStdString());
        Walk(*sample.Model, [&](Component &parent) {
            // The index runs up to ChildCount itself, so placing the memo after the last child is
            // tried too.
            for (std::size_t index = 0; index <= parent.ChildCount(); ++index) {
                InsertChild(parent, index, NewMemo());
                // An ASSERT here ends only the current lambda call, so a failure skips the rest of
                // this parent and the walk goes on.
                ASSERT_EQ(parent.ChildAt(index)->Name, u"InsertedMemo");
                ASSERT_EQ(parent.ChildAt(index)->Parent(), &parent);
                const QByteArray inserted = TemplateWriter::Write(*sample.Model);
                EXPECT_TRUE(inserted.contains("Name=\"InsertedMemo\"")) << parent.Name.toStdString();
                // The new element stands right before the child it was put in front of.
                if (index + 1 < parent.ChildCount()) {
                    const QByteArray next = "Name=\"" + parent.ChildAt(index + 1)->Name.toUtf8() + '"';
                    const qsizetype at = inserted.indexOf("Name=\"InsertedMemo\"");
                    const qsizetype between = inserted.indexOf('<', at);
                    // The next child's name must first appear, searching from the memo, at or
                    // after the next tag, so it is not found within the memo's own element.
                    EXPECT_EQ(inserted.indexOf(next, at), inserted.indexOf(next, between)) << parent.Name.toStdString();
                }
                // TakeChild hands the memo back to the caller and clears its parent; the write
                // must then match the baseline.
                const std::unique_ptr<Component> taken = TakeChild(parent, index);
                EXPECT_EQ(taken->Name, u"InsertedMemo");
                EXPECT_EQ(taken->Parent(), nullptr);
                EXPECT_EQ(Difference(TemplateWriter::Write(*sample.Model), sample.Written), "") << parent.Name.toStdString() << index;
            }
        });
    }
}

TEST(ModelEditing, EveryChildTakenOutAndPutBackWritesTheSameBytes)
{
    for (Sample &sample : Samples()) {
        SCOPED_TRACE(sample.Name.toStdString());
        Walk(*sample.Model, [&](Component &parent) {
            for (std::size_t index = 0; index < parent.ChildCount(); ++index) {
                const QString name = parent.ChildAt(index)->Name;
                // Taking a child out must change the write, and putting it back at the same index
                // must restore it byte for byte.
                std::unique_ptr<Component> child = TakeChild(parent, index);
                const QByteArray without = TemplateWriter::Write(*sample.Model);
                EXPECT_NE(without, sample.Written);
                InsertChild(parent, index, std::move(child));
                EXPECT_EQ(Difference(TemplateWriter::Write(*sample.Model), sample.Written), "") << name.toStdString();
            }
        });
    }
}

TEST(ModelEditing, MovesInDrawingOrderAndBackWriteTheSameBytes)
{
    for (Sample &sample : Samples()) {
        SCOPED_TRACE(sample.Name.toStdString());
        Walk(*sample.Model, [&](Component &parent) {
            const std::size_t count = parent.ChildCount();
            if (count < 2)
                return;
            // For a count of 5, this moves 0 to 4, 4 to 0, 2 to 0 and 0 to 2, each undone by the
            // reverse move.
            for (const auto &[from, to] : {std::pair<std::size_t, std::size_t>{0, count - 1}, {count - 1, 0},
                                           {count / 2, 0}, {0, count / 2}}) {
                if (from == to)
                    continue;
                const Component *moved = parent.ChildAt(from);
                MoveChild(parent, from, to);
                EXPECT_EQ(parent.ChildAt(to), moved);
                // The move must change the write, so the children's order is carried into the
                // file.
                EXPECT_NE(TemplateWriter::Write(*sample.Model), sample.Written) << from << "->" << to;
                MoveChild(parent, to, from);
                EXPECT_EQ(Difference(TemplateWriter::Write(*sample.Model), sample.Written), "") << from << "->" << to;
            }
        });
    }
}

TEST(ModelEditing, EveryPropertySetAndSetBackWritesTheSameBytes)
{
    for (Sample &sample : Samples()) {
        SCOPED_TRACE(sample.Name.toStdString());
        Walk(*sample.Model, [&](Component &component) {
            // Each listed property gets OtherValue, is read back as that text, must change the
            // write, and is then set back to the text it had.
            for (const PropertyInfo &info : PropertiesOf(component)) {
                const QString before = PropertyText(component, info.Name);
                const QString other = OtherValue(info, before);
                // Kinds with no other value, and values that come out the same, are skipped.
                if (other.isEmpty() || other == before)
                    continue;
                const std::string where = (component.Name + u'.' + info.Name).toStdString();
                ASSERT_TRUE(SetProperty(component, info.Name, other)) << where << " = " << other.toStdString();
                EXPECT_EQ(PropertyText(component, info.Name), other) << where;
                EXPECT_NE(TemplateWriter::Write(*sample.Model), sample.Written) << where;
                ASSERT_TRUE(SetProperty(component, info.Name, before)) << where;
                EXPECT_EQ(Difference(TemplateWriter::Write(*sample.Model), sample.Written), "") << where;
            }
        });
    }
}

TEST(ModelEditing, PropertiesAreReachedByTheirAttributeNames)
{
    Report model;
    // Memo.Text and Color are attribute names in the file, read here under Text and
    // Fill.BackColor. Font.Height, WordWrap and DisplayFormat.FormatStr are absent, so their texts
    // show a memo's values when none are given.
    ASSERT_TRUE(TemplateReader::Read(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport><TfrxReportPage Name="Page1"><TfrxMasterData Name="Data1" Height="20">
<TfrxMemoView Name="M" Left="1.5" Font.Name="Tahoma" HAlign="haCenter" Memo.Text="old" Color="255"/>
</TfrxMasterData></TfrxReportPage></TfrxReport>)", model).isEmpty());
    Component &memo = *model.FindComponent(QStringLiteral("M"));
    const struct
    {
        const char *name;
        const char *stored; // as PropertyText gives it
        PropertyKind kind;
    } cases[] = {
        {"Left", "1.5", PropertyKind::Number},
        {"Font.Name", "Tahoma", PropertyKind::Text},
        {"Font.Height", "-13", PropertyKind::Integer},
        {"HAlign", "haCenter", PropertyKind::Choice},
        {"WordWrap", "True", PropertyKind::Boolean},
        {"Text", "old", PropertyKind::Text},         // stored under its old name
        {"Fill.BackColor", "255", PropertyKind::Colour}, // likewise
        {"DisplayFormat.FormatStr", "", PropertyKind::Text},
    };
    const std::vector<PropertyInfo> properties = PropertiesOf(memo);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PropertyText(memo, QString::fromLatin1(c.name)), QString::fromUtf8(c.stored));
        const auto info = std::find_if(properties.begin(), properties.end(),
                                       [&](const PropertyInfo &p) { return p.Name == QLatin1StringView(c.name); });
        ASSERT_NE(info, properties.end());
        EXPECT_EQ(info->Kind, c.kind);
    }
    const auto halign = std::find_if(properties.begin(), properties.end(),
                                     [](const PropertyInfo &p) { return p.Name == u"HAlign"; });
    // HAlign's choices come in this order, which decides the value OtherValue picks.
    EXPECT_EQ(halign->Choices, (QStringList{"haLeft", "haRight", "haCenter", "haBlock"}));

    // The old attribute names are rewritten in place, not doubled.
    ASSERT_TRUE(SetProperty(memo, QStringLiteral("Text"), QStringLiteral("new")));
    ASSERT_TRUE(SetProperty(memo, QStringLiteral("Fill.BackColor"), QStringLiteral("0")));
    const QByteArray written = TemplateWriter::Write(model);
    EXPECT_TRUE(written.contains("Memo.Text=\"new\"")) << written.toStdString();
    EXPECT_TRUE(written.contains("Color=\"0\"")) << written.toStdString();
    // The leading space keeps Memo.Text= from matching.
    EXPECT_FALSE(written.contains(" Text=")) << written.toStdString();
    EXPECT_FALSE(written.contains("Fill.BackColor")) << written.toStdString();
}

TEST(ModelEditing, ValuesThatAreNoneOfThePropertyAreRefused)
{
    Report model;
    TemplateReader::Read(R"(<TfrxReport><TfrxReportPage Name="Page1"><TfrxMasterData Name="Data1">
<TfrxMemoView Name="M" Left="1.5" HAlign="haCenter" Picture="x"/></TfrxMasterData></TfrxReportPage></TfrxReport>)",
                         model);
    Component &memo = *model.FindComponent(QStringLiteral("M"));
    // Taken before the attempts, so no refused value may leave any trace in the write.
    const QByteArray before = TemplateWriter::Write(model);
    const struct
    {
        const char *name;
        const char *value;
    } cases[] = {
        {"Left", "wide"}, {"Left", ""},         {"Font.Height", "1.5"}, {"WordWrap", "maybe"},
        {"HAlign", "haMiddle"}, {"HAlign", "2"}, {"Picture", "y"},      {"NoSuchProperty", "1"},
        {"left", "2"},  // names are exact
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        EXPECT_FALSE(SetProperty(memo, QString::fromLatin1(c.name), QString::fromLatin1(c.value)));
    }
    // An unknown property reads as empty text.
    EXPECT_EQ(PropertyText(memo, QStringLiteral("NoSuchProperty")), QString());
    EXPECT_EQ(TemplateWriter::Write(model), before);
}

// A number beyond what any template needs is held at the end of its
// property's range, as when a file holds it.
TEST(ModelEditing, NumbersBeyondAnyTemplateAreHeldInRange)
{
    Report model;
    TemplateReader::Read(R"(<TfrxReport><TfrxReportPage Name="Page1"><TfrxMasterData Name="Data1">
<TfrxMemoView Name="M"/></TfrxMasterData></TfrxReportPage></TfrxReport>)",
                         model);
    Component &memo = *model.FindComponent(QStringLiteral("M"));
    const struct
    {
        const char *name;
        const char *value;
        const char *held;
    } cases[] = {
        {"Left", "1e308", "1e+05"}, {"Width", "-1e308", "-1e+05"}, {"Font.Height", "-2147483648", "-1000"},
        {"Rotation", "450", "90"},   {"Left", "12.5", "12.5"},
    };
    // Left 1e308 is held at 1e+05 and Width -1e308 at -1e+05, Font.Height at -1000, and Rotation
    // 450 at 90, while 12.5 is in range and kept.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        ASSERT_TRUE(SetProperty(memo, QString::fromLatin1(c.name), QString::fromLatin1(c.value)));
        EXPECT_EQ(PropertyText(memo, QString::fromLatin1(c.name)), QString::fromLatin1(c.held));
    }
}

// Writes down what it is told, one line per notice.
class Recorder : public ReportObserver
{
public:
    // One line per notice, in arrival order. OnNotice runs after each line is added, so a callback
    // sees the model as it is when told.
    QStringList Notices;
    std::function<void()> OnNotice;

    void ChildInserted(Component &parent, std::size_t index) override { Add(QStringLiteral("inserted"), parent, index); }
    void ChildRemoved(Component &parent, std::size_t index, Component &child) override
    {
        Add(QStringLiteral("removed ") + child.Name, parent, index);
    }
    void ChildMoved(Component &parent, std::size_t from, std::size_t to) override
    {
        Notices << QStringLiteral("moved %1 %2->%3").arg(parent.Name).arg(from).arg(to);
        Fire();
    }
    void PropertyChanged(Component &component, const QString &name) override
    {
        Notices << QStringLiteral("changed %1.%2").arg(component.Name, name);
        Fire();
    }
    void ReportReset() override
    {
        Notices << QStringLiteral("reset");
        Fire();
    }

private:
    // Gives "inserted Data1[1]" for an insert at index 1 of Data1.
    void Add(const QString &what, Component &parent, std::size_t index)
    {
        Notices << QStringLiteral("%1 %2[%3]").arg(what, parent.Name).arg(index);
        Fire();
    }
    void Fire()
    {
        if (OnNotice)
            OnNotice();
    }
};

TEST(ModelEditing, EveryEditTellsTheReportsObserversAfterwards)
{
    Report model;
    Recorder recorder;
    // The recorder is added before reading, so the read's reset is its first notice.
    model.AddObserver(&recorder);
    TemplateReader::Read(R"(<TfrxReport><TfrxReportPage Name="Page1"><TfrxMasterData Name="Data1">
<TfrxMemoView Name="A"/><TfrxMemoView Name="B"/></TfrxMasterData></TfrxReportPage></TfrxReport>)",
                         model);
    Component &band = *model.FindComponent(QStringLiteral("Data1"));
    Component &a = *model.FindComponent(QStringLiteral("A"));
    int childrenWhenTold = -1;
    recorder.OnNotice = [&] { childrenWhenTold = static_cast<int>(band.ChildCount()); };

    // The band becomes A, InsertedMemo, B, and the notice sees 3 children, so it comes after the
    // insert.
    InsertChild(band, 1, NewMemo());
    EXPECT_EQ(childrenWhenTold, 3);
    // The band is now InsertedMemo, B, A. The take at index 0 removes InsertedMemo, and its notice
    // sees 2 children.
    MoveChild(band, 0, 2);
    MoveChild(band, 1, 1); // no move, no notice
    std::unique_ptr<Component> taken = TakeChild(band, 0);
    EXPECT_EQ(childrenWhenTold, 2);
    SetProperty(a, QStringLiteral("Left"), QStringLiteral("4"));
    SetProperty(a, QStringLiteral("Left"), QStringLiteral("wide")); // refused, no notice
    SetProperty(*taken, QStringLiteral("Left"), QStringLiteral("4")); // outside the report
    model.RemoveObserver(&recorder);
    // After RemoveObserver, this change is not recorded.
    SetProperty(a, QStringLiteral("Top"), QStringLiteral("4"));

    EXPECT_EQ(recorder.Notices, (QStringList{"reset", "inserted Data1[1]", "moved Data1 0->2", "removed InsertedMemo Data1[0]",
                                             "changed A.Left"}));
}

TEST(ModelEditing, AnObserverRemovedWhileOthersAreToldHearsNoMore)
{
    Report model;
    Recorder first;
    Recorder second;
    model.AddObserver(&first);
    model.AddObserver(&second);
    model.AddObserver(&first); // once only
    // While first is being told of the reset, it removes second, and second is then not told of
    // that same reset.
    first.OnNotice = [&] { model.RemoveObserver(&second); };
    model.NotifyReset();
    EXPECT_EQ(first.Notices, QStringList{"reset"});
    EXPECT_TRUE(second.Notices.isEmpty());
}

TEST(ModelEditing, ReadingAndFailingToReadBothResetTheObservers)
{
    Report model;
    Recorder recorder;
    model.AddObserver(&recorder);
    // A valid read, unreadable text, a missing file through ReadFile and a missing file through
    // LoadFromFile each give exactly one reset.
    TemplateReader::Read("<TfrxReport/>", model);
    TemplateReader::Read("not a template", model);
    TemplateReader::ReadFile(QStringLiteral("/no/such/file.fr3"), model);
    QStringList errors;
    LoadFromFile(model, QStringLiteral("/no/such/file.fr3"), false, errors);
    EXPECT_EQ(recorder.Notices, (QStringList{"reset", "reset", "reset", "reset"}));
}

TEST(ModelEditing, PlacesOutsideTheChildrenAreRefusedUnchanged)
{
    Report model;
    TemplateReader::Read(R"(<TfrxReport><TfrxReportPage Name="Page1"/></TfrxReport>)", model);
    Component &page = *model.ChildAt(0);
    const QByteArray before = TemplateWriter::Write(model);
    // Page1 has no children: index 1 is past the end, a null child is refused even at a valid
    // index, and there is nothing to take. The model's one child cannot move to index 1.
    EXPECT_THROW(InsertChild(page, 1, NewMemo()), std::out_of_range);
    EXPECT_THROW(InsertChild(page, 0, nullptr), std::out_of_range);
    EXPECT_THROW(TakeChild(page, 0), std::out_of_range);
    EXPECT_THROW(MoveChild(model, 0, 1), std::out_of_range);
    // Each refusal throws before anything changes, so the write is as before.
    EXPECT_EQ(TemplateWriter::Write(model), before);
    EXPECT_EQ(model.IndexOf(&page), 0);
    // IndexOf gives -1 for a component that is not a child, here the page's own parent.
    EXPECT_EQ(page.IndexOf(&model), -1);
}

} // namespace
