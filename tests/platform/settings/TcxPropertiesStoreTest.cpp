/*
 * Checks TcxPropertiesStore, which keeps named properties, each with a getter and a setter, and
 * saves them to or restores them from one settings file. StoreTo reads every getter and writes the
 * whole file in the layout the first test spells out. RestoreFrom reads the file back, decodes
 * each Text value and calls the matching setters in the order they were added. The fixture wires
 * two text boxes to optionals, so a box that was never restored stays empty.
 */
#include "platform/settings/TcxPropertiesStore.h"

#include "platform/settings/FileStreamError.h"
#include "SettingsFolder.h"

#include <QDir>
#include <QStringEncoder>

#include <optional>

namespace {

// Two text boxes as the main window stores them, each recording what a
// restore set.
class PropertiesStoreTest : public SettingsFolder
{
protected:
    // Every test uses the set_pth_cf file in the fresh folder, and the two boxes are registered in
    // this order.
    PropertiesStoreTest()
    {
        store.StorageName = PathOf(QStringLiteral("set_pth_cf"));
        AddBox(QStringLiteral("cxTextEdit1"), folder);
        AddBox(QStringLiteral("cxTextEdit2"), password);
    }

    // The getter gives an empty text for a box never set. The setter records the box's name so
    // tests can see which boxes were restored and in what order. Both lambdas refer to the
    // fixture's fields, so they hold only while the fixture lives.
    void AddBox(const QString &name, std::optional<QString> &box)
    {
        store.AddProperty(
            name, QStringLiteral("Text"), [&box] { return box.value_or(QString()); },
            [this, &box, name](const QString &text) {
                box = text;
                restoreOrder.append(name);
            });
    }

    // Clears both boxes and the order first, so a box holding a value afterwards proves that
    // RestoreFrom set it.
    void Restore()
    {
        folder.reset();
        password.reset();
        restoreOrder.clear();
        store.RestoreFrom();
    }

    TcxPropertiesStore store;
    std::optional<QString> folder;
    std::optional<QString> password;
    QStringList restoreOrder;
};

TEST_F(PropertiesStoreTest, WritesTheSettingsLayout)
{
    folder = QStringLiteral("/srv/shop\\data");
    password = QStringLiteral(" pa\"ss\t");
    store.StoreTo();
    // A Main section holding Version=2 comes first. Each box then gets a section named after it
    // with the TcxPropertiesStoreComponent suffix, an empty '=' line and SourceDPI=96. The
    // backslash is doubled and the tab escaped, but the inner quote is not.
    EXPECT_EQ(Content(QStringLiteral("set_pth_cf")),
              QByteArray("\xEF\xBB\xBF"
                         "[Main]\r\nVersion=2\r\n\r\n"
                         "[cxTextEdit1: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\n"
                         "Text=\"/srv/shop\\\\data\"\r\n\r\n"
                         "[cxTextEdit2: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\n"
                         "Text=\" pa\"ss\\t\"\r\n\r\n"));
}

TEST_F(PropertiesStoreTest, TextsComeBackUnchangedAfterAWriteAndARestore)
{
    // Blanks at the ends survive the reader's trimming because they sit inside quotes, a leading
    // ';' or '[' is harmless after the '=', and CR LF survives as the \n escape.
    const QStringList texts = {
        QString(),
        QStringLiteral("/srv/shop/data"),
        QStringLiteral("C:\\Shop\\Data\\"),
        QStringLiteral("\\\\server\\share"),
        QStringLiteral("\\n\\t\\"),
        QStringLiteral("tab\there"),
        QStringLiteral("two\r\nlines"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("in\"side"),
        QStringLiteral("\""),
        QStringLiteral("   "),
        QStringLiteral("  blanks at both ends \t"),
        QStringLiteral("; not a comment"),
        QStringLiteral("[not a section]"),
        QStringLiteral("a=b=c"),
        QStringLiteral("/داده‌ها/فروشگاه"),
        QStringLiteral("\u00A0nbsp\u00A0"),
    };
    for (const QString &text : texts) {
        folder = text;
        // The password differs from the folder text, so a value restored into the wrong box fails
        // the check.
        password = QStringLiteral("<") + text + QStringLiteral(">");
        store.StoreTo();
        Restore();
        EXPECT_EQ(folder, text);
        EXPECT_EQ(password, QStringLiteral("<") + text + QStringLiteral(">"));
    }
}

TEST_F(PropertiesStoreTest, ALoneLineBreakKeepsTheFileWhole)
{
    folder = QStringLiteral("/shop\ndata");
    password = QStringLiteral("pass\rword");
    store.StoreTo();
    Restore();
    // A lone LF or CR is written as \n, so it cannot split the line in the file, and it comes back
    // as CR LF.
    EXPECT_EQ(folder, QStringLiteral("/shop\r\ndata"));
    EXPECT_EQ(password, QStringLiteral("pass\r\nword"));
}

TEST_F(PropertiesStoreTest, RestoresFolderBeforePassword)
{
    folder = QStringLiteral("f");
    password = QStringLiteral("p");
    store.StoreTo();
    Restore();
    // Setters are called in the order the properties were added.
    EXPECT_EQ(restoreOrder, (QStringList{QStringLiteral("cxTextEdit1"), QStringLiteral("cxTextEdit2")}));
}

TEST_F(PropertiesStoreTest, WithoutAFileNothingIsRestored)
{
    Restore();
    // A missing file is not an error: no setter is called.
    EXPECT_TRUE(restoreOrder.isEmpty());
}

TEST_F(PropertiesStoreTest, AFolderOfTheFileNameIsNoSettingsFile)
{
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("set_pth_cf")));
    Restore();
    // A folder with the file's name is treated like a missing file, not as a read error.
    EXPECT_TRUE(restoreOrder.isEmpty());
}

TEST_F(PropertiesStoreTest, AFileThatCannotBeReadFailsWithItsPathAndTheReason)
{
    // The link's relative target is its own name in the same folder, so opening it loops and fails
    // with the system's reason.
    ASSERT_TRUE(QFile::link(QStringLiteral("set_pth_cf"), PathOf(QStringLiteral("set_pth_cf"))));
    try {
        Restore();
        FAIL() << "no error";
    } catch (const platform::FileStreamError &error) {
        EXPECT_EQ(error.Message, QStringLiteral("Cannot open file \"%1\". Too many levels of symbolic links")
                                       .arg(PathOf(QStringLiteral("set_pth_cf"))));
    }
}

// Settings files hold a few lines: one larger than 1 MiB is refused as a
// file that cannot be read rather than read into memory whole.
TEST_F(PropertiesStoreTest, AFileLargerThanAnySettingsFileIsRefused)
{
    // The boundary: a file of exactly 1 MiB is still read and restored.
    constexpr qsizetype kLimit = 1024 * 1024;
    const QByteArray settings("\xEF\xBB\xBF[cxTextEdit1: TcxPropertiesStoreComponent]\r\nText=\"/shop\"\r\n;");
    const QString path = PathOf(QStringLiteral("set_pth_cf"));
    const struct {
        qsizetype size;
        QString error;
    } cases[] = {
        {kLimit, QString()},
        {kLimit + 1, QStringLiteral("Cannot open file \"%1\". File too large").arg(path)},
    };
    for (const auto &file : cases) {
        SCOPED_TRACE(file.size);
        // Pads the trailing ';' comment line so the file is exactly the size under test: the
        // settings bytes, then size minus their length minus 2 semicolons, then CR LF.
        Put(QStringLiteral("set_pth_cf"), settings + QByteArray(file.size - settings.size() - 2, ';') + "\r\n");
        QString error;
        try {
            Restore();
        } catch (const platform::FileStreamError &refused) {
            error = refused.Message;
        }
        EXPECT_EQ(error, file.error);
        // A refused file restores nothing, so the folder box stays empty.
        EXPECT_EQ(folder, file.error.isEmpty() ? std::optional<QString>(QStringLiteral("/shop")) : std::nullopt);
    }
}

TEST_F(PropertiesStoreTest, AWriteDropsWhateverTheFileHeldBefore)
{
    // StoreTo writes only the registered properties, so the Extra section is gone after the write.
    Put(QStringLiteral("set_pth_cf"), "[Main]\r\nVersion=2\r\n[Extra]\r\nKey=1\r\n");
    folder = QStringLiteral("f");
    password = QString();
    store.StoreTo();
    EXPECT_FALSE(Content(QStringLiteral("set_pth_cf")).contains("Extra"));
}

// Puts the signature bytes in front of the text encoded in the given UTF-16 byte order.
QByteArray Utf16(QStringConverter::Encoding encoding, const char *signature, const QString &text)
{
    QStringEncoder encoder(encoding);
    return QByteArray(signature) + QByteArray(encoder.encode(text));
}

struct HandWrittenCase {
    const char *name;
    QByteArray bytes;
    std::optional<QString> folder;
    std::optional<QString> password;
};

// Runs each hand-written file through the same two-box fixture.
class HandWrittenSettings : public PropertiesStoreTest, public ::testing::WithParamInterface<HandWrittenCase>
{
};

TEST_P(HandWrittenSettings, RestoreWhatTheyHold)
{
    Put(QStringLiteral("set_pth_cf"), GetParam().bytes);
    Restore();
    EXPECT_EQ(folder, GetParam().folder);
    EXPECT_EQ(password, GetParam().password);
}

// In the file each Text value holds a doubled backslash or a \t escape, which decode to one
// backslash and a tab.
const QString kBothBoxes = QStringLiteral(
    "[Main]\r\nVersion=2\r\n\r\n"
    "[cxTextEdit1: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\nText=\"/داده\\\\ها\"\r\n\r\n"
    "[cxTextEdit2: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\nText=\"رمز\\t۱\"\r\n\r\n");

// UTF-16 files with a signature, a single-byte file with no signature and LF endings, and a file
// with CR endings, comments, blanks and other letter case must all restore. Version 1 turns \n
// into CR LF. Version 0 or no Main section keeps escapes, and an unquoted value is kept as it
// stands. A section without Text, a binary file and an empty file restore nothing. The binary
// input gets an explicit length of 10 so its zero bytes are kept.
INSTANTIATE_TEST_SUITE_P(
    Files, HandWrittenSettings,
    ::testing::Values(
        HandWrittenCase{"Utf16LE", Utf16(QStringConverter::Utf16LE, "\xFF\xFE", kBothBoxes),
                        QStringLiteral("/داده\\ها"), QStringLiteral("رمز\t۱")},
        HandWrittenCase{"Utf16BE", Utf16(QStringConverter::Utf16BE, "\xFE\xFF", kBothBoxes),
                        QStringLiteral("/داده\\ها"), QStringLiteral("رمز\t۱")},
        HandWrittenCase{"SingleByteCodePageWithLfEndings",
                        QByteArray("[Main]\nVersion=2\n[cxTextEdit1: TcxPropertiesStoreComponent]\n"
                                   "Text=\"/\xCF\xC7\xCF\xE5\"\n"),
                        QStringLiteral("/داده"), std::nullopt},
        HandWrittenCase{"CrEndingsCommentsBlanksAndLetterCase",
                        QByteArray("; written by hand\r  [MAIN]\r version = 1 \r"
                                   "[CXTEXTEDIT2: tcxpropertiesstorecomponent]\r  TEXT  =  \"a\\nb\"  \r"),
                        std::nullopt, QStringLiteral("a\r\nb")},
        HandWrittenCase{"OlderLayoutKeepsEscapes",
                        QByteArray("[Main]\r\nVersion=0\r\n[cxTextEdit1: TcxPropertiesStoreComponent]\r\n"
                                   "Text=\"C:\\\\Shop\"\r\n"),
                        QStringLiteral("C:\\\\Shop"), std::nullopt},
        HandWrittenCase{"NoVersionKeepsEscapes",
                        QByteArray("[cxTextEdit1: TcxPropertiesStoreComponent]\r\nText=\"a\\tb\"\r\n"),
                        QStringLiteral("a\\tb"), std::nullopt},
        HandWrittenCase{"UnquotedValueIsTakenAsItStands",
                        QByteArray("\xEF\xBB\xBF[Main]\r\nVersion=2\r\n"
                                   "[cxTextEdit2: TcxPropertiesStoreComponent]\r\nText=007\\n\r\n"),
                        std::nullopt, QStringLiteral("007\\n")},
        HandWrittenCase{"SectionWithoutTextKey",
                        QByteArray("[Main]\r\nVersion=2\r\n[cxTextEdit1: TcxPropertiesStoreComponent]\r\n"
                                   "SourceDPI=96\r\n"),
                        std::nullopt, std::nullopt},
        HandWrittenCase{"NotAnIniFile", QByteArray("\x00\x01\x02 binary", 10), std::nullopt, std::nullopt},
        HandWrittenCase{"EmptyFile", QByteArray(), std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
