/*
 * Serialises a Report back into template bytes by walking its component tree. The prolog and
 * epilog bytes are copied around the root element, and each component's attributes start from
 * those read, pass through a PropertySaver visit and are written as their raw bytes. Elements the
 * reader kept are written verbatim and placed between child components by their Before index, with
 * the report's dataset list refreshed first. WriteFile hands the bytes to an atomic replace.
 */
#include "platform/report/template/TemplateWriter.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/report/template/PropertySaver.h"
#include "platform/report/template/TemplateText.h"

#include <cstring>

namespace report {
namespace {

class Writer
{
public:
    explicit Writer(const Report &report) : m_report(report) {}

    QByteArray Run()
    {
        m_out = m_report.Prolog;
        WriteComponent(m_report, 0);
        m_out += m_report.Epilog;
        return std::move(m_out);
    }

private:
    void Indent(int depth) { m_out += QByteArray(2 * depth, ' '); }

    // Leaves the start tag open so the caller closes it with "/>" or ">"; attributes not marked
    // Stored are left out, and Raw is written as it stands, already encoded.
    void WriteStart(const QString &tag, const std::vector<TemplateAttribute> &attributes, int depth)
    {
        Indent(depth);
        m_out += '<' + tag.toUtf8();
        for (const TemplateAttribute &attribute : attributes)
            if (attribute.Stored)
                m_out += ' ' + attribute.Name.toUtf8() + "=\"" + attribute.Raw + '"';
    }

    void WriteEnd(const QString &tag, int depth)
    {
        Indent(depth);
        m_out += "</" + tag.toUtf8() + '>';
    }

    void WriteKept(const TemplateNode &node, int depth)
    {
        WriteStart(node.Tag, node.Attributes, depth);
        // A kept element with no children is self-closing; otherwise each child and the end tag
        // start on a new line with the report's own line break, one level deeper.
        if (node.Children.empty()) {
            m_out += "/>";
            return;
        }
        m_out += '>';
        for (const TemplateNode &child : node.Children) {
            m_out += m_report.LineBreak;
            WriteKept(child, depth + 1);
        }
        m_out += m_report.LineBreak;
        WriteEnd(node.Tag, depth);
    }

    // The dataset list as an element, as the pack writes it.
    TemplateNode DatasetsNode() const
    {
        TemplateNode node;
        node.Tag = QStringLiteral("Datasets");
        for (const DatasetEntry &entry : m_report.Datasets) {
            TemplateNode item;
            item.Tag = QStringLiteral("item");
            // DataSet is written only when set, DataSetName for every entry.
            if (!entry.DataSet.isEmpty())
                item.Attributes.push_back({QStringLiteral("DataSet"), entry.DataSet,
                                           templatetext::EncodeAttribute(entry.DataSet), true});
            item.Attributes.push_back({QStringLiteral("DataSetName"), entry.DataSetName,
                                       templatetext::EncodeAttribute(entry.DataSetName), true});
            node.Children.push_back(std::move(item));
        }
        return node;
    }

    // The report's kept elements with the dataset list brought up to date:
    // the element as read while the list is unchanged, else a new one.
    std::vector<TemplateNode> ReportKeptNodes() const
    {
        std::vector<TemplateNode> kept = m_report.Source.Children;
        TemplateNode current = DatasetsNode();
        bool found = false;
        for (auto node = kept.begin(); node != kept.end(); ++node) {
            if (node->Tag != u"Datasets")
                continue;
            found = true;
            // An unchanged list leaves the element as read, so its bytes are kept; a changed one
            // takes the old element's Before so it stays in place, and an emptied list drops the
            // element.
            if (Report::DatasetsOf(*node) == m_report.Datasets)
                break;
            current.Before = node->Before;
            if (m_report.Datasets.empty())
                kept.erase(node);
            else
                *node = std::move(current);
            break;
        }
        // A list that had no element yet is put first among the kept elements.
        if (!found && !m_report.Datasets.empty())
            kept.insert(kept.begin(), std::move(current));
        return kept;
    }

    void WriteComponent(const Component &component, int depth)
    {
        TemplateNode node;
        // Starts from the attributes as read so that those the model does not type survive; the
        // attributes the node holds after the visit are the ones written.
        node.Attributes = component.Source.Attributes;
        PropertySaver saver(node);
        component.VisitProperties(saver);

        // An inherited component is written under the tag "inherited" instead of its class name.
        const QString tag = component.Inherited ? QStringLiteral("inherited") : component.ClassName;
        const std::vector<TemplateNode> kept =
            &component == &m_report ? ReportKeptNodes() : component.Source.Children;
        WriteStart(tag, node.Attributes, depth);
        const std::size_t childCount = component.ChildCount();
        // Only a component with neither kept elements nor children is self-closing.
        if (kept.empty() && childCount == 0) {
            m_out += "/>";
            return;
        }
        m_out += '>';
        auto next = kept.begin();
        // Runs one step past the last child so that index == childCount flushes every kept element
        // left. Kept elements are taken in order: with two children and one kept element whose
        // Before is 1, it comes out between child 0 and child 1.
        for (std::size_t index = 0; index <= childCount; ++index) {
            for (; next != kept.end() && (next->Before <= index || index == childCount); ++next) {
                m_out += m_report.LineBreak;
                WriteKept(*next, depth + 1);
            }
            if (index < childCount) {
                m_out += m_report.LineBreak;
                WriteComponent(*component.ChildAt(index), depth + 1);
            }
        }
        m_out += m_report.LineBreak;
        WriteEnd(tag, depth);
    }

    const Report &m_report;
    QByteArray m_out;
};

} // namespace

QByteArray TemplateWriter::Write(const Report &report)
{
    return Writer(report).Run();
}

QString TemplateWriter::WriteFile(const Report &report, const QString &path)
{
    using platform::AtomicFileWriter;
    // A nonzero return is the system error number, turned into text by strerror.
    if (const int error = AtomicFileWriter::Replace(path, Write(report), AtomicFileWriter::Permissions::LikeExisting))
        return QStringLiteral("The report could not be saved to \"%1\": %2.")
            .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return {};
}

} // namespace report
