/*
 * Builds each window of the shell, shows it and checks every label in it. A caption must fit its
 * label, the inner text widget must fill the label exactly, and the label must lie within its
 * parent.
 */
#include "display/window/PassWord.h"
#include "display/window/display_cuPricU.h"
#include "platform/report/render/ReportFonts.h"
#include "platform/vcl/TLabel.h"
#include "ShellFixture.h"
#include "shell/ABOUT.h"
#include "shell/Main_Unit_sp.h"

#include <QFontMetrics>
#include <QLabel>

#include <functional>
#include <memory>

namespace {

using LabelsFit = ShellFixture;

struct FormCase {
    const char *name;
    std::function<TForm *()> create;
};

// Every label of every window shows its whole caption: a one-line caption
// fits the label's width, a wrapping one its height, and the label lies
// inside its parent.
TEST_F(LabelsFit, EveryCaptionShowsWhole)
{
    report::render::InstallFontSubstitutions();
    const FormCase forms[] = {
        {"main window", [] { return new TMain_Forms(nullptr); }},
        {"about box", [] { return new TAboutBox(nullptr); }},
        {"password dialog", [] { return new TPasswordDlg(nullptr); }},
        {"settings display", [] { gn_display_mode = 1; return new Tdisplay_cuPFrm(nullptr); }},
        {"customer display", [] { gn_display_mode = 2; return new Tdisplay_cuPFrm(nullptr); }},
    };
    for (const FormCase &form : forms) {
        const std::unique_ptr<TForm> window(form.create());
        window->Show();
        // Lets the shown window lay itself out before any sizes are read.
        QApplication::processEvents();
        const QList<TLabel *> labels = window->findChildren<TLabel *>();
        EXPECT_FALSE(labels.isEmpty()) << form.name;
        for (const TLabel *label : labels) {
            SCOPED_TRACE(std::string(form.name) + ", " + label->objectName().toStdString());
            // Each TLabel draws its text through an inner QLabel.
            const QLabel *text = label->findChild<QLabel *>();
            ASSERT_NE(text, nullptr);
            if (text->wordWrap()) {
                // A wrapping label needs the height its text takes at the label's present width.
                EXPECT_GE(label->height(), text->heightForWidth(label->width()));
            } else {
                // A one-line caption needs its full advance in width and one line of the font in
                // height.
                EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->Caption()));
                EXPECT_GE(label->height(), QFontMetrics(label->font()).height());
            }
            EXPECT_EQ(text->geometry(), label->rect());
            // Both rectangles are in the parent's coordinates, so the label must not stick out of
            // its parent.
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
                << "parent " << label->parentWidget()->objectName().toStdString();
        }
    }
}

} // namespace
