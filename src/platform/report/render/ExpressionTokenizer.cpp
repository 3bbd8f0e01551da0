/*
 * Reads the expression text one token for each call to Next, which skips white space and chooses a
 * reader by the first character. A digit or $ starts a number, a single quote or # a text, a
 * double quote a quoted name, and a letter or _ an identifier. A < is tried as a reference, and
 * anything else goes to Symbol. Each reader moves pos_ past what it took and builds its token
 * through Make. A fault goes through Fail, which keeps the Error token in error_ for every later
 * Next.
 */
#include "platform/report/render/ExpressionTokenizer.h"

#include <cmath>
#include <optional>

namespace report::render {

namespace {

bool IsNameStart(QChar c)
{
    // isLetter accepts any Unicode letter, so names need not be ASCII; IsDigit, used for numbers,
    // takes ASCII digits only.
    return c.isLetter() || c == u'_';
}

bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of a hexadecimal digit, or -1.
int HexValue(QChar c)
{
    if (IsDigit(c))
        return c.unicode() - u'0';
    // Case-insensitive: 'c' and 'C' both give 12.
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

} // namespace

void ExpressionTokenizer::SkipSpaces()
{
    while (pos_ < text_.size() && text_[pos_].isSpace())
        ++pos_;
}

ExpressionToken ExpressionTokenizer::Make(ExpressionToken::Kind kind, qsizetype start, QString text) const
{
    ExpressionToken token;
    token.kind = kind;
    token.position = start;
    token.text = std::move(text);
    return token;
}

// The first fault ends the tokens: every later call gives it again.
ExpressionToken ExpressionTokenizer::Fail(qsizetype start, const QString &message)
{
    error_ = Make(ExpressionToken::Kind::Error, start, message);
    return *error_;
}

ExpressionToken ExpressionTokenizer::Next()
{
    if (error_)
        return *error_;
    SkipSpaces();
    const qsizetype start = pos_;
    if (pos_ >= text_.size())
        return Make(ExpressionToken::Kind::End, start);
    const QChar c = text_[pos_];
    if (IsDigit(c) || c == u'$')
        return Number();
    if (c == u'\'' || c == u'#')
        return String();
    if (c == u'"')
        return QuotedName();
    if (IsNameStart(c))
        return Identifier();
    if (c == u'<') {
        // When no reference follows, pos_ is unchanged and the '<' goes on to Symbol.
        if (auto reference = Reference())
            return *reference;
    }
    return Symbol();
}

ExpressionToken ExpressionTokenizer::Number()
{
    const qsizetype start = pos_;
    if (text_[pos_] == u'$') {
        ++pos_;
        quint64 value = 0;
        const qsizetype first = pos_;
        while (HexValue(At(pos_)) >= 0) {
            // A nonzero value >> 60 means one more digit would need more than 64 bits. The test
            // looks at the value, not the digit count, so leading zeros never trip it.
            if (value >> 60)
                return Fail(start, QStringLiteral("The number %1 is too large.").arg(text_.mid(start, pos_ - start + 1)));
            value = value * 16 + static_cast<quint64>(HexValue(At(pos_)));
            ++pos_;
        }
        // A "$" with no digit after it is a fault, not the number 0.
        if (pos_ == first)
            return Fail(start, QStringLiteral("A hexadecimal number needs digits after \"$\"."));
        ExpressionToken token = Make(ExpressionToken::Kind::Integer, start);
        token.integer = static_cast<qint64>(value);
        return token;
    }
    while (IsDigit(At(pos_)))
        ++pos_;
    bool isFloat = false;
    // A dot belongs to the number only when a digit follows, so in "1." the dot stays a symbol.
    if (At(pos_) == u'.' && IsDigit(At(pos_ + 1))) {
        isFloat = true;
        pos_ += 1;
        while (IsDigit(At(pos_)))
            ++pos_;
    }
    if ((At(pos_) == u'e' || At(pos_) == u'E')
        && (IsDigit(At(pos_ + 1)) || ((At(pos_ + 1) == u'+' || At(pos_ + 1) == u'-') && IsDigit(At(pos_ + 2))))) {
        isFloat = true;
        pos_ += 2;
        while (IsDigit(At(pos_)))
            ++pos_;
    }
    const QString written = text_.mid(start, pos_ - start).toString();
    ExpressionToken token = Make(ExpressionToken::Kind::Integer, start, written);
    bool ok = false;
    if (!isFloat)
        token.integer = written.toLongLong(&ok);
    if (!ok) {
        // A whole number beyond 64 bits is taken as a floating-point one.
        token.kind = ExpressionToken::Kind::Float;
        token.number = written.toDouble(&ok);
        if (!ok || !std::isfinite(token.number))
            return Fail(start, QStringLiteral("The number %1 is too large.").arg(written));
    }
    return token;
}

// Quoted parts and #character codes written next to one another make
// one text, as in 'a'#13#10'b'.
ExpressionToken ExpressionTokenizer::String()
{
    const qsizetype start = pos_;
    QString value;
    // The loop stops at the first character that is neither a quote nor #, so 'a' 'b' with a space
    // between is two tokens.
    while (pos_ < text_.size()) {
        const QChar c = text_[pos_];
        if (c == u'\'') {
            ++pos_;
            while (true) {
                if (pos_ >= text_.size())
                    return Fail(start, QStringLiteral("A text is missing its closing quote."));
                // For a doubled quote the first is skipped and the second appended, so 'it''s'
                // gives it's. A single quote ends the part and is stepped over below.
                if (text_[pos_] == u'\'') {
                    if (At(pos_ + 1) != u'\'')
                        break;
                    ++pos_;
                }
                value += text_[pos_++];
            }
            ++pos_;
        } else if (c == u'#') {
            // codeStart lies just past '#', so faults are reported at the '#' itself. After #$ the
            // digits are hexadecimal: #$0D and #13 give the same character.
            const qsizetype codeStart = ++pos_;
            const bool hex = At(pos_) == u'$';
            if (hex)
                ++pos_;
            const qsizetype digits = pos_;
            while (hex ? HexValue(At(pos_)) >= 0 : IsDigit(At(pos_)))
                ++pos_;
            bool ok = false;
            const uint code = text_.mid(digits, pos_ - digits).toUInt(&ok, hex ? 16 : 10);
            // An empty digit run fails toUInt. Code 0 is refused, and so is any code above 0xFFFF,
            // which would not fit in one QChar.
            if (!ok || code > 0xFFFF || code == 0)
                return Fail(codeStart - 1, QStringLiteral("\"#\" must be followed by a character code."));
            value += QChar(static_cast<char16_t>(code));
        } else {
            break;
        }
    }
    return Make(ExpressionToken::Kind::String, start, value);
}

ExpressionToken ExpressionTokenizer::QuotedName()
{
    const qsizetype start = pos_;
    // The name is everything up to the next double quote, with no escapes; "" gives an empty name.
    const qsizetype end = text_.indexOf(u'"', pos_ + 1);
    if (end < 0)
        return Fail(start, QStringLiteral("A name in double quotes is missing its closing quote."));
    pos_ = end + 1;
    return Make(ExpressionToken::Kind::QuotedName, start, text_.mid(start + 1, end - start - 1).toString());
}

ExpressionToken ExpressionTokenizer::Identifier()
{
    const qsizetype start = pos_;
    while (IsNamePart(At(pos_)))
        ++pos_;
    // The system values Page#, Line# and TotalPages# end in '#'; a
    // character code (#13) after a name is no part of it.
    if (At(pos_) == u'#' && !IsDigit(At(pos_ + 1)) && At(pos_ + 1) != u'$')
        ++pos_;
    return Make(ExpressionToken::Kind::Identifier, start, text_.mid(start, pos_ - start).toString());
}

// <name>, <dataset.field> or <dataset."field">, where names may hold
// spaces. Anything else leaves the '<' to be read as an operator; the
// characters looked at are then read again as ordinary tokens, and none
// of them can start another reference, so the work stays linear.
std::optional<ExpressionToken> ExpressionTokenizer::Reference()
{
    const qsizetype start = pos_;
    qsizetype i = pos_ + 1;
    if (!IsNameStart(At(i)))
        return std::nullopt;
    // A space right after '<' rules out a reference. So a < b > c reads as comparisons, while
    // a<b>c reads <b> as a reference.
    while (IsNamePart(At(i)) || At(i) == u' ' || At(i) == u'#')
        ++i;
    ExpressionToken token = Make(ExpressionToken::Kind::Reference, start,
                                 text_.mid(start + 1, i - start - 1).trimmed().toString());
    if (At(i) == u'.') {
        ++i;
        token.hasField = true;
        if (At(i) == u'"') {
            const qsizetype end = text_.indexOf(u'"', i + 1);
            // Without a closing double quote for the field, the whole thing falls back to '<' as a
            // symbol.
            if (end < 0)
                return std::nullopt;
            token.field = text_.mid(i + 1, end - i - 1).toString();
            i = end + 1;
        } else {
            const qsizetype fieldStart = i;
            while (IsNamePart(At(i)) || At(i) == u' ')
                ++i;
            token.field = text_.mid(fieldStart, i - fieldStart).trimmed().toString();
            if (token.field.isEmpty())
                return std::nullopt;
        }
    }
    if (At(i) != u'>')
        return std::nullopt;
    // pos_ moves only once the closing '>' is found; each failing path above leaves it at the '<'.
    pos_ = i + 1;
    return token;
}

ExpressionToken ExpressionTokenizer::Symbol()
{
    const qsizetype start = pos_;
    const QChar c = text_[pos_];
    const QChar next = At(pos_ + 1);
    // The two-character operators are tried first so that <= is one token, not < followed by =.
    if ((c == u'<' && (next == u'>' || next == u'=')) || (c == u'>' && next == u'=')) {
        pos_ += 2;
        return Make(ExpressionToken::Kind::Symbol, start, text_.mid(start, 2).toString());
    }
    static const QString kSingles = QStringLiteral("+-*/=<>(),.[]");
    if (!kSingles.contains(c))
        return Fail(start, QStringLiteral("The character \"%1\" cannot stand here.").arg(c));
    ++pos_;
    return Make(ExpressionToken::Kind::Symbol, start, QString(c));
}

} // namespace report::render
