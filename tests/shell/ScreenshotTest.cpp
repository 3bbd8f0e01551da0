#include "platform/report/render/ReportFonts.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TcxTextEdit.h"
#include "ShellFixture.h"
#include "shell/ABOUT.h"
#include "shell/Main_Unit_sp.h"
#include "support/Ink.h"
#include "support/TestSupport.h"

#include <QPixmap>

namespace {

// Pictures of the two windows for a person to look at, in
// testsupport::PictureFolder().
class Screenshot : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        report::render::InstallFontSubstitutions();
        QDir().mkpath(kFolder);
    }

    static QImage Save(QWidget &window, const QString &name)
    {
        window.show();
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(kFolder + name));
        return picture.toImage();
    }

    static inline const QString kFolder = testsupport::PictureFolder() + u'/';
};

TEST_F(Screenshot, MainWindow)
{
    Touch(QStringLiteral("knl.dat"));
    TMain_Forms form(nullptr);
    form.cxTextEdit2->SetText(QStringLiteral("1234"));
    EXPECT_EQ(form.ClientWidth(), 627);
    EXPECT_EQ(form.ClientHeight(), 310);
    Save(form, QStringLiteral("main-window.png"));

    form.cxTextEdit1->SetText(QStringLiteral("/no/such/folder"));
    Save(form, QStringLiteral("main-window-no-data.png"));
}

// The about box as drawn: the icon in its place, each text inside its label
// and ending at the label's right edge, as the box reads right to left.
TEST_F(Screenshot, AboutBox)
{
    TAboutBox box(nullptr);
    const QImage picture = Save(box, QStringLiteral("about-box.png"));
    ASSERT_EQ(picture.size(), QSize(298, 213));
    const auto place = [&box](const QWidget *part) { return QRect(part->mapTo(&box, QPoint()), part->size()); };

    EXPECT_EQ(place(box.ProgramIcon), QRect(16, 16, 33, 33));
    EXPECT_GT(testsupport::InkIn(picture, place(box.ProgramIcon)).width(), 20);
    // Right edges of the labels as designed, in the box: the panel's left 8
    // plus the label's left and width.
    const struct {
        const TLabel *label;
        int right;
    } labels[] = {{box.ProductName, 8 + 72 + 149}, {box.Version, 8 + 88 + 56}, {box.Comments, 8 + 50 + 215}};
    for (const auto &l : labels) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        const QRect label = place(l.label);
        EXPECT_EQ(label.right() + 1, l.right);
        // Look beyond the label's sides too: nothing of its text lies there.
        const QRect ink = testsupport::InkIn(picture, label.adjusted(-12, -2, 12, 2));
        EXPECT_TRUE(label.contains(ink)) << "ink " << ink.left() << ".." << ink.right();
        EXPECT_GE(ink.right(), label.right() - 2);
    }
}

} // namespace
