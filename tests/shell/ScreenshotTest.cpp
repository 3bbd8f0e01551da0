#include "platform/report/render/ReportFonts.h"
#include "platform/vcl/TcxTextEdit.h"
#include "ShellFixture.h"
#include "shell/ABOUT.h"
#include "shell/Main_Unit_sp.h"

#include <QPixmap>

namespace {

// Pictures of the two windows for a person to look at, in
// /tmp/pricechecker-png/.
class Screenshot : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        report::render::InstallFontSubstitutions();
        QDir().mkpath(kFolder);
    }

    static void Save(QWidget &window, const QString &name)
    {
        window.show();
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(kFolder + name));
    }

    static inline const QString kFolder = QStringLiteral("/tmp/pricechecker-png/");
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

TEST_F(Screenshot, AboutBox)
{
    TAboutBox box(nullptr);
    Save(box, QStringLiteral("about-box.png"));
}

} // namespace
