#pragma once

#include "platform/report/designer/ReportDocument.h"

#include <QUndoCommand>

#include <vector>

// Sets properties of components from their stored texts, remembering the
// texts before, so undo writes back exactly what was there.
class PropertyCommand : public QUndoCommand
{
public:
    // Leaves out changes that name no property of their object or that
    // change nothing.
    PropertyCommand(const std::vector<PropertyChange> &changes, const QString &text, int gesture);

    bool IsEmpty() const { return m_steps.empty(); }

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    struct Step
    {
        report::Component *Object;
        QString Name;
        QString Before;
        QString After;
    };

    std::vector<Step> m_steps;
    int m_gesture;
};
