#include "platform/report/render/ReportFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace report::render {

namespace {

// Where Debian's fonts-wine keeps its faces, out of the system's font path.
constexpr const char *kWineFontFolder = "/usr/share/wine/fonts/";
constexpr const char *kWineFonts[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};

// Wine's Tahoma asks, by a bit of its OS/2 table, to be measured by its
// typographic line metrics, which make its lines a fifth shorter than
// Windows draws them: Windows measures a line by the face's Windows ascent
// and descent (1.21 em for Tahoma). The bit is cleared before the face is
// installed, so lines are as tall as there.
QByteArray WithWindowsLineMetrics(QByteArray face)
{
    constexpr qsizetype kTableCountAt = 4;
    constexpr qsizetype kFirstRecord = 12;
    constexpr qsizetype kRecordSize = 16;
    constexpr qsizetype kSelectionLowByte = 63;
    constexpr char kUseTypoMetrics = char(0x80);
    const auto byte = [&](qsizetype at) { return static_cast<quint32>(static_cast<uchar>(face[at])); };
    if (face.size() < kFirstRecord)
        return face;
    const quint32 tables = byte(kTableCountAt) << 8 | byte(kTableCountAt + 1);
    for (quint32 i = 0; i < tables; ++i) {
        const qsizetype record = kFirstRecord + kRecordSize * i;
        if (record + kRecordSize > face.size())
            break;
        if (face.mid(record, 4) != "OS/2")
            continue;
        const qsizetype offset = byte(record + 8) << 24 | byte(record + 9) << 16 | byte(record + 10) << 8 | byte(record + 11);
        if (offset + kSelectionLowByte < face.size())
            face[offset + kSelectionLowByte] = static_cast<char>(face[offset + kSelectionLowByte] & ~kUseTypoMetrics);
    }
    return face;
}

QStringList PersianFallbacks()
{
    return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")};
}

// The families to try for a mapped name: the name, its substitutes, then
// the Persian-capable faces; empty for a name that no installed face
// answers. Asking the font database is slow, and every memo of every scan
// asks; the answer for a name does not change while the program runs.
QHash<QString, QStringList> &KnownFamilies()
{
    static QHash<QString, QStringList> known;
    return known;
}

const QStringList &FamiliesFor(const QString &family)
{
    QHash<QString, QStringList> &known = KnownFamilies();
    auto found = known.constFind(family);
    if (found == known.cend()) {
        QStringList families = QStringList{family} + QFont::substitutes(family);
        if (std::none_of(families.cbegin(), families.cend(), [](const QString &f) { return QFontDatabase::hasFamily(f); })) {
            families.clear();
        } else {
            families += PersianFallbacks();
            families.removeDuplicates();
        }
        found = known.insert(family, families);
    }
    return *found;
}

} // namespace

void InstallFontSubstitutions()
{
    static const bool loaded = [] {
        for (const char *file : kWineFonts) {
            QFile face(QString::fromLatin1(kWineFontFolder) + QString::fromLatin1(file));
            if (face.open(QIODevice::ReadOnly))
                QFontDatabase::addApplicationFontFromData(WithWindowsLineMetrics(face.readAll()));
        }
        return true;
    }();
    Q_UNUSED(loaded);
    KnownFamilies().clear();
    const QStringList persian = PersianFallbacks();
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{QStringLiteral("Liberation Sans")} + persian);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), persian);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), persian);
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), QStringList{QStringLiteral("MS Sans Serif")} + persian);
}

QFont FontFromTemplate(const QString &family, int height, int style)
{
    // A list of families is tried in order before any substitution, so a
    // mapped face goes in the list itself. Other names (Times New Roman,
    // Courier New) are left to the system's own matching, which finds their
    // metric twins.
    QFont font(family);
    if (const QStringList &families = FamiliesFor(family); !families.isEmpty())
        font.setFamilies(families);
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    font.setKerning(false);
    return font;
}

} // namespace report::render
