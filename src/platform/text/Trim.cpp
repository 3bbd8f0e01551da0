/*
 * Removes the code units at or below U+0020 from both ends of a string. Kept finds the range to
 * keep in one scan from each end, and both Trim overloads cut to that range. The rvalue overload
 * cuts the string's own buffer instead of copying out the middle.
 */
#include "platform/text/Trim.h"

#include <utility>

namespace platform {

namespace {
bool IsTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

// The first and one past the last code unit that stay.
std::pair<qsizetype, qsizetype> Kept(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsTrimmed(text.at(first)))
        ++first;
    // The second scan stops at first, so empty or all-blank text gives an empty range: "  " gives
    // {2, 2}.
    while (last > first && IsTrimmed(text.at(last - 1)))
        --last;
    return {first, last};
}

} // namespace

QString Trim(const QString &text)
{
    const auto [first, last] = Kept(text);
    return text.mid(first, last - first);
}

QString Trim(QString &&text)
{
    const auto [first, last] = Kept(text);
    // The end is cut before the front so that the indexes from Kept still hold when the leading
    // code units are removed.
    text.truncate(last);
    text.remove(0, first);
    return std::move(text);
}

} // namespace platform
