#pragma once

#include "platform/report/template/Component.h"

#include <QUndoCommand>

#include <cstddef>
#include <memory>
#include <vector>

// Puts objects into the report or takes them out; undoing does the other.
// The command owns the objects while they are out of the report, so the
// same objects (and every pointer to them) come back.
class PlacementCommand : public QUndoCommand
{
public:
    struct Placement
    {
        report::Component *Parent;
        std::size_t Index;
        report::Component *Object;
        std::unique_ptr<report::Component> Held;
    };

    // Objects to insert: each Held, with the place it is to have.
    static std::unique_ptr<PlacementCommand> Insert(std::vector<Placement> placements, const QString &text);
    // Objects in the report to take out. Objects inside another one of the
    // list go with it.
    static std::unique_ptr<PlacementCommand> Remove(const std::vector<report::Component *> &objects,
                                                    const QString &text);

    bool IsEmpty() const { return m_placements.empty(); }

    void redo() override;
    void undo() override;

private:
    PlacementCommand(std::vector<Placement> placements, bool inserts, const QString &text);

    // In the order of m_placements (sorted by parent, then place).
    void Place();
    void Lift();

    std::vector<Placement> m_placements;
    bool m_inserts;
};
