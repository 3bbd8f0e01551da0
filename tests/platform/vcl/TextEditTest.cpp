/*
 * Tests TcxTextEdit's text, change and key-press behaviour on a shown form, through its inner
 * QLineEdit and QTest key events. The fixture derives from MessageRecorder, so messages that would
 * go to a message box land in Messages. By default every OnChange appends the current Text to
 * Changes. Some tests replace that handler or add OnKeyPress handlers to watch or alter keys.
 */
#include "VclTestSupport.h"

#include "platform/core/Exception.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TcxTextEdit.h"

#include <QLineEdit>
#include <QTest>

namespace {

class TextEdit : public MessageRecorder
{
protected:
    TextEdit()
    {
        // Tests that replace Properties.OnChange lose this recording, and Changes stays empty for
        // them.
        Edit->Properties.OnChange = [this](TObject *) { Changes << Edit->Text(); };
        Form.show();
        Edit->SetFocus();
    }

    // The inner line edit is found by type. The tests send keys to it and read its display and
    // selected text.
    QLineEdit *Line() const { return Edit->findChild<QLineEdit *>(); }

    TForm Form{nullptr};
    // Form is declared first, so it is already built when this initializer passes it to the edit
    // as parent.
    TcxTextEdit *Edit = new TcxTextEdit(&Form);
    QStringList Changes;
};

} // namespace

TEST_F(TextEdit, SettingAnEqualTextIsNoChange)
{
    Edit->SetText(QStringLiteral("C:\\Shop"));
    Edit->SetText(QStringLiteral("C:\\Shop"));
    Edit->SetText(QString());
    Edit->SetText(QString());
    // Four sets give only two changes, because the second set of each equal pair fires nothing.
    EXPECT_EQ(Changes, (QStringList{QStringLiteral("C:\\Shop"), QString()}));
}

TEST_F(TextEdit, TextComesBackAsSetWhateverItsLengthOrCharacters)
{
    // Quotes, backslashes, CR/LF, a tab, and leading and trailing spaces must all survive a set
    // and read-back.
    const QString odd = QStringLiteral(" \"C:\\Shop\r\nData\tx\" ");
    Edit->SetText(odd);
    EXPECT_EQ(Edit->Text(), odd);
    // QLineEdit's default maximum length is 32767. A text of 40005 characters, and 40006 after
    // typing, shows that limit does not cut it.
    const QString folder = QStringLiteral("/srv/") + QString(40000, u'd');
    Edit->SetText(folder);
    EXPECT_EQ(Edit->Text(), folder);
    QTest::keyClicks(Line(), QStringLiteral("x"));
    EXPECT_EQ(Edit->Text(), folder + u'x');
}

TEST_F(TextEdit, TypedTextFiresTheChangeEventPerCharacter)
{
    QTest::keyClicks(Line(), QStringLiteral("ab"));
    EXPECT_EQ(Edit->Text(), QStringLiteral("ab"));
    EXPECT_EQ(Changes, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
}

TEST_F(TextEdit, KeyPressSeesEachCharacterByReference)
{
    // 'x' is swallowed, 'a' becomes 'b', the rest pass as typed.
    QString seen;
    Edit->OnKeyPress = [&](TObject *, QChar &key) {
        seen += key;
        // Setting key to QChar(0) drops the character; any other value replaces it.
        if (key == u'x')
            key = QChar(0);
        else if (key == u'a')
            key = u'b';
    };
    QTest::keyClicks(Line(), QStringLiteral("1xa2"));
    EXPECT_EQ(seen, QStringLiteral("1xa2"));
    EXPECT_EQ(Edit->Text(), QStringLiteral("1b2"));
}

TEST_F(TextEdit, EnterReachesKeyPressAsCarriageReturnAndGoesNoFurther)
{
    QString seen;
    Edit->OnKeyPress = [&](TObject *, QChar &key) { seen += key; };
    bool returnPressed = false;
    QObject::connect(Line(), &QLineEdit::returnPressed, [&] { returnPressed = true; });
    Edit->SetText(QStringLiteral("6260100220011"));
    QTest::keyClick(Line(), Qt::Key_Return);
    QTest::keyClick(Line(), Qt::Key_Enter, Qt::KeypadModifier);
    // Both Return and keypad Enter arrive as '\r'. Neither emits returnPressed or changes the
    // text.
    EXPECT_EQ(seen, QStringLiteral("\r\r"));
    EXPECT_FALSE(returnPressed);
    EXPECT_EQ(Edit->Text(), QStringLiteral("6260100220011"));
}

TEST_F(TextEdit, EnterGoesToTheDefaultButtonBeforeKeyPress)
{
    auto *ok = new TButton(&Form);
    ok->SetDefault(true);
    int clicks = 0;
    ok->OnClick = [&](TObject *) { ++clicks; };
    QString seen;
    Edit->OnKeyPress = [&](TObject *, QChar &key) { seen += key; };
    QTest::keyClick(Line(), Qt::Key_Return);
    // With a default button on the form, Return clicks it once and OnKeyPress never sees the key.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(TextEdit, FailingKeyPressHandlerIsShownAndTheKeyIsSpent)
{
    Edit->OnKeyPress = [](TObject *, QChar &) { throw Exception(QStringLiteral("scan failed")); };
    QTest::keyClicks(Line(), QStringLiteral("7"));
    // The handler's exception goes to the message handler, and the typed '7' is not inserted.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("scan failed")});
    EXPECT_EQ(Edit->Text(), QString());
}

TEST_F(TextEdit, FailingChangeHandlerPassesToTheSettingCodeButIsShownWhenTyped)
{
    Edit->Properties.OnChange = [](TObject *) { throw Exception(QStringLiteral("rule failed")); };
    // During SetText the exception reaches the caller, yet the text is already stored and nothing
    // is shown. When the change comes from typing, the same exception goes to Messages instead.
    EXPECT_THROW(Edit->SetText(QStringLiteral("/srv")), Exception);
    EXPECT_EQ(Edit->Text(), QStringLiteral("/srv"));
    EXPECT_TRUE(Messages.isEmpty());
    QTest::keyClicks(Line(), QStringLiteral("x"));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("rule failed")});
}

TEST_F(TextEdit, SelectAllSelectsTheWholeText)
{
    Edit->SetText(QStringLiteral("6260100220011"));
    Edit->SelectAll();
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("6260100220011"));
}

TEST_F(TextEdit, PasswordBoxShowsStarsAndKeepsTheText)
{
    Edit->Properties.SetEchoMode(eemPassword);
    Edit->Properties.SetPasswordChar(u'*');
    QTest::keyClicks(Line(), QStringLiteral("pa ss"));
    EXPECT_EQ(Edit->Text(), QStringLiteral("pa ss"));
    // Five characters, including the space, display as five stars.
    EXPECT_EQ(Line()->displayText(), QStringLiteral("*****"));

    auto *plain = new TEdit(&Form);
    plain->SetPasswordChar(u'*');
    plain->SetText(QStringLiteral("abc"));
    // On a plain TEdit, SetPasswordChar alone is enough to mask the text.
    EXPECT_EQ(plain->findChild<QLineEdit *>()->displayText(), QStringLiteral("***"));
}
