/*
 * Turns design surface commands into document changes: boxes come from SurfaceLayout in page
 * pixels, are changed, and go back to ReportDocument as property changes under the command's text.
 * Move, when objects change band, and Paste wrap several document calls in one undo macro, then
 * set the selection to the components that now stand there. Picked narrows the shared
 * DesignSelection to what the shown layout holds, so edits touch only the page on screen.
 */
#include "platform/report/designer/SurfaceEdits.h"

#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/ObjectClipboard.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/designer/SurfaceLayout.h"
#include "platform/report/template/Band.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/TemplateText.h"
#include "platform/report/template/View.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <map>

namespace report::designer {

namespace {

// The changes that give a component the box after instead of before: only
// the sides that differ, in the stored form. A band has only a top and a
// height.
void AddBoxChanges(std::vector<PropertyChange> &changes, Component *component, const QRectF &before,
                   const QRectF &after)
{
    // Adds a change only for a side that moved, as the stored value plus the box's difference, so
    // the page offset of the box drops out: a View at Left 20 whose box moves from x 100 to 112
    // gets Left 32.
    auto add = [&](const char *name, double stored, double delta) {
        if (delta != 0)
            changes.push_back({component, QString::fromLatin1(name), templatetext::FormatNumber(stored + delta)});
    };
    // A component that is neither a View nor a Band adds nothing; for a band any change of left or
    // width is dropped.
    if (auto *view = dynamic_cast<View *>(component)) {
        add("Left", view->Left, after.left() - before.left());
        add("Top", view->Top, after.top() - before.top());
        add("Width", view->Width, after.width() - before.width());
        add("Height", view->Height, after.height() - before.height());
    } else if (auto *band = dynamic_cast<Band *>(component)) {
        add("Top", band->Top, after.top() - before.top());
        add("Height", band->Height, after.height() - before.height());
    }
}

} // namespace

SurfaceEdits::SurfaceEdits(ReportDocument &document, DesignSelection &selection, SurfaceLayout &layout)
    : m_document(document), m_selection(selection), m_layout(layout)
{
}

// Keeps the selection's order; what is on another page, or is neither a View nor a Band, is left
// out because IsShown is false for it.
std::vector<Component *> SurfaceEdits::Picked() const
{
    std::vector<Component *> placed;
    for (Component *component : m_selection.Items()) {
        if (m_layout.IsShown(component))
            placed.push_back(component);
    }
    return placed;
}

// Every box is read before any change is sent; components whose box comes back equal add nothing,
// and with no changes at all there is no document call, so an unchanged drag leaves no undo step.
void SurfaceEdits::ChangeBoxes(const std::vector<Component *> &objects,
                               const std::function<QRectF(const QRectF &)> &change, const QString &text)
{
    std::vector<PropertyChange> changes;
    for (Component *component : objects) {
        const QRectF before = m_layout.BoxOf(component);
        AddBoxChanges(changes, component, before, change(before));
    }
    if (!changes.empty())
        m_document.SetProperties(changes, text);
}

// Sorts the objects into those that only change their box and those that leave their band: a named
// View inside a band whose moved top left corner lies inside a different band. The name is needed
// to match its pasted copy to its arrival below.
void SurfaceEdits::Move(const std::vector<Component *> &objects, QPointF offset)
{
    const auto moved = [&](const QRectF &box) { return box.translated(offset); };
    std::vector<Component *> staying;
    std::vector<Component *> leaving;
    // Two leaving objects with the same name keep only the later one's arrival.
    std::map<QString, std::pair<Component *, QPointF>> arrivals; // by name: the new band, the place in it
    for (Component *component : objects) {
        const QPointF corner = moved(m_layout.BoxOf(component)).topLeft();
        // The band is used only if its rect contains the moved corner; a corner outside every band
        // keeps the object in its own band, moved as a box.
        const auto *place = m_layout.Get().BandAt(corner);
        const bool leaves = dynamic_cast<View *>(component) && dynamic_cast<Band *>(component->Parent()) &&
                            !component->Name.isEmpty() && place && place->rect.contains(corner) &&
                            place->band != component->Parent();
        if (!leaves) {
            staying.push_back(component);
            continue;
        }
        leaving.push_back(component);
        // The arrival is snapped when snapping is on: with a grid of 4 units, a corner 10 units
        // right of the band's left lands at x 12.
        arrivals[component->Name] = {m_layout.Editable(place->band), m_layout.PlaceIn(place->rect, corner)};
    }
    // With nothing leaving, the move is a plain box change and needs no macro.
    if (leaving.empty()) {
        ChangeBoxes(staying, moved, tr("Move"));
        return;
    }
    // Taken out and put back in through the template text, as a cut and a
    // paste would, all in one step.
    m_document.UndoStack().beginMacro(tr("Move"));
    ChangeBoxes(staying, moved, tr("Move"));
    // The leaving objects are serialised while still in the model, before RemoveObjects takes them
    // out.
    const std::unique_ptr<QMimeData> carried =
        ObjectsToMime(m_document.Model(), std::vector<const Component *>(leaving.begin(), leaving.end()));
    m_document.RemoveObjects(leaving, tr("Move"));
    std::map<Component *, std::vector<std::unique_ptr<Component>>> byBand;
    std::vector<Component *> picked = staying;
    // Read-back copies whose name has no arrival, or that are not Views, are dropped; each kept
    // one gets Left and Top from its arrival, in its new band's terms.
    for (auto &object : ObjectsFromMime(*carried, m_document.Model())) {
        const auto arrival = arrivals.find(object->Name);
        auto *view = dynamic_cast<View *>(object.get());
        if (arrival == arrivals.end() || !view)
            continue;
        view->Left = arrival->second.second.x();
        view->Top = arrival->second.second.y();
        picked.push_back(object.get());
        byBand[arrival->second.first].push_back(std::move(object));
    }
    // One insertion per target band, appended at the end, inside the same macro.
    for (auto &[band, arriving] : byBand)
        m_document.InsertObjects(*band, std::move(arriving), -1, tr("Move"));
    m_document.UndoStack().endMacro();
    // The selection becomes the staying components and the new copies, not the removed originals.
    m_selection.Set(picked);
}

void SurfaceEdits::Resize(const std::vector<Component *> &objects, SelectionHandle handle, QPointF offset)
{
    // Every box is resized with the same handle and offset, so a multiple selection changes
    // together as one step.
    ChangeBoxes(objects, [&](const QRectF &box) { return ResizedBox(box, handle, offset); }, tr("Size"));
}

void SurfaceEdits::Nudge(QPointF by, bool resize)
{
    // With no vertical part bands are dropped, as nothing they store would change; with one they
    // stay, and only their Top or Height is written.
    std::vector<Component *> objects = Picked();
    // Bands move only up and down.
    if (by.y() == 0)
        objects.erase(std::remove_if(objects.begin(), objects.end(), [](Component *c) { return dynamic_cast<Band *>(c); }),
                      objects.end());
    // With resize the top left stays and each side grows by by, held at zero: a 10 by 4 box nudged
    // by (-12, 1) becomes 0 by 5.
    ChangeBoxes(objects, [&](const QRectF &box) {
        if (!resize)
            return box.translated(by);
        return QRectF(box.topLeft(), QSizeF(std::max(0.0, box.width() + by.x()), std::max(0.0, box.height() + by.y())));
    }, resize ? tr("Size") : tr("Move"));
}

void SurfaceEdits::Insert(Component &parent, std::vector<std::unique_ptr<Component>> objects, const QString &text)
{
    // Pointers are taken before ownership moves into the document, so the new objects can be
    // selected afterwards.
    std::vector<Component *> inserted;
    for (const auto &object : objects)
        inserted.push_back(object.get());
    m_document.InsertObjects(parent, std::move(objects), -1, text);
    m_selection.Set(inserted);
}

void SurfaceEdits::Delete()
{
    // An empty pick makes no call and so no undo step.
    const std::vector<Component *> doomed = Picked();
    if (!doomed.empty())
        m_document.RemoveObjects(doomed, tr("Delete"));
}

void SurfaceEdits::Copy()
{
    const std::vector<Component *> picked = Picked();
    if (picked.empty())
        return;
    const std::vector<const Component *> objects(picked.begin(), picked.end());
    // release hands the mime data to the clipboard, which owns it from then on.
    QApplication::clipboard()->setMimeData(ObjectsToMime(m_document.Model(), objects).release());
}

void SurfaceEdits::Cut()
{
    // Two separate actions: only the Delete is an undo step, and with nothing picked neither does
    // anything.
    Copy();
    Delete();
}

void SurfaceEdits::Paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ReportPage *page = m_layout.Page();
    if (!data || !page)
        return;
    std::vector<std::unique_ptr<Component>> objects = ObjectsFromMime(*data, m_document.Model());
    if (objects.empty())
        return;
    // The target for objects is a picked band itself or the parent of a picked object, which may
    // be the page; else the first band; with no bands at all, objects go onto the page.
    Component *band = nullptr;
    if (Component *primary = m_selection.Primary(); primary && m_layout.IsShown(primary))
        band = dynamic_cast<Band *>(primary) ? primary : primary->Parent();
    if (!band && !page->Bands().empty())
        band = page->Bands().front();
    std::vector<std::unique_ptr<Component>> views;
    std::vector<std::unique_ptr<Component>> bands;
    // Bands always go onto the page, everything else into the target; the new selection lists the
    // objects first, then the bands.
    for (auto &object : objects)
        (dynamic_cast<Band *>(object.get()) ? bands : views).push_back(std::move(object));
    std::vector<Component *> pasted;
    for (const auto &object : views)
        pasted.push_back(object.get());
    for (const auto &object : bands)
        pasted.push_back(object.get());
    // Both insertions form one undo step.
    m_document.UndoStack().beginMacro(tr("Paste"));
    if (!bands.empty())
        m_document.InsertObjects(*page, std::move(bands), -1, tr("Paste"));
    if (!views.empty())
        m_document.InsertObjects(band ? *band : *page, std::move(views), -1, tr("Paste"));
    m_document.UndoStack().endMacro();
    m_selection.Set(pasted);
}

void SurfaceEdits::Order(bool toFront)
{
    // Only components on the shown page are reordered; an empty pick makes no call.
    const std::vector<Component *> objects = Picked();
    if (!objects.empty())
        m_document.MoveInOrder(objects, toFront);
}

void SurfaceEdits::SelectAll()
{
    std::vector<Component *> all;
    // Only the laid-out objects are walked, so bands are not selected.
    for (const auto &object : m_layout.Get().Objects())
        all.push_back(m_layout.Editable(object.view));
    m_selection.Set(all);
}

void SurfaceEdits::Step(bool forward)
{
    const auto &objects = m_layout.Get().Objects();
    if (objects.empty())
        return;
    const Component *current = m_selection.Primary();
    // Wraps around: forward from the last goes to the first, back from the first to the last (5
    // objects, at 0, back gives (0 + 5 - 1) % 5 = 4). A primary not in the layout makes forward
    // pick the first and back the last.
    auto at = std::find_if(objects.begin(), objects.end(), [&](const auto &place) { return place.view == current; });
    std::size_t index = 0;
    if (at != objects.end()) {
        const std::size_t here = static_cast<std::size_t>(at - objects.begin());
        index = forward ? (here + 1) % objects.size() : (here + objects.size() - 1) % objects.size();
    } else if (!forward) {
        index = objects.size() - 1;
    }
    m_selection.Select(m_layout.Editable(objects[index].view));
}

} // namespace report::designer
