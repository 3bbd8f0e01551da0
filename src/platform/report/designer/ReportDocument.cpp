/*
 * Forwards the host report's model and file name, and turns each edit request into a command on
 * the undo stack. Each editing call builds its command and pushes it only when it would change
 * something, so no empty step enters the history. The document observes the model to clear the
 * history when the report is reset, and relays the stack's clean state as modifiedChanged.
 */
#include "platform/report/designer/ReportDocument.h"

#include "platform/report/designer/OrderCommand.h"
#include "platform/report/designer/PlacementCommand.h"
#include "platform/report/designer/PropertyCommand.h"
#include "platform/report/ui/TfrxReport.h"

ReportDocument::ReportDocument(TfrxReport &host, QObject *parent) : QObject(parent), m_host(host)
{
    Model().AddObserver(this);
    // cleanChanged reports whether the stack is clean, so modifiedChanged sends its inverse.
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

ReportDocument::~ReportDocument()
{
    Model().RemoveObserver(this);
}

report::Report &ReportDocument::Model()
{
    return m_host.Template();
}

const report::Report &ReportDocument::Model() const
{
    return m_host.Template();
}

QString ReportDocument::FileName() const
{
    return m_host.FileName();
}

void ReportDocument::SetFileName(const QString &fileName)
{
    m_host.SetFileName(fileName);
}

void ReportDocument::InsertObjects(report::Component &parent, std::vector<std::unique_ptr<report::Component>> objects,
                                   int index, const QString &text)
{
    // A negative index means the end, and an index past the end is clamped to it; with 3 children
    // and index 7, the objects go in at 3, 4 and on.
    std::size_t place = index < 0 ? parent.ChildCount() : std::min<std::size_t>(index, parent.ChildCount());
    std::vector<PlacementCommand::Placement> placements;
    // Null objects are skipped without using a place, so the others stay next to each other.
    for (auto &object : objects)
        if (object)
            placements.push_back({&parent, place++, nullptr, std::move(object)});
    if (!placements.empty())
        m_undo.push(PlacementCommand::Insert(std::move(placements), text).release());
}

void ReportDocument::RemoveObjects(const std::vector<report::Component *> &objects, const QString &text)
{
    auto command = PlacementCommand::Remove(objects, text);
    if (!command->IsEmpty())
        m_undo.push(command.release());
}

bool ReportDocument::SetProperties(const std::vector<PropertyChange> &changes, const QString &text, int gesture)
{
    // The command leaves out changes that name no property; if none remain, nothing is pushed and
    // false tells the caller no edit took place.
    auto command = std::make_unique<PropertyCommand>(changes, text, gesture);
    if (command->IsEmpty())
        return false;
    m_undo.push(command.release());
    return true;
}

bool ReportDocument::SetProperty(report::Component &object, const QString &name, const QString &value)
{
    // The undo text names the property, as "Change Left". Gesture 0 means this step never merges
    // with another.
    return SetProperties({{&object, name, value}}, tr("Change %1").arg(name));
}

void ReportDocument::MoveInOrder(const std::vector<report::Component *> &objects, bool toFront)
{
    auto command = std::make_unique<OrderCommand>(objects, toFront, toFront ? tr("Bring to front") : tr("Send to back"));
    if (!command->IsEmpty())
        m_undo.push(command.release());
}

void ReportDocument::ReportReset()
{
    // The history points at components that are gone.
    m_undo.clear();
}
