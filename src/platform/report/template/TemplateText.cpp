/*
 * Turns attribute values between the bytes a template file holds and the strings and numbers the
 * model uses. DecodeAttribute picks UTF-8 or the ANSI code page and resolves references through
 * ResolveEntity, and EncodeAttribute is its counterpart for writing. The Parse functions accept
 * the spellings files contain and leave value untouched when they fail; the Format functions give
 * the single form written back.
 */
#include "platform/report/template/TemplateText.h"

#include "platform/text/AnsiCodePage.h"

#include <QLocale>
#include <QUtf8StringView>

#include <cmath>

namespace report::templatetext {
namespace {

// The longest entity a file may reasonably hold, as "&#1114111;".
constexpr qsizetype kMaxEntityLength = 10;

// Appends the character that the text between "&" and ";" stands for and returns true, or returns
// false without appending. "#65" and "#x41" both give "A"; zero, values past U+10FFFF and
// surrogate halves are refused.
bool ResolveEntity(QStringView name, QString &out)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
            ? name.mid(2).toUInt(&ok, 16)
            : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        const char32_t character = code;
        out += QString::fromUcs4(&character, 1);
        return true;
    }
    static const struct { const char16_t *name; char16_t character; } kPredefined[] = {
        {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    for (const auto &entity : kPredefined) {
        if (name == QStringView(entity.name)) {
            out += QChar(entity.character);
            return true;
        }
    }
    return false;
}

// Digits as machines set to Arabic or Persian write them become ASCII digits.
QString WithAsciiDigits(const QString &text)
{
    // Trimmed first, so surrounding spaces never reach the number parsers; the two ranges are the
    // Arabic-Indic and Extended Arabic-Indic digits.
    QString ascii = text.trimmed();
    for (QChar &c : ascii) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(u'0' + (c.unicode() - 0x0660));
        else if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
            c = QChar(u'0' + (c.unicode() - 0x06F0));
    }
    return ascii;
}

} // namespace

QString DecodeAttribute(QByteArrayView raw, QStringList *unresolved)
{
    const QString text = QUtf8StringView(raw).isValidUtf8() ? QString::fromUtf8(raw) : platform::AnsiToUnicode(raw);
    // Without an ampersand there is nothing to resolve, and the decoded text is returned as it is.
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype amp = text.indexOf(u'&', at);
        if (amp < 0) {
            out += QStringView(text).mid(at);
            break;
        }
        out += QStringView(text).mid(at, amp - at);
        // The end of an entity is looked for only as far as an entity can
        // reach, so that a value full of "&" is read in one pass.
        const qsizetype semicolon = QStringView(text).mid(amp + 1, kMaxEntityLength).indexOf(u';') + amp + 1;
        // When no ";" lies within reach, indexOf gives -1 and semicolon equals amp, so this test
        // fails; "&;" gives amp + 1 and fails as well. Either way the "&" is copied and scanning
        // resumes just after it, so "a & b" stays "a & b".
        if (semicolon > amp + 1 && ResolveEntity(QStringView(text).mid(amp + 1, semicolon - amp - 1), out)) {
            at = semicolon + 1;
            continue;
        }
        if (unresolved && semicolon > amp + 1)
            unresolved->append(text.mid(amp + 1, semicolon - amp - 1));
        out += u'&';
        at = amp + 1;
    }
    return out;
}

QByteArray EncodeAttribute(const QString &value)
{
    QByteArray out;
    const QByteArray utf8 = value.toUtf8();
    out.reserve(utf8.size());
    for (const char byte : utf8) {
        const auto code = static_cast<unsigned char>(byte);
        // Bytes of multibyte UTF-8 characters are 0x80 or above and pass through unchanged; a
        // newline becomes "&#10;".
        if (code < 0x20 || byte == '"' || byte == '&' || byte == '<' || byte == '>')
            out += "&#" + QByteArray::number(code) + ';';
        else
            out += byte;
    }
    return out;
}

bool ParseNumber(const QString &text, double &value)
{
    QString normal = WithAsciiDigits(text);
    // Every accepted separator becomes a dot for the C locale, so "1,5", "1/5" and "1.5" all read
    // as 1.5; infinities and NaN are refused.
    normal.replace(u',', u'.').replace(u'/', u'.').replace(QChar(0x066B), u'.');
    bool ok = false;
    const double number = QLocale::c().toDouble(normal, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool ParseInteger(const QString &text, int &value)
{
    bool ok = false;
    const int number = WithAsciiDigits(text).toInt(&ok);
    if (ok)
        value = number;
    return ok;
}

bool ParseBoolean(const QString &text, bool &value)
{
    const QString word = text.trimmed();
    // Case is ignored for the words, so "TRUE" and "true" both read as true.
    if (word.compare(u"True", Qt::CaseInsensitive) == 0 || word == u"1")
        value = true;
    else if (word.compare(u"False", Qt::CaseInsensitive) == 0 || word == u"0")
        value = false;
    else
        return false;
    return true;
}

QString FormatNumber(double value)
{
    // Fifteen significant digits, as the pack writes them, and no "-0".
    return value == 0 ? QStringLiteral("0") : QLocale::c().toString(value, 'g', 15);
}

QString FormatBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace report::templatetext
