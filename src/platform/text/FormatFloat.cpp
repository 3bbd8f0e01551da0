#include "platform/text/FormatFloat.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// One piece of a format section, in the order written.
struct Token
{
    enum Kind { IntegerDigit, DecimalPoint, FractionDigit, Literal } kind;
    QString text; // the placeholder character, or the literal text
};

struct Section
{
    QList<Token> tokens;
    bool grouping = false;
    int integerDigits = 0;    // placeholders before the decimal point
    int minIntegerDigits = 0; // from the first '0' to the decimal point
    int fractionDigits = 0;   // placeholders after it
    int minFractionDigits = 0; // up to the last '0' after it
};

// The value rounded to a number of decimals: its integer digits without
// leading zeros, and exactly that many decimal digits.
struct Digits
{
    QString integer;
    QString fraction;
    bool IsZero() const
    {
        return integer.isEmpty() && std::all_of(fraction.cbegin(), fraction.cend(),
                                                [](QChar c) { return c == u'0'; });
    }
};

// A double carries 15 significant decimal digits reliably: rounding works on
// those, so 12.35 rounds up as written, and larger values are shown as the
// plain number rather than with invented digits.
constexpr int kSignificantDigits = 15;
constexpr double kLargestFormatted = 1e15;

QStringList SplitSections(const QString &format)
{
    QStringList sections(1);
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

Section ParseSection(const QString &text)
{
    Section section;
    bool afterPoint = false;
    int firstZero = -1; // integer placeholders before the first '0'
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            section.tokens.append({Token::Literal, text.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++section.fractionDigits;
                if (c == u'0')
                    section.minFractionDigits = section.fractionDigits;
                section.tokens.append({Token::FractionDigit, c});
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = section.integerDigits;
                ++section.integerDigits;
                section.tokens.append({Token::IntegerDigit, c});
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            section.tokens.append({Token::DecimalPoint, c});
        } else if (c == u',') {
            section.grouping = true;
        } else if (c != u'.') {
            section.tokens.append({Token::Literal, c});
        }
    }
    // Integer digits from the first '0' placeholder on are always shown.
    if (firstZero >= 0)
        section.minIntegerDigits = section.integerDigits - firstZero;
    // A picture with decimals but no integer placeholder still shows the
    // integer digits, just before the decimals.
    if (section.integerDigits == 0 && section.fractionDigits > 0) {
        for (qsizetype i = 0; i < section.tokens.size(); ++i) {
            const Token::Kind kind = section.tokens[i].kind;
            if (kind == Token::DecimalPoint || kind == Token::FractionDigit) {
                section.tokens.insert(i, {Token::IntegerDigit, QStringLiteral("#")});
                section.integerDigits = 1;
                break;
            }
        }
    }
    return section;
}

// Rounds the magnitude half away from zero at the given decimals.
Digits RoundedDigits(double magnitude, int decimals)
{
    const QString scientific = QString::number(magnitude, 'e', kSignificantDigits - 1);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(1) + scientific.mid(2, e - 2);
    qsizetype point = scientific.mid(e + 1).toInt() + 1;
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    const qsizetype keep = point + decimals;
    if (digits.size() < keep)
        digits.append(QString(keep - digits.size(), u'0'));
    const bool roundUp = digits.size() > keep && digits[keep] >= u'5';
    digits.truncate(keep);
    if (roundUp) {
        qsizetype i = keep - 1;
        while (i >= 0 && digits[i] == u'9')
            digits[i--] = u'0';
        if (i >= 0) {
            digits[i] = QChar(digits[i].unicode() + 1);
        } else {
            digits.prepend(u'1');
            ++point;
        }
    }
    QString integer = digits.left(point);
    while (integer.startsWith(u'0'))
        integer.remove(0, 1);
    return {integer, digits.mid(point)};
}

QString Render(const Section &section, const Digits &digits, const TFormatSettings &settings)
{
    QString integer = digits.integer;
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QString(section.minIntegerDigits - integer.size(), u'0'));
    QString fraction = digits.fraction;
    while (fraction.size() > section.minFractionDigits && fraction.endsWith(u'0'))
        fraction.chop(1);

    const qsizetype length = integer.size();
    // The first placeholder takes every digit the picture has no room for.
    const qsizetype extra = length - section.integerDigits;
    QString out;
    auto putIntegerDigit = [&](qsizetype position) {
        out.append(integer[position]);
        const qsizetype fromRight = length - 1 - position;
        if (section.grouping && fromRight > 0 && fromRight % 3 == 0)
            out.append(settings.ThousandSeparator);
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    for (const Token &token : section.tokens) {
        switch (token.kind) {
        case Token::IntegerDigit:
            if (integerIndex == 0) {
                for (qsizetype p = 0; p <= extra; ++p)
                    putIntegerDigit(p);
            } else if (extra + integerIndex >= 0) {
                putIntegerDigit(extra + integerIndex);
            }
            ++integerIndex;
            break;
        case Token::DecimalPoint:
            if (!fraction.isEmpty())
                out.append(settings.DecimalSeparator);
            break;
        case Token::FractionDigit:
            if (fractionIndex < fraction.size())
                out.append(fraction[fractionIndex]);
            ++fractionIndex;
            break;
        case Token::Literal:
            out.append(token.text);
            break;
        }
    }
    return out;
}

} // namespace

QString GeneralFloatText(double value, const TFormatSettings &settings)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    QString text = QString::number(value, 'g', kSignificantDigits);
    text.replace(u'.', settings.DecimalSeparator);
    return text;
}

QString FormatFloat(const QString &format, double value, const TFormatSettings &settings)
{
    if (format.isEmpty() || !std::isfinite(value) || std::fabs(value) >= kLargestFormatted)
        return GeneralFloatText(value, settings);
    const QStringList sections = SplitSections(format);
    const bool negative = value < 0;
    // An empty negative or zero section falls back to the first one.
    const bool ownNegative = negative && sections.size() > 1 && !sections[1].isEmpty();
    Section section = ParseSection(sections[ownNegative ? 1 : 0]);
    const Digits digits = RoundedDigits(std::fabs(value), section.fractionDigits);
    if (digits.IsZero()) {
        // A value that rounds to zero shows no sign, not even the negative
        // section's own brackets.
        const bool ownZero = sections.size() > 2 && !sections[2].isEmpty();
        section = ParseSection(sections[ownZero ? 2 : 0]);
        return Render(section, RoundedDigits(0, section.fractionDigits), settings);
    }
    const QString text = Render(section, digits, settings);
    return negative && !ownNegative ? u'-' + text : text;
}
