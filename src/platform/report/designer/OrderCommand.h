#pragma once

#include "platform/report/template/Component.h"

#include <QUndoCommand>

#include <vector>

// Brings objects to the front of their parent's drawing order, or sends them
// to the back, keeping their order among themselves.
class OrderCommand : public QUndoCommand
{
public:
    OrderCommand(const std::vector<report::Component *> &objects, bool toFront, const QString &text);

    bool IsEmpty() const { return m_parents.empty(); }

    void redo() override;
    void undo() override;

private:
    // A parent's children in their order before and after.
    struct Order
    {
        report::Component *Parent;
        std::vector<report::Component *> Before;
        std::vector<report::Component *> After;
    };

    static void Apply(report::Component &parent, const std::vector<report::Component *> &order);

    std::vector<Order> m_parents;
};
