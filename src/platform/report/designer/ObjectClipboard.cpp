#include "platform/report/designer/ObjectClipboard.h"

#include "platform/report/designer/DesignObjects.h"
#include "platform/report/template/ComponentTree.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

#include <QMimeData>

#include <algorithm>

namespace report::designer {

namespace {

// The child indices that lead from the report down to component.
std::vector<std::size_t> PathOf(const Component &component)
{
    std::vector<std::size_t> path;
    for (const Component *at = &component; at->Parent(); at = at->Parent())
        path.push_back(static_cast<std::size_t>(at->Parent()->IndexOf(at)));
    std::reverse(path.begin(), path.end());
    return path;
}

bool IsInside(const Component &component, const std::vector<const Component *> &others)
{
    for (const Component *up = component.Parent(); up; up = up->Parent()) {
        if (std::find(others.begin(), others.end(), up) != others.end())
            return true;
    }
    return false;
}

// Names the component and everything it holds so that none clashes with a
// name in report or one given before.
void Rename(Component &component, const Report &report, QStringList &taken)
{
    if (report.FindComponent(component.Name) || taken.contains(component.Name, Qt::CaseInsensitive))
        component.Name = DesignObjects::UniqueName(report, component.ClassName, taken);
    taken.append(component.Name);
    for (std::size_t i = 0; i < component.ChildCount(); ++i)
        Rename(*component.ChildAt(i), report, taken);
}

} // namespace

std::unique_ptr<QMimeData> ObjectsToMime(const Report &report, const std::vector<const Component *> &components)
{
    // A copy of the whole report is the way to a copy of its parts: the
    // writer and reader carry everything the model keeps.
    Report copy;
    TemplateReader::Read(TemplateWriter::Write(report), copy);

    std::vector<std::vector<std::size_t>> paths;
    for (const Component *component : components) {
        if (component->Parent() && !IsInside(*component, components))
            paths.push_back(PathOf(*component));
    }
    std::sort(paths.begin(), paths.end());

    Report clip;
    auto page = std::make_unique<ReportPage>();
    page->Name = QStringLiteral("Page1");
    // Taken from the last to the first, so the paths before stay valid.
    std::vector<std::unique_ptr<Component>> taken;
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        Component *parent = &copy;
        for (std::size_t i = 0; i + 1 < path->size(); ++i)
            parent = parent->ChildAt((*path)[i]);
        taken.push_back(ComponentTree::Take(*parent, path->back()));
    }
    for (auto object = taken.rbegin(); object != taken.rend(); ++object)
        ComponentTree::Insert(*page, page->ChildCount(), std::move(*object));
    ComponentTree::Insert(clip, 0, std::move(page));

    const QByteArray xml = TemplateWriter::Write(clip);
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kObjectsMimeType), xml);
    data->setText(QString::fromUtf8(xml));
    return data;
}

std::vector<std::unique_ptr<Component>> ObjectsFromMime(const QMimeData &data, const Report &report)
{
    const QString type = QString::fromLatin1(kObjectsMimeType);
    const QByteArray xml = data.hasFormat(type) ? data.data(type) : data.text().toUtf8();
    std::vector<std::unique_ptr<Component>> objects;
    if (!xml.contains("<"))
        return objects;
    Report clip;
    TemplateReader::Read(xml, clip);
    const std::vector<ReportPage *> pages = clip.Pages();
    if (pages.empty())
        return objects;
    QStringList taken;
    while (pages.front()->ChildCount() > 0) {
        objects.push_back(ComponentTree::Take(*pages.front(), 0));
        Rename(*objects.back(), report, taken);
    }
    return objects;
}

} // namespace report::designer
