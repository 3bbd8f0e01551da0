#include "platform/report/render/ExpressionEvaluator.h"

#include "platform/core/TfrxDataSet.h"

#include <QRegularExpression>

namespace report::render {

namespace {

// Finds the bracket that closes the one at open, skipping nested brackets
// and quoted texts; -1 when there is none.
qsizetype ClosingBracket(const QString &text, qsizetype open)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

QString Unwrapped(QString expression)
{
    expression = expression.trimmed();
    while (expression.size() >= 2 && expression.front() == u'<' && expression.back() == u'>'
           && !expression.mid(1, expression.size() - 2).contains(u'<'))
        expression = expression.mid(1, expression.size() - 2).trimmed();
    return expression;
}

} // namespace

ExpressionEvaluator::ExpressionEvaluator(const std::vector<TfrxDataSet *> &datasets, QLocale locale)
    : datasets_(datasets), locale_(std::move(locale))
{
}

TfrxDataSet *ExpressionEvaluator::FindDataSet(const QString &name) const
{
    for (TfrxDataSet *dataset : datasets_) {
        if (dataset && dataset->UserName().compare(name, Qt::CaseInsensitive) == 0)
            return dataset;
    }
    return nullptr;
}

void ExpressionEvaluator::SetVariable(const QString &name, const QString &expression)
{
    variables_.insert(name.toLower(), expression);
}

std::optional<ExpressionEvaluator::Result> ExpressionEvaluator::Evaluate(const QString &expression) const
{
    return Evaluate(expression, 0);
}

std::optional<ExpressionEvaluator::Result> ExpressionEvaluator::Evaluate(const QString &raw, int depth) const
{
    // Variables may name one another; a loop among them cannot be evaluated.
    constexpr int kMaxVariableDepth = 16;
    const QString expression = Unwrapped(raw);
    if (const auto variable = variables_.constFind(expression.toLower()); variable != variables_.cend())
        return depth < kMaxVariableDepth ? Evaluate(*variable, depth + 1) : std::nullopt;
    static const QRegularExpression field(QStringLiteral(R"re(^([A-Za-z_][\w ]*?)\s*\.\s*(?:"([^"]+)"|(\w+))$)re"));
    if (const auto m = field.match(expression); m.hasMatch()) {
        TfrxDataSet *dataset = FindDataSet(m.captured(1));
        const QString name = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
        if (!dataset || !dataset->HasField(name))
            return std::nullopt;
        if (dataset->Eof())
            return Result{};
        return Result{dataset->Value(name), dataset->DisplayText(name)};
    }
    const QString word = expression.toLower();
    if (word == u"date")
        return Result{now_.date(), locale_.toString(now_.date(), QLocale::ShortFormat)};
    if (word == u"time")
        return Result{now_.time(), locale_.toString(now_.time(), QLocale::ShortFormat)};
    if (word == u"now")
        return Result{now_, locale_.toString(now_, QLocale::ShortFormat)};
    if (word == u"page#" || word == u"page")
        return Result{page_, QString::number(page_)};
    if (word == u"totalpages#" || word == u"totalpages")
        return Result{totalPages_, QString::number(totalPages_)};
    if (word == u"line#" || word == u"line")
        return Result{line_, QString::number(line_)};
    if (expression.size() >= 2 && expression.front() == u'\'' && expression.back() == u'\'') {
        const QString literal = expression.mid(1, expression.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        return Result{literal, literal};
    }
    bool isNumber = false;
    const double number = expression.toDouble(&isNumber);
    if (isNumber)
        return Result{number, expression};
    return std::nullopt;
}

QString ExpressionEvaluator::Expand(const QString &text, const DisplayFormat &format, QStringList &unresolved) const
{
    static const QRegularExpression inlineFormat(QStringLiteral(R"(^(.*?)\s#([nNdDbB])(.+)$)"));
    QString out;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u'[', from);
        const qsizetype close = open < 0 ? -1 : ClosingBracket(text, open);
        if (close < 0) {
            out += text.mid(from);
            break;
        }
        out += text.mid(from, open - from);
        QString expression = text.mid(open + 1, close - open - 1);
        DisplayFormat used = format;
        if (const auto m = inlineFormat.match(expression); m.hasMatch()) {
            expression = m.captured(1);
            const QChar kind = m.captured(2).front().toLower();
            used.kind = kind == u'n' ? DisplayFormat::Kind::Numeric
                        : kind == u'd' ? DisplayFormat::Kind::DateTime
                                       : DisplayFormat::Kind::Boolean;
            used.formatStr = m.captured(3);
        }
        if (const auto result = Evaluate(expression)) {
            if (!used.Hides(result->value))
                out += used.kind == DisplayFormat::Kind::Text ? result->text : used.Apply(result->value, locale_);
        } else {
            const QString written = text.mid(open, close - open + 1);
            out += written;
            unresolved.append(written);
        }
        from = close + 1;
    }
    return out;
}

} // namespace report::render
