#include "platform/settings/StoredTextCodec.h"

namespace platform {

namespace {

QString Unescape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            result += text[i];
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] == u'n')
            result += QLatin1String("\r\n");
        else if (text[i] == u't')
            result += u'\t';
        else
            result += u'\\';
    }
    return result;
}

} // namespace

QString StoredTextCodec::Encode(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    // A CR or LF on its own would end the key's line in the file and cut the
    // value there; it is stored as a line break, which comes back as CR LF.
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString StoredTextCodec::Decode(const QString &value, int version)
{
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"'))
        return value;
    const QStringView inner = QStringView(value).sliced(1, value.size() - 2);
    return version == 1 || version == 2 ? Unescape(inner) : inner.toString();
}

} // namespace platform
