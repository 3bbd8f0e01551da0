/*
 * Shared steps for the display window tests. SetUp starts each test from an empty memory database,
 * installs font substitutions, collects shown messages into messages and sets the exit password.
 * TearDown removes the handler, puts the display mode back to 1 and clears the password. Open sets
 * the mode, shows a new window and waits until it is active and its report is prepared. Scan types
 * a code plus Return into the barcode edit and waits again. PrintedText and Field read the
 * prepared page and the table.
 */
#include "DisplayWindowFixture.h"

#include "platform/core/MessageSink.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"
#include "platform/data/TMemoryDatabase.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/report/ui/TfrxPreview.h"
#include "platform/report/ui/TfrxReport.h"
#include "platform/vcl/TcxTextEdit.h"
#include "program/ProgramState.h"

#include <QTest>

void DisplayWindowFixture::SetUp()
{
    // Each test is a new run of the program: the price table does not exist.
    TMemoryDatabase::Instance().ResetForTests();
    report::render::InstallFontSubstitutions();
    // Messages are appended rather than shown, so tests can check what would have appeared.
    platform::SetMessageHandler([this](const QString &text) { messages << text; });
    gs_exit_pass = QStringLiteral("open sesame");
}

void DisplayWindowFixture::TearDown()
{
    platform::SetMessageHandler(nullptr);
    gn_display_mode = 1;
    gs_exit_pass.clear();
}

std::unique_ptr<Tdisplay_cuPFrm> DisplayWindowFixture::Open(int mode)
{
    // The mode is set before the window is constructed and shown.
    gn_display_mode = static_cast<decltype(gn_display_mode)>(mode);
    auto window = std::make_unique<Tdisplay_cuPFrm>(nullptr);
    window->Show();
    // Waiting for activation lets key clicks sent later reach the window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    WaitForPage(*window);
    return window;
}

void DisplayWindowFixture::Scan(Tdisplay_cuPFrm &window, const QString &text)
{
    QTest::keyClicks(BarcodeBox(window), text);
    QTest::keyClick(BarcodeBox(window), Qt::Key_Return);
    WaitForPage(window);
}

void DisplayWindowFixture::WaitForPage(Tdisplay_cuPFrm &window)
{
    // Waits at most 5000 ms. An ASSERT in a helper returns only from this function, so the calling
    // test keeps running after a timeout.
    ASSERT_TRUE(window.frxReport1->WaitForPreparation(5000));
}

QLineEdit *DisplayWindowFixture::BarcodeBox(Tdisplay_cuPFrm &window)
{
    return window.cxTextEdit1->findChild<QLineEdit *>();
}

const report::render::PreparedPage &DisplayWindowFixture::Page(Tdisplay_cuPFrm &window)
{
    // A static empty page is returned when nothing is prepared, so the reference stays valid after
    // the count failure above.
    static const report::render::PreparedPage none;
    const TfrxReport::Pages &pages = window.frxReport1->PreparedPages();
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? none : pages.front();
}

std::optional<QString> DisplayWindowFixture::PrintedText(Tdisplay_cuPFrm &window, const char *objectName)
{
    using report::render::TextItem;
    // Gives nullopt when the prepared page has no text item of that name.
    if (const TextItem *item = Page(window).Find<TextItem>(QLatin1String(objectName)))
        return item->text;
    return std::nullopt;
}

QVariant DisplayWindowFixture::Field(Tdisplay_cuPFrm &window, const char *fieldName)
{
    return window.ABSTable1->FieldByName(QLatin1String(fieldName))->AsVariant();
}
