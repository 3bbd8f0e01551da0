#include "platform/text/Trim.h"

namespace platform {

namespace {
bool IsTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}
} // namespace

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsTrimmed(text.at(first)))
        ++first;
    while (last > first && IsTrimmed(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

} // namespace platform
