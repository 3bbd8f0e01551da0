#include "platform/report/template/TemplateReader.h"

#include "platform/report/template/ComponentFactory.h"
#include "platform/report/template/ComponentTree.h"
#include "platform/report/template/PropertyLoader.h"
#include "platform/report/template/TemplateParser.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace report {
namespace {

// Larger files are no templates; refusing them keeps memory bounded.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// Parents of parents are followed this far, which also ends a report that
// names itself as its parent.
constexpr int kMaxParentDepth = 8;

QByteArray ReadBytes(const QString &path, QStringList &errors)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        errors.append(QStringLiteral("\"%1\" is a folder, not a report template.").arg(path));
        return {};
    }
    QFile file(path);
    QByteArray bytes;
    bool tooLarge = false;
    if (file.open(QIODevice::ReadOnly)) {
        // A file is measured before it is read, so a huge one is not read and
        // a small one gets no buffer of the limit's size; a device, whose size
        // is unknown, is read up to the limit.
        tooLarge = !file.isSequential() && file.size() > kMaxFileSize;
        if (!tooLarge) {
            bytes = file.isSequential() ? file.read(kMaxFileSize + 1) : file.readAll();
            tooLarge = bytes.size() > kMaxFileSize;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        errors.append(QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, file.errorString()));
        return {};
    }
    if (tooLarge) {
        errors.append(QStringLiteral("The file \"%1\" is too large to be a report template.").arg(path));
        return {};
    }
    return bytes;
}

// Builds the model from an element tree, and lays an inherited report over
// its parent.
class Builder
{
public:
    Builder(Report &report, QStringList &errors) : m_report(report), m_errors(errors) {}

    // False when the root element is no report's.
    bool BuildRoot(TemplateNode root, const QString &folder, int depth)
    {
        if (root.Tag == u"TfrxReport") {
            Build(m_report, std::move(root));
        } else if (root.Tag == u"inherited") {
            BuildInherited(std::move(root), folder, depth);
        } else {
            m_errors.append(QStringLiteral("The file is not a report template: its root element is <%1>.").arg(root.Tag));
            return false;
        }
        return true;
    }

private:
    void Build(Component &component, TemplateNode node)
    {
        std::vector<TemplateNode> children = std::move(node.Children);
        node.Children.clear();
        component.Source = std::move(node);
        Load(component);
        for (TemplateNode &child : children)
            Add(component, std::move(child));
    }

    void Load(Component &component)
    {
        PropertyLoader loader(component.Source);
        component.VisitProperties(loader);
    }

    void Add(Component &parent, TemplateNode child)
    {
        if (auto component = CreateComponent(child.Tag, parent)) {
            Build(*component, std::move(child));
            ComponentTree::Insert(parent, parent.ChildCount(), std::move(component));
        } else {
            Keep(parent, std::move(child));
        }
    }

    void Keep(Component &parent, TemplateNode child)
    {
        if (&parent == &m_report && child.Tag == u"Datasets")
            m_report.Datasets = Report::DatasetsOf(child);
        child.Before = parent.ChildCount();
        parent.Source.Children.push_back(std::move(child));
    }

    void BuildInherited(TemplateNode root, const QString &folder, int depth)
    {
        const QString parentReport = root.Value(QStringLiteral("ParentReport"));
        const qsizetype slash = std::max(parentReport.lastIndexOf(u'/'), parentReport.lastIndexOf(u'\\'));
        const QString fileName = parentReport.mid(slash + 1);
        const QString path = folder + u'/' + fileName;
        m_report.Inherited = true;
        if (depth >= kMaxParentDepth) {
            m_errors.append(QStringLiteral("The parent report \"%1\" leads to too many levels of parents, or back to "
                                           "the report itself.").arg(parentReport));
        } else if (folder.isEmpty() || fileName.isEmpty() || !QFileInfo(path).isFile()) {
            m_errors.append(QStringLiteral("The parent report \"%1\" of this inherited report was not found in the "
                                           "folder \"%2\".").arg(parentReport, folder));
        } else if (std::optional<TemplateNode> parentRoot = ReadParent(path)) {
            BuildRoot(std::move(*parentRoot), QFileInfo(path).absolutePath(), depth + 1);
            MarkInherited(m_report);
            Merge(m_report, std::move(root));
            return;
        }
        Build(m_report, std::move(root));
    }

    std::optional<TemplateNode> ReadParent(const QString &path)
    {
        QStringList errors;
        ParsedTemplate parsed = TemplateParser::Parse(ReadBytes(path, errors));
        errors += parsed.Errors;
        for (const QString &error : errors)
            m_errors.append(QStringLiteral("In the parent report \"%1\": %2").arg(path, error));
        return std::move(parsed.Root);
    }

    // What the parent file holds is written back to the child only as
    // "inherited" elements that name their component, with the attributes
    // the child changes.
    static void MarkInherited(Component &component, bool keepName = false)
    {
        component.Inherited = true;
        for (TemplateAttribute &attribute : component.Source.Attributes)
            attribute.Stored = keepName && attribute.Name == u"Name";
        component.Source.Children.clear();
        for (std::size_t index = 0; index < component.ChildCount(); ++index)
            MarkInherited(*component.ChildAt(index), true);
    }

    // Names are looked up in hashes, so that a report that inherits many
    // objects (or attributes) is merged in time linear in their number.
    void Merge(Component &component, TemplateNode node)
    {
        std::vector<TemplateAttribute> attributes = std::move(node.Attributes);
        QSet<QString> own;
        for (const TemplateAttribute &attribute : attributes)
            own.insert(attribute.Name);
        for (TemplateAttribute &inherited : component.Source.Attributes)
            if (!own.contains(inherited.Name))
                attributes.push_back(std::move(inherited));
        component.Source.Attributes = std::move(attributes);
        component.Source.Tag = node.Tag;
        Load(component);

        std::vector<std::unique_ptr<Component>> inheritedObjects = ComponentTree::TakeAll(component);
        // The places of the inherited objects of each name, the first last.
        QHash<QString, std::vector<std::size_t>> places;
        for (std::size_t index = inheritedObjects.size(); index-- > 0;)
            places[inheritedObjects[index]->Name].push_back(index);
        for (TemplateNode &child : node.Children) {
            if (child.Tag != u"inherited") {
                Add(component, std::move(child));
                continue;
            }
            const auto match = places.find(child.Value(QStringLiteral("Name")));
            if (match == places.end() || match->empty()) {
                Keep(component, std::move(child));
                continue;
            }
            ComponentTree::Insert(component, component.ChildCount(), std::move(inheritedObjects[match->back()]));
            match->pop_back();
            Merge(*component.ChildAt(component.ChildCount() - 1), std::move(child));
        }
        for (auto &object : inheritedObjects)
            if (object)
                ComponentTree::Insert(component, component.ChildCount(), std::move(object));
    }

    Report &m_report;
    QStringList &m_errors;
};

} // namespace

QStringList TemplateReader::Read(const QByteArray &bytes, Report &report, const QString &folder)
{
    report.Clear();
    ParsedTemplate parsed = TemplateParser::Parse(bytes);
    QStringList errors = std::move(parsed.Errors);
    // A file that holds no report leaves the new report's declaration, so
    // that a save still writes a whole template.
    if (parsed.Root && Builder(report, errors).BuildRoot(std::move(*parsed.Root), folder, 0)) {
        report.Prolog = parsed.Prolog;
        report.Epilog = parsed.Epilog;
        report.LineBreak = parsed.LineBreak;
    }
    report.NotifyReset();
    return errors;
}

QStringList TemplateReader::ReadFile(const QString &path, Report &report)
{
    QStringList errors;
    const QByteArray bytes = ReadBytes(path, errors);
    if (!errors.isEmpty()) {
        report.Clear();
        report.NotifyReset();
        return errors;
    }
    return Read(bytes, report, QFileInfo(path).absolutePath());
}

} // namespace report
