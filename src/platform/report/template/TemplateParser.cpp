/*
 * Parses template bytes into an element tree in one forward pass. A cursor walks the bytes, start
 * tags push nodes onto a stack of open elements, and end tags pop them and attach them to their
 * parent. The first element attached with nothing open becomes the root and stops the pass. The
 * bytes before the root become Prolog, those after it Epilog, and the first line's break is
 * recorded. Each problem becomes a sentence with its line number; the pass ends at the first hard
 * error, and any elements still open are then closed so that what was read is kept.
 */
#include "platform/report/template/TemplateParser.h"

#include "platform/report/template/TemplateText.h"

#include <vector>

namespace report {
namespace {

// At most this many distinct unresolved entities get their own error sentence; any further ones
// are dropped without a word.
constexpr qsizetype kMaxEntitiesNamed = 10;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Any byte other than space, a quote, '=', '/', '<' or '>' counts as a name byte, UTF-8 lead and
// follow bytes included; names are not checked further.
bool IsNameChar(char c)
{
    return !IsSpace(c) && c != '=' && c != '/' && c != '>' && c != '<' && c != '"' && c != '\'';
}

// One pass over the bytes. Errors stop the pass; what was read stays.
class Parser
{
public:
    explicit Parser(const QByteArray &bytes) : m_bytes(bytes) {}

    ParsedTemplate Run()
    {
        const qsizetype firstBreak = m_bytes.indexOf('\n');
        // The firstBreak > 0 test keeps the index in range; a first line ending in CR LF makes CR
        // LF the recorded break.
        if (firstBreak > 0 && m_bytes[firstBreak - 1] == '\r')
            m_result.LineBreak = QByteArrayLiteral("\r\n");
        if (SkipProlog()) {
            // SkipProlog leaves m_at on the root's '<', so Prolog holds everything before it,
            // including a byte order mark.
            m_result.Prolog = m_bytes.left(m_at);
            ReadElements();
        }
        if (!m_open.empty()) {
            CloseOpenElements();
            // Open elements mean the root never closed, so no bytes followed it and the epilog is
            // set to a single line break.
            m_result.Epilog = m_result.LineBreak;
        }
        return std::move(m_result);
    }

private:
    int LineAt(qsizetype at)
    {
        // Errors and elements come in file order, so count forward from the last answer.
        if (at < m_lineCountedTo) {
            m_lineCountedTo = 0;
            m_line = 1;
        }
        for (; m_lineCountedTo < at && m_lineCountedTo < m_bytes.size(); ++m_lineCountedTo)
            if (m_bytes[m_lineCountedTo] == '\n')
                ++m_line;
        return m_line;
    }

    void Fail(const QString &what)
    {
        m_result.Errors.append(QStringLiteral("Line %1: %2").arg(LineAt(m_at)).arg(what));
    }

    // Requires m_at to be at most the byte count, as sliced does.
    bool StartsWith(const char *text) const { return QByteArrayView(m_bytes).sliced(m_at).startsWith(text); }

    void SkipSpace()
    {
        while (m_at < m_bytes.size() && IsSpace(m_bytes[m_at]))
            ++m_at;
    }

    // Moves past the next occurrence of end; false when the file ends first.
    bool SkipPast(const char *end)
    {
        const qsizetype found = m_bytes.indexOf(end, m_at);
        if (found < 0)
            return false;
        m_at = found + qstrlen(end);
        return true;
    }

    // The declaration, comments and a document type declaration before the
    // root element.
    bool SkipProlog()
    {
        // The byte order mark is skipped for parsing but stays in Prolog, which is taken from byte
        // 0.
        if (StartsWith("\xEF\xBB\xBF"))
            m_at += 3;
        for (;;) {
            SkipSpace();
            if (m_at >= m_bytes.size()) {
                m_result.Errors.append(QStringLiteral("The file holds no report: it is empty or not a report template."));
                return false;
            }
            if (StartsWith("<?")) {
                if (!SkipPast("?>"))
                    return Truncated();
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->"))
                    return Truncated();
            } else if (StartsWith("<!DOCTYPE")) {
                if (!SkipDocumentType())
                    return Truncated();
            } else if (m_bytes[m_at] == '<') {
                // Any other '<' is taken as the root's start tag, with m_at left on it.
                return true;
            } else {
                Fail(QStringLiteral("the file is not a report template (it does not begin with an XML element)."));
                return false;
            }
        }
    }

    // A '[' before the first '>' opens an internal subset that runs to "]>"; for example <!DOCTYPE
    // r [<!ENTITY a "b">]> ends after "]>", not at the '>' inside the entity declaration.
    bool SkipDocumentType()
    {
        const qsizetype start = m_at;
        const qsizetype open = m_bytes.indexOf('[', m_at);
        const qsizetype close = m_bytes.indexOf('>', m_at);
        if (close < 0)
            return false;
        if (open >= 0 && open < close) {
            const qsizetype subsetEnd = m_bytes.indexOf("]>", open);
            if (subsetEnd < 0)
                return false;
            if (QByteArrayView(m_bytes).sliced(open, subsetEnd - open).contains("<!ENTITY")) {
                // The cursor goes back to the declaration's start so that the error names its
                // line; the subset is then skipped and parsing goes on.
                m_at = start;
                Fail(QStringLiteral("the file declares entities; a report template has none, and they are not resolved."));
            }
            m_at = subsetEnd + 2;
        } else {
            m_at = close + 1;
        }
        return true;
    }

    bool Truncated()
    {
        // Moving to the end makes the error name the last line and ends every loop over the bytes.
        m_at = m_bytes.size();
        Fail(QStringLiteral("the file ends before the report is complete."));
        return false;
    }

    void ReadElements()
    {
        while (m_at < m_bytes.size()) {
            const qsizetype lt = m_bytes.indexOf('<', m_at);
            // Text between elements is skipped unread; with no further '<', the rest of the file
            // is ignored.
            if (lt < 0) {
                m_at = m_bytes.size();
                break;
            }
            m_at = lt;
            bool ok = true;
            // Comments, CDATA sections and processing instructions inside the tree are passed over
            // and not kept.
            if (StartsWith("<!--"))
                ok = SkipPast("-->");
            else if (StartsWith("<![CDATA["))
                ok = SkipPast("]]>");
            else if (StartsWith("<?"))
                ok = SkipPast("?>");
            else if (StartsWith("</"))
                ok = ReadEndTag();
            else
                ok = ReadStartTag();
            // A hard error stops the pass; Run then closes whatever is still open.
            if (!ok)
                return;
            // Once the root is attached, the rest of the file, whatever it holds, becomes the
            // epilog unparsed.
            if (m_result.Root) {
                m_result.Epilog = m_bytes.mid(m_at);
                return;
            }
        }
        // The bytes ran out with elements still open, so the file is reported as truncated.
        if (!m_open.empty())
            Truncated();
    }

    bool ReadStartTag()
    {
        TemplateNode node;
        ++m_at;
        const qsizetype nameStart = m_at;
        while (m_at < m_bytes.size() && IsNameChar(m_bytes[m_at]))
            ++m_at;
        if (m_at == nameStart) {
            Fail(QStringLiteral("the file is damaged: an element has no name."));
            return false;
        }
        // The count is taken after the name is read, so the limit covers every start tag,
        // self-closing ones included.
        if (++m_elements > TemplateParser::kMaxElements) {
            Fail(QStringLiteral("the file holds more elements than a report template can have."));
            return false;
        }
        node.Tag = QString::fromUtf8(QByteArrayView(m_bytes).sliced(nameStart, m_at - nameStart));
        for (;;) {
            SkipSpace();
            if (m_at >= m_bytes.size())
                return Truncated();
            if (StartsWith("/>")) {
                m_at += 2;
                // A self-closing element is attached at once and never enters the open stack, so
                // it adds no depth.
                Attach(std::move(node));
                return true;
            }
            if (m_bytes[m_at] == '>') {
                ++m_at;
                // Depth is checked only when an element opens; with kMaxDepth 256, the 257th
                // nested open tag is refused.
                if (static_cast<int>(m_open.size()) >= TemplateParser::kMaxDepth) {
                    Fail(QStringLiteral("the elements are nested too deeply for a report template."));
                    return false;
                }
                m_open.push_back(std::move(node));
                return true;
            }
            if (!ReadAttribute(node))
                return false;
        }
    }

    bool ReadAttribute(TemplateNode &node)
    {
        // One limit spans the whole file and one applies per element; for example, an element's
        // 257th attribute fails here.
        if (++m_attributes > TemplateParser::kMaxAttributes
            || static_cast<qsizetype>(node.Attributes.size()) >= TemplateParser::kMaxAttributesPerElement) {
            Fail(QStringLiteral("the file holds more attributes than a report template can have."));
            return false;
        }
        const qsizetype nameStart = m_at;
        while (m_at < m_bytes.size() && IsNameChar(m_bytes[m_at]))
            ++m_at;
        const qsizetype nameEnd = m_at;
        SkipSpace();
        // An attribute must be a name, optional space and '='; a bare name without a value is
        // refused.
        if (nameEnd == nameStart || m_at >= m_bytes.size() || m_bytes[m_at] != '=') {
            Fail(QStringLiteral("the file is damaged: the element <%1> has a malformed attribute.").arg(node.Tag));
            return false;
        }
        ++m_at;
        SkipSpace();
        if (m_at >= m_bytes.size() || (m_bytes[m_at] != '"' && m_bytes[m_at] != '\'')) {
            Fail(QStringLiteral("the file is damaged: an attribute of <%1> has no quoted value.").arg(node.Tag));
            return false;
        }
        const char quote = m_bytes[m_at++];
        // The value ends at the next byte equal to the opening quote, so the other kind of quote
        // may appear inside it unescaped.
        const qsizetype end = m_bytes.indexOf(quote, m_at);
        if (end < 0)
            return Truncated();
        TemplateAttribute attribute;
        attribute.Name = QString::fromUtf8(QByteArrayView(m_bytes).sliced(nameStart, nameEnd - nameStart));
        attribute.Raw = m_bytes.mid(m_at, end - m_at);
        QStringList unresolved;
        // The decoder fills unresolved with the entity names it left as written, and these are
        // reported below.
        attribute.Value = templatetext::DecodeAttribute(attribute.Raw, &unresolved);
        // Each entity is named once, and a file full of them gives a few
        // sentences, not one for every occurrence.
        for (const QString &entity : unresolved) {
            // With the limit at 10, names after the tenth distinct one, and every repeat, give no
            // sentence.
            if (m_unresolved.size() >= kMaxEntitiesNamed || m_unresolved.contains(entity))
                continue;
            m_unresolved.append(entity);
            Fail(QStringLiteral("the entity \"%1\" is not defined in a report template and is kept as written.").arg(entity));
        }
        // The writer puts every value in double quotes, so double quotes inside
        // a value that was in single quotes become references.
        if (quote == '\'')
            attribute.Raw.replace('"', "&#34;");
        m_at = end + 1;
        node.Attributes.push_back(std::move(attribute));
        return true;
    }

    bool ReadEndTag()
    {
        m_at += 2;
        const qsizetype nameStart = m_at;
        while (m_at < m_bytes.size() && IsNameChar(m_bytes[m_at]))
            ++m_at;
        const QString name = QString::fromUtf8(QByteArrayView(m_bytes).sliced(nameStart, m_at - nameStart));
        SkipSpace();
        // A missing '>' is treated as the file ending mid-tag.
        if (m_at >= m_bytes.size() || m_bytes[m_at] != '>')
            return Truncated();
        ++m_at;
        // Only the innermost open element may close; in <a><b></a>, the </a> fails because b is
        // still open.
        if (m_open.empty() || m_open.back().Tag != name) {
            Fail(QStringLiteral("the file is damaged: </%1> closes no open element.").arg(name));
            return false;
        }
        TemplateNode node = std::move(m_open.back());
        m_open.pop_back();
        // The popped node goes under the new innermost element, or becomes the root when none is
        // left.
        Attach(std::move(node));
        return true;
    }

    void Attach(TemplateNode node)
    {
        // With nothing open the node is the root; ReadElements then sees Root set and stops.
        if (m_open.empty())
            m_result.Root = std::move(node);
        else
            m_open.back().Children.push_back(std::move(node));
    }

    // Keeps what a damaged file held: every element still open is closed.
    void CloseOpenElements()
    {
        // Popping the innermost first puts each node under its parent, and the outermost becomes
        // Root.
        while (!m_open.empty()) {
            TemplateNode node = std::move(m_open.back());
            m_open.pop_back();
            Attach(std::move(node));
        }
    }

    // Refers to the caller's bytes, which must outlive the parser; Parse uses it for a single Run
    // within one expression.
    const QByteArray &m_bytes;
    // The cursor is the index of the next byte to read, from 0 up to the byte count.
    qsizetype m_at = 0;
    qsizetype m_lineCountedTo = 0;
    int m_line = 1;
    // These running totals are checked against the TemplateParser limits.
    qsizetype m_elements = 0;
    qsizetype m_attributes = 0;
    // Holds the entity names already reported, at most kMaxEntitiesNamed of them.
    QStringList m_unresolved;
    // Holds the elements whose start tag was read and whose end tag was not, outermost first.
    std::vector<TemplateNode> m_open;
    ParsedTemplate m_result;
};

} // namespace

ParsedTemplate TemplateParser::Parse(const QByteArray &bytes)
{
    // Each call gets a fresh Parser, so no counts, line positions or reported entities carry over
    // between files.
    return Parser(bytes).Run();
}

} // namespace report
