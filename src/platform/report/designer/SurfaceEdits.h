#pragma once

#include "platform/report/designer/SelectionHandle.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DesignSelection;
class ReportDocument;

namespace report {
class Component;
} // namespace report

namespace report::designer {

class SurfaceLayout;

// What the design surface does to the objects and bands of the page it
// shows, each a single step of the document's history, and the picking
// that goes with it.
class SurfaceEdits
{
    Q_DECLARE_TR_FUNCTIONS(SurfaceEdits)

public:
    SurfaceEdits(ReportDocument &document, DesignSelection &selection, SurfaceLayout &layout);

    // The picked objects and bands that stand on the page shown.
    std::vector<Component *> Picked() const;

    // Moves objects and bands by offset (bands only up and down). An object
    // whose top left corner lands on another band goes into it, on that
    // band's grid.
    void Move(const std::vector<Component *> &objects, QPointF offset);
    // Moves the edges that handle holds by offset.
    void Resize(const std::vector<Component *> &objects, SelectionHandle handle, QPointF offset);
    // The picked ones by one unit: moved, or with resize grown or shrunk.
    void Nudge(QPointF by, bool resize);

    // Places objects under parent and picks them.
    void Insert(Component &parent, std::vector<std::unique_ptr<Component>> objects, const QString &text);
    void Delete();
    void Copy();
    void Cut();
    // Objects go into the band of what is picked, else the first band;
    // bands onto the page.
    void Paste();
    void Order(bool toFront);
    void SelectAll();
    // Picks the next object in drawing order, or the previous one.
    void Step(bool forward);

private:
    void ChangeBoxes(const std::vector<Component *> &objects, const std::function<QRectF(const QRectF &)> &change,
                     const QString &text);

    ReportDocument &m_document;
    DesignSelection &m_selection;
    SurfaceLayout &m_layout;
};

} // namespace report::designer
