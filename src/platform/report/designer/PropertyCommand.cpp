/*
 * Undoable property change built from PropertyChange requests. The constructor keeps each change
 * whose object has the named property and whose stored text differs, along with the text before.
 * Commands sharing a non-zero gesture merge into one on the undo stack.
 */
#include "platform/report/designer/PropertyCommand.h"

#include "platform/report/template/ModelEditing.h"

namespace {

// Commands of a gesture share this id; mergeWith tells gestures apart.
constexpr int kGestureId = 1;

bool HasProperty(const report::Component &object, const QString &name)
{
    for (const report::PropertyInfo &info : report::PropertiesOf(object))
        if (info.Name == name)
            return true;
    return false;
}

} // namespace

PropertyCommand::PropertyCommand(const std::vector<PropertyChange> &changes, const QString &text, int gesture)
    : QUndoCommand(text), m_gesture(gesture)
{
    for (const PropertyChange &change : changes) {
        if (!change.Object || !HasProperty(*change.Object, change.Name))
            continue;
        const QString before = report::PropertyText(*change.Object, change.Name);
        if (before != change.Value)
            m_steps.push_back({change.Object, change.Name, before, change.Value});
    }
}

int PropertyCommand::id() const
{
    // A zero gesture gives -1, and Qt's undo stack never merges a command whose id is -1.
    return m_gesture != 0 ? kGestureId : -1;
}

bool PropertyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const PropertyCommand *>(other);
    if (next->m_gesture != m_gesture)
        return false;
    // A later change of the same property keeps this command's Before and takes the later After,
    // so one undo returns to the value before the whole gesture.
    for (const Step &step : next->m_steps) {
        auto same = std::find_if(m_steps.begin(), m_steps.end(), [&](const Step &mine) {
            return mine.Object == step.Object && mine.Name == step.Name;
        });
        if (same != m_steps.end())
            same->After = step.After;
        else
            m_steps.push_back(step);
    }
    return true;
}

void PropertyCommand::redo()
{
    for (const Step &step : m_steps)
        report::SetProperty(*step.Object, step.Name, step.After);
}

void PropertyCommand::undo()
{
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
        report::SetProperty(*step->Object, step->Name, step->Before);
}
