#include "platform/report/designer/DesignSurface.h"

#include "platform/core/MessageSink.h"
#include "platform/report/designer/DesignObjects.h"
#include "platform/report/designer/DesignRuler.h"
#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/FieldReference.h"
#include "platform/report/designer/ObjectClipboard.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/designer/SurfacePainter.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/Band.h"
#include "platform/report/template/PictureBlob.h"
#include "platform/report/template/PictureView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/TemplateText.h"
#include "platform/report/template/View.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>

namespace report::designer {

namespace {

// Grey around the paper, in viewport pixels.
constexpr int kMargin = 20;
// How far the mouse must travel before a press becomes a drag.
constexpr int kDragStart = 3;
// How near a thin object must be to be hit, in viewport pixels.
constexpr double kHitSlack = 3;

// The changes that give a component the box after instead of before: only
// the sides that differ, in the stored form.
void AddBoxChanges(std::vector<PropertyChange> &changes, Component *component, const QRectF &before,
                   const QRectF &after)
{
    auto add = [&](const char *name, double stored, double delta) {
        if (delta != 0)
            changes.push_back({component, QString::fromLatin1(name), templatetext::FormatNumber(stored + delta)});
    };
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

// The box a new object gets: 25 mm wide, as high as its kind needs.
QSizeF DefaultSize(const QString &className)
{
    const double width = MmToUnits(25);
    if (className == u"TfrxMemoView")
        return QSizeF(width, MmToUnits(5));
    if (className == u"TfrxBarCodeView")
        return QSizeF(width, MmToUnits(15));
    if (className == u"TfrxLineView")
        return QSizeF(width, 0);
    return QSizeF(width, width);
}

} // namespace

DesignSurface::DesignSurface(ReportDocument &document, DesignSelection &selection, const TfrxDesigner &settings,
                             QWidget *parent)
    : QAbstractScrollArea(parent),
      m_document(document),
      m_selection(selection),
      m_settings(settings),
      m_topRuler(new DesignRuler(Qt::Horizontal, this)),
      m_leftRuler(new DesignRuler(Qt::Vertical, this))
{
    setViewportMargins(DesignRuler::kThickness, DesignRuler::kThickness, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    m_chooseImage = [this] {
        return QFileDialog::getOpenFileName(this, tr("Insert picture"), QString(),
                                            tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    };
    m_document.Model().AddObserver(this);
    connect(&m_selection, &DesignSelection::changed, this, &DesignSurface::SelectionChanged);
}

void DesignSurface::SelectionChanged()
{
    // Something picked elsewhere (in the object tree) on another page
    // brings that page into view.
    for (const Component *up = m_selection.Primary(); up; up = up->Parent()) {
        const std::vector<ReportPage *> pages = m_document.Model().Pages();
        const auto page = std::find(pages.begin(), pages.end(), up);
        if (page != pages.end() && *page != CurrentPage()) {
            SetPageIndex(static_cast<int>(page - pages.begin()));
            return;
        }
    }
    // The captions of selected bands are drawn with the page.
    m_cacheValid = false;
    viewport()->update();
}

DesignSurface::~DesignSurface()
{
    m_document.Model().RemoveObserver(this);
}

// --- The model's notices -------------------------------------------------

void DesignSurface::ChildInserted(Component &, std::size_t) { ModelChanged(); }
void DesignSurface::ChildRemoved(Component &, std::size_t, Component &) { ModelChanged(); }
void DesignSurface::ChildMoved(Component &, std::size_t, std::size_t) { ModelChanged(); }
void DesignSurface::PropertyChanged(Component &, const QString &) { ModelChanged(); }

void DesignSurface::ReportReset()
{
    m_gesture = Gesture::None;
    m_moving.clear();
    m_pickedAlone = nullptr;
    ModelChanged();
}

void DesignSurface::ModelChanged()
{
    // Rebuilt when next drawn or asked, once however many notices come.
    m_layoutValid = false;
    m_cacheValid = false;
    viewport()->update();
}

// --- Geometry -------------------------------------------------------------

ReportPage *DesignSurface::CurrentPage() const
{
    const std::vector<ReportPage *> pages = m_document.Model().Pages();
    if (pages.empty())
        return nullptr;
    return pages[static_cast<std::size_t>(std::clamp(m_pageIndex, 0, static_cast<int>(pages.size()) - 1))];
}

const render::DesignPage &DesignSurface::Layout()
{
    if (!m_layoutValid) {
        const ReportPage *page = CurrentPage();
        m_layout = page ? render::DesignPage(*page) : render::DesignPage();
        m_layoutValid = true;
        UpdateScrollBars();
    }
    return m_layout;
}

QPointF DesignSurface::Origin() const
{
    return QPointF(kMargin - horizontalScrollBar()->value(), kMargin - verticalScrollBar()->value());
}

QPointF DesignSurface::ToViewport(QPointF pagePoint) const
{
    return Origin() + pagePoint * m_zoom;
}

QPointF DesignSurface::ToPage(QPointF viewportPoint) const
{
    return (viewportPoint - Origin()) / m_zoom;
}

double DesignSurface::GridUnits() const
{
    return MmToUnits(m_gridStepMm);
}

double DesignSurface::Snapped(double units) const
{
    if (!m_snap)
        return units;
    return std::round(units / GridUnits()) * GridUnits();
}

QPointF DesignSurface::PlaceIn(const QRectF &container, QPointF pagePoint) const
{
    return QPointF(Snapped(pagePoint.x() - container.left()), Snapped(pagePoint.y() - container.top()));
}

Component *DesignSurface::TargetAt(QPointF pagePoint, QRectF &container)
{
    ReportPage *page = CurrentPage();
    if (!page)
        return nullptr;
    const render::DesignPage &layout = Layout();
    if (const auto *place = layout.BandAt(pagePoint); place && place->rect.contains(pagePoint)) {
        container = place->rect;
        return Editable(place->band);
    }
    if (!layout.Printable().contains(pagePoint))
        return nullptr;
    container = layout.Printable();
    return page;
}

bool DesignSurface::IsShown(const Component *component)
{
    const render::DesignPage &layout = Layout();
    if (const auto *view = dynamic_cast<const View *>(component))
        return layout.FindObject(view) != nullptr;
    if (const auto *band = dynamic_cast<const Band *>(component))
        return layout.FindBand(band) != nullptr;
    return false;
}

QRectF DesignSurface::BoxOf(const Component *component)
{
    const render::DesignPage &layout = Layout();
    if (const auto *view = dynamic_cast<const View *>(component)) {
        if (const auto *place = layout.FindObject(view))
            return place->rect;
    } else if (const auto *band = dynamic_cast<const Band *>(component)) {
        if (const auto *place = layout.FindBand(band))
            return place->rect;
    }
    return QRectF();
}

QRectF DesignSurface::ContainerOf(const Component *component)
{
    const render::DesignPage &layout = Layout();
    if (const auto *view = dynamic_cast<const View *>(component)) {
        if (const auto *place = layout.FindObject(view))
            return layout.ContainerOf(place->band);
    }
    return layout.Printable();
}

Component *DesignSurface::Editable(const Component *shown) const
{
    ReportPage *page = CurrentPage();
    if (!page || !shown)
        return nullptr;
    for (std::size_t i = 0; i < page->ChildCount(); ++i) {
        Component *child = page->ChildAt(i);
        if (child == shown)
            return child;
        if (!dynamic_cast<Band *>(child))
            continue;
        for (std::size_t j = 0; j < child->ChildCount(); ++j) {
            if (child->ChildAt(j) == shown)
                return child->ChildAt(j);
        }
    }
    return nullptr;
}

void DesignSurface::UpdateScrollBars()
{
    const QSizeF size = m_layout.Page().Size() * m_zoom;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(size.width())) + 2 * kMargin - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(size.height())) + 2 * kMargin - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    UpdateRulers();
}

void DesignSurface::UpdateRulers()
{
    const QRect view = viewport()->geometry();
    m_topRuler->setGeometry(view.left(), view.top() - DesignRuler::kThickness, view.width(), DesignRuler::kThickness);
    m_leftRuler->setGeometry(view.left() - DesignRuler::kThickness, view.top(), DesignRuler::kThickness, view.height());
    const double perMm = MmToUnits(1) * m_zoom;
    m_topRuler->SetScale(Origin().x(), perMm);
    m_leftRuler->SetScale(Origin().y(), perMm);
}

// --- Settings ------------------------------------------------------------

void DesignSurface::SetZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    // The point in the middle of the view stays there.
    const QPointF middle = ToPage(QRectF(viewport()->rect()).center());
    m_zoom = zoom;
    Layout();
    UpdateScrollBars();
    const QPointF shift = ToViewport(middle) - QRectF(viewport()->rect()).center();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + static_cast<int>(std::lround(shift.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(std::lround(shift.y())));
    UpdateRulers();
    m_cacheValid = false;
    viewport()->update();
    emit ZoomChanged(m_zoom);
}

void DesignSurface::FitToWidth()
{
    const double width = Layout().Page().Size().width();
    if (width > 0)
        SetZoom((viewport()->width() - 2.0 * kMargin) / width);
}

void DesignSurface::SetGridVisible(bool visible)
{
    m_gridVisible = visible;
    m_cacheValid = false;
    viewport()->update();
}

void DesignSurface::SetSnapToGrid(bool snap)
{
    m_snap = snap;
}

void DesignSurface::SetGridStep(double millimetres)
{
    if (millimetres <= 0)
        return;
    m_gridStepMm = millimetres;
    m_cacheValid = false;
    viewport()->update();
}

void DesignSurface::SetPageIndex(int index)
{
    m_pageIndex = index;
    ModelChanged();
}

void DesignSurface::BeginInsert(const QString &className)
{
    m_inserting = className;
    viewport()->setCursor(Qt::CrossCursor);
}

// --- Painting -------------------------------------------------------------

void DesignSurface::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    Layout();
    UpdateScrollBars();
    m_cacheValid = false;
}

void DesignSurface::scrollContentsBy(int, int)
{
    UpdateRulers();
    m_cacheValid = false;
    viewport()->update();
}

void DesignSurface::paintEvent(QPaintEvent *)
{
    Layout();
    // What a move carries is drawn apart, where the mouse takes it, over
    // the rest of the page, which is kept as last drawn.
    std::vector<bool> carried(m_layout.Page().Items().size(), false);
    std::vector<const Band *> carriedBands;
    if (m_gesture == Gesture::Move) {
        auto carry = [&](std::size_t first, std::size_t end) {
            std::fill(carried.begin() + static_cast<std::ptrdiff_t>(first),
                      carried.begin() + static_cast<std::ptrdiff_t>(end), true);
        };
        for (const auto &band : m_layout.Bands()) {
            if (IsMoving(band.band)) {
                carry(band.firstItem, band.endItem);
                carriedBands.push_back(band.band);
            }
        }
        for (const auto &object : m_layout.Objects()) {
            if (IsMoving(object.view))
                carry(object.firstItem, object.endItem);
        }
    }
    const auto selected = [this](const Band *band) { return m_selection.Contains(band); };

    const qreal ratio = viewport()->devicePixelRatioF();
    if (!m_cacheValid || m_cache.size() != viewport()->size() * ratio) {
        m_cache = QPixmap(viewport()->size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(QColor(0x90, 0x90, 0x90));
        QPainter cache(&m_cache);
        const QRectF visible(ToPage(QPointF(0, 0)), ToPage(QPointF(viewport()->width(), viewport()->height())));
        SurfacePainter(cache, m_layout, Origin(), m_zoom)
            .PaintPage(carried, carriedBands, selected, m_gridVisible ? GridUnits() : 0, visible);
        m_cacheValid = true;
    }
    QPainter p(viewport());
    p.drawPixmap(0, 0, m_cache);
    SurfacePainter painter(p, m_layout, Origin(), m_zoom);
    if (m_gesture == Gesture::Move)
        painter.PaintCarried(carried, carriedBands, selected, m_offset);
    for (Component *component : m_selection.Items()) {
        if (!IsShown(component))
            continue;
        const QRectF box = BoxOf(component);
        painter.PaintSelected(IsMoving(component) ? LiveBox(box) : box, dynamic_cast<Band *>(component) != nullptr);
    }
    if (m_gesture == Gesture::RubberBand)
        painter.PaintRubberBand(QRectF(m_pressPage, m_currentPage));
}

bool DesignSurface::IsMoving(const Component *component) const
{
    return std::find(m_moving.begin(), m_moving.end(), component) != m_moving.end();
}

QRectF DesignSurface::LiveBox(const QRectF &box) const
{
    if (m_gesture == Gesture::Move)
        return box.translated(m_offset);
    if (m_gesture == Gesture::Resize)
        return ResizedBox(box, m_handle, m_offset);
    return box;
}

// --- Mouse ----------------------------------------------------------------

std::vector<Component *> DesignSurface::SelectedPlaced()
{
    std::vector<Component *> placed;
    for (Component *component : m_selection.Items()) {
        if (IsShown(component))
            placed.push_back(component);
    }
    return placed;
}

void DesignSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF at = ToPage(event->position());
    if (IsInserting()) {
        InsertAt(at);
        return;
    }
    m_pressPage = m_currentPage = at;
    m_pressViewport = event->position().toPoint();
    m_offset = QPointF();
    StartGesture(event);
    viewport()->update();
}

void DesignSurface::StartGesture(QMouseEvent *event)
{
    const bool adding = event->modifiers() & Qt::ShiftModifier;
    const QPointF at = m_pressPage;
    const render::DesignPage &layout = Layout();
    ReportPage *page = CurrentPage();

    // A grip of a selected object or band.
    for (Component *component : SelectedPlaced()) {
        const QRectF box = BoxOf(component);
        const SelectionHandle handle = HandleAt(box, at, kGripSize / m_zoom);
        const bool band = dynamic_cast<Band *>(component) != nullptr;
        if (handle == SelectionHandle::None || (band && handle != SelectionHandle::Bottom))
            continue;
        m_gesture = Gesture::Resize;
        m_handle = handle;
        m_anchor = box;
        m_anchorContainer = ContainerOf(component);
        m_moving.clear();
        for (Component *other : SelectedPlaced()) {
            if ((dynamic_cast<Band *>(other) != nullptr) == band)
                m_moving.push_back(other);
        }
        return;
    }

    // An object, or a band's caption.
    Component *hit = nullptr;
    if (const auto *object = layout.ObjectAt(at, kHitSlack / m_zoom))
        hit = Editable(object->view);
    else if (const auto *band = layout.BandAt(at); band && band->caption.contains(at))
        hit = Editable(band->band);
    if (hit) {
        if (adding) {
            m_selection.Toggle(hit);
            m_gesture = Gesture::None;
            return;
        }
        if (!m_selection.Contains(hit))
            m_selection.Select(hit);
        m_gesture = Gesture::Pick;
        m_anchor = BoxOf(hit);
        m_anchorContainer = ContainerOf(hit);
        m_moving = SelectedPlaced();
        // Objects of a band that moves go with it.
        m_moving.erase(std::remove_if(m_moving.begin(), m_moving.end(), [this](Component *c) { return IsMoving(c->Parent()); }),
                       m_moving.end());
        m_pickedAlone = hit;
        return;
    }

    // Empty ground: the band or page there is picked, and a rubber band
    // starts.
    if (!adding) {
        QRectF container;
        Component *target = TargetAt(at, container);
        m_selection.Select(target ? target : page);
    }
    m_gesture = Gesture::RubberBand;
}

void DesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = ToPage(event->position());
    const QPointF mm(UnitsToMm(at.x()), UnitsToMm(at.y()));
    m_topRuler->SetMark(event->position().x());
    m_leftRuler->SetMark(event->position().y());
    emit CursorPosition(mm);
    if (!(event->buttons() & Qt::LeftButton) || m_gesture == Gesture::None) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    m_currentPage = at;
    if (m_gesture == Gesture::Pick) {
        if ((event->position().toPoint() - m_pressViewport).manhattanLength() < kDragStart)
            return;
        m_gesture = Gesture::Move;
        m_cacheValid = false;
    }
    const QPointF raw = at - m_pressPage;
    const QRectF &box = m_anchor;
    const QRectF &container = m_anchorContainer;
    // The edge that the mouse holds lands on the grid, measured in its band.
    auto snapEdge = [&](double edge, double origin, double delta) {
        return Snapped(edge - origin + delta) - (edge - origin);
    };
    if (m_gesture == Gesture::Move) {
        m_offset = QPointF(snapEdge(box.left(), container.left(), raw.x()), snapEdge(box.top(), container.top(), raw.y()));
        if (std::all_of(m_moving.begin(), m_moving.end(), [](Component *c) { return dynamic_cast<Band *>(c); }))
            m_offset.setX(0);
    } else if (m_gesture == Gesture::Resize) {
        const QRectF grip = HandleRect(m_handle, box, 0);
        m_offset = QPointF(snapEdge(grip.center().x(), container.left(), raw.x()),
                           snapEdge(grip.center().y(), container.top(), raw.y()));
    }
    viewport()->update();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const Gesture gesture = m_gesture;
    if (gesture == Gesture::Pick && m_pickedAlone && m_selection.Items().size() > 1)
        m_selection.Select(m_pickedAlone);
    else if (gesture == Gesture::Move)
        FinishMove();
    else if (gesture == Gesture::Resize)
        FinishResize();
    else if (gesture == Gesture::RubberBand)
        FinishRubberBand(event->modifiers() & Qt::ShiftModifier);
    m_gesture = Gesture::None;
    m_moving.clear();
    m_pickedAlone = nullptr;
    m_offset = QPointF();
    // What the move carried goes back into the page.
    if (gesture == Gesture::Move)
        m_cacheValid = false;
    viewport()->update();
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF at = ToPage(event->position());
    if (const auto *object = Layout().ObjectAt(at, kHitSlack / m_zoom)) {
        for (Component *component : m_selection.Items()) {
            if (component == object->view) {
                emit ObjectActivated(component);
                return;
            }
        }
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void DesignSurface::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel zoom, a step of a quarter per notch.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        SetZoom(m_zoom * std::pow(1.25, notches));
    event->accept();
}

void DesignSurface::ChangeBoxes(const std::vector<Component *> &objects,
                                const std::function<QRectF(const QRectF &)> &change, const QString &text)
{
    std::vector<PropertyChange> changes;
    for (Component *component : objects) {
        const QRectF before = BoxOf(component);
        AddBoxChanges(changes, component, before, change(before));
    }
    if (!changes.empty())
        m_document.SetProperties(changes, text);
}

void DesignSurface::FinishMove()
{
    const QPointF offset = m_offset;
    const auto moved = [&](const QRectF &box) { return box.translated(offset); };
    // An object whose top left corner lands on another band goes into it,
    // on that band's grid.
    std::vector<Component *> staying;
    std::vector<Component *> leaving;
    std::map<QString, std::pair<Component *, QPointF>> arrivals; // by name: the new band, the place in it
    for (Component *component : m_moving) {
        const QPointF corner = moved(BoxOf(component)).topLeft();
        const auto *place = Layout().BandAt(corner);
        const bool leaves = dynamic_cast<View *>(component) && dynamic_cast<Band *>(component->Parent()) &&
                            !component->Name.isEmpty() && place && place->rect.contains(corner) &&
                            place->band != component->Parent();
        if (!leaves) {
            staying.push_back(component);
            continue;
        }
        leaving.push_back(component);
        arrivals[component->Name] = {Editable(place->band), PlaceIn(place->rect, corner)};
    }
    if (leaving.empty()) {
        ChangeBoxes(staying, moved, tr("Move"));
        return;
    }
    // Taken out and put back in through the template text, as a cut and a
    // paste would, all in one step.
    m_document.UndoStack().beginMacro(tr("Move"));
    ChangeBoxes(staying, moved, tr("Move"));
    const std::unique_ptr<QMimeData> carried =
        ObjectsToMime(m_document.Model(), std::vector<const Component *>(leaving.begin(), leaving.end()));
    m_document.RemoveObjects(leaving, tr("Move"));
    std::map<Component *, std::vector<std::unique_ptr<Component>>> byBand;
    std::vector<Component *> picked = staying;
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
    for (auto &[band, objects] : byBand)
        m_document.InsertObjects(*band, std::move(objects), -1, tr("Move"));
    m_document.UndoStack().endMacro();
    m_selection.Set(picked);
}

void DesignSurface::FinishResize()
{
    const QPointF offset = m_offset;
    const SelectionHandle handle = m_handle;
    ChangeBoxes(m_moving, [&](const QRectF &box) { return ResizedBox(box, handle, offset); }, tr("Size"));
}

void DesignSurface::FinishRubberBand(bool adding)
{
    const QRectF area = QRectF(m_pressPage, m_currentPage).normalized();
    if (area.width() * m_zoom < kDragStart && area.height() * m_zoom < kDragStart)
        return;
    // Objects only: a band or page picked by the press gives way to them.
    std::vector<Component *> picked;
    if (adding) {
        for (Component *component : m_selection.Items())
            if (dynamic_cast<View *>(component))
                picked.push_back(component);
    }
    for (const auto &object : Layout().Objects()) {
        // Thin lines have no area; half a unit around them gives them one.
        if (!object.rect.normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(area))
            continue;
        Component *view = Editable(object.view);
        if (std::find(picked.begin(), picked.end(), view) == picked.end())
            picked.push_back(view);
    }
    m_selection.Set(picked);
}

// --- Inserting ------------------------------------------------------------

void DesignSurface::InsertComponents(Component &parent, std::vector<std::unique_ptr<Component>> objects,
                                     const QString &text)
{
    std::vector<Component *> inserted;
    for (const auto &object : objects)
        inserted.push_back(object.get());
    m_document.InsertObjects(parent, std::move(objects), -1, text);
    m_selection.Set(inserted);
}

void DesignSurface::InsertAt(QPointF pagePoint)
{
    const QString className = m_inserting;
    m_inserting.clear();
    viewport()->unsetCursor();
    QRectF container;
    if (Component *target = TargetAt(pagePoint, container)) {
        auto object = NewObjectAt(className, QRectF(PlaceIn(container, pagePoint), DefaultSize(className)));
        if (object) {
            std::vector<std::unique_ptr<Component>> objects;
            objects.push_back(std::move(object));
            InsertComponents(*target, std::move(objects), tr("Insert"));
        }
    }
    emit InsertFinished();
}

std::unique_ptr<View> DesignSurface::NewObjectAt(const QString &className, const QRectF &box)
{
    std::unique_ptr<View> object = DesignObjects::NewObject(m_document.Model(), className, box, m_settings);
    auto *picture = dynamic_cast<PictureView *>(object.get());
    if (!picture)
        return object;
    const QString path = m_chooseImage ? m_chooseImage() : QString();
    if (path.isEmpty())
        return nullptr;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    picture->PictureData = PictureBlobFor(bytes);
    const QImage image = QImage::fromData(bytes);
    if (picture->PictureData.isEmpty() || image.isNull()) {
        platform::ShowMessageText(tr("The file \"%1\" holds no picture that a report can show "
                                     "(PNG, JPEG, BMP or GIF).")
                                      .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    // As large as the image, but no larger than the default box.
    QSizeF size = image.size();
    if (size.width() > box.width() || size.height() > box.height())
        size.scale(box.size(), Qt::KeepAspectRatio);
    picture->Width = size.width();
    picture->Height = size.height();
    return object;
}

void DesignSurface::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kFieldMimeType)))
        event->acceptProposedAction();
}

void DesignSurface::dragMoveEvent(QDragMoveEvent *event)
{
    QRectF container;
    if (event->mimeData()->hasFormat(QString::fromLatin1(kFieldMimeType)) &&
        dynamic_cast<Band *>(TargetAt(ToPage(event->position()), container)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignSurface::dropEvent(QDropEvent *event)
{
    const QPointF at = ToPage(event->position());
    QRectF container;
    auto *band = dynamic_cast<Band *>(TargetAt(at, container));
    // K."f_f1": the dataset's alias, a dot and the field's name, quoted or not.
    static const QRegularExpression kReference(QString::fromLatin1(R"re(^\s*([^."\s]+)\s*\.\s*(?:"([^"]+)"|([^"\s]+))\s*$)re"));
    const QRegularExpressionMatch match =
        kReference.match(QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(kFieldMimeType))));
    if (!band || !match.hasMatch()) {
        event->ignore();
        return;
    }
    const QString field = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    const QString memoClass = QStringLiteral("TfrxMemoView");
    auto memo = DesignObjects::NewFieldMemo(m_document.Model(), match.captured(1), field,
                                            QRectF(PlaceIn(container, at), DefaultSize(memoClass)), m_settings);
    std::vector<std::unique_ptr<Component>> objects;
    objects.push_back(std::move(memo));
    InsertComponents(*band, std::move(objects), tr("Insert field"));
    event->acceptProposedAction();
    setFocus(Qt::OtherFocusReason);
}

// --- Keys and commands ------------------------------------------------------

bool DesignSurface::focusNextPrevChild(bool)
{
    // Tab steps through the objects instead of leaving the surface.
    return false;
}

void DesignSurface::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event == QKeySequence::Delete || event->key() == Qt::Key_Delete)
        DeleteSelection();
    else if (event == QKeySequence::Cut)
        Cut();
    else if (event == QKeySequence::Copy)
        Copy();
    else if (event == QKeySequence::Paste)
        Paste();
    else if (event == QKeySequence::SelectAll)
        SelectAll();
    else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        StepSelection(event->key() == Qt::Key_Tab && !shift);
    else if (event->key() == Qt::Key_Left)
        Nudge(QPointF(-1, 0), shift);
    else if (event->key() == Qt::Key_Right)
        Nudge(QPointF(1, 0), shift);
    else if (event->key() == Qt::Key_Up)
        Nudge(QPointF(0, -1), shift);
    else if (event->key() == Qt::Key_Down)
        Nudge(QPointF(0, 1), shift);
    else if (event->key() == Qt::Key_Escape && IsInserting()) {
        m_inserting.clear();
        viewport()->unsetCursor();
        emit InsertFinished();
    } else
        QAbstractScrollArea::keyPressEvent(event);
}

void DesignSurface::Nudge(QPointF by, bool resize)
{
    std::vector<Component *> objects = SelectedPlaced();
    // Bands move only up and down.
    if (by.y() == 0)
        objects.erase(std::remove_if(objects.begin(), objects.end(), [](Component *c) { return dynamic_cast<Band *>(c); }),
                      objects.end());
    ChangeBoxes(objects, [&](const QRectF &box) {
        if (!resize)
            return box.translated(by);
        return QRectF(box.topLeft(), QSizeF(std::max(0.0, box.width() + by.x()), std::max(0.0, box.height() + by.y())));
    }, resize ? tr("Size") : tr("Move"));
}

void DesignSurface::StepSelection(bool forward)
{
    const auto &objects = Layout().Objects();
    if (objects.empty())
        return;
    const Component *current = m_selection.Primary();
    auto at = std::find_if(objects.begin(), objects.end(), [&](const auto &place) { return place.view == current; });
    std::size_t index = 0;
    if (at != objects.end()) {
        const std::size_t here = static_cast<std::size_t>(at - objects.begin());
        index = forward ? (here + 1) % objects.size() : (here + objects.size() - 1) % objects.size();
    } else if (!forward) {
        index = objects.size() - 1;
    }
    m_selection.Select(Editable(objects[index].view));
}

void DesignSurface::DeleteSelection()
{
    std::vector<Component *> doomed = SelectedPlaced();
    if (!doomed.empty())
        m_document.RemoveObjects(doomed, tr("Delete"));
}

void DesignSurface::Copy()
{
    const std::vector<Component *> picked = SelectedPlaced();
    if (picked.empty())
        return;
    const std::vector<const Component *> objects(picked.begin(), picked.end());
    QApplication::clipboard()->setMimeData(ObjectsToMime(m_document.Model(), objects).release());
}

void DesignSurface::Cut()
{
    Copy();
    DeleteSelection();
}

void DesignSurface::Paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ReportPage *page = CurrentPage();
    if (!data || !page)
        return;
    std::vector<std::unique_ptr<Component>> objects = ObjectsFromMime(*data, m_document.Model());
    if (objects.empty())
        return;
    // Objects go into the band of what is selected, else the first band.
    Component *band = nullptr;
    if (Component *primary = m_selection.Primary())
        band = dynamic_cast<Band *>(primary) ? primary : dynamic_cast<View *>(primary) ? primary->Parent() : nullptr;
    if (!band && !page->Bands().empty())
        band = page->Bands().front();
    std::vector<std::unique_ptr<Component>> views;
    std::vector<std::unique_ptr<Component>> bands;
    for (auto &object : objects)
        (dynamic_cast<Band *>(object.get()) ? bands : views).push_back(std::move(object));
    std::vector<Component *> pasted;
    for (const auto &object : views)
        pasted.push_back(object.get());
    for (const auto &object : bands)
        pasted.push_back(object.get());
    m_document.UndoStack().beginMacro(tr("Paste"));
    if (!bands.empty())
        m_document.InsertObjects(*page, std::move(bands), -1, tr("Paste"));
    if (!views.empty())
        m_document.InsertObjects(band ? *band : *page, std::move(views), -1, tr("Paste"));
    m_document.UndoStack().endMacro();
    m_selection.Set(pasted);
}

void DesignSurface::BringToFront()
{
    const std::vector<Component *> objects = SelectedPlaced();
    if (!objects.empty())
        m_document.MoveInOrder(objects, true);
}

void DesignSurface::SendToBack()
{
    const std::vector<Component *> objects = SelectedPlaced();
    if (!objects.empty())
        m_document.MoveInOrder(objects, false);
}

void DesignSurface::SelectAll()
{
    std::vector<Component *> all;
    for (const auto &object : Layout().Objects())
        all.push_back(Editable(object.view));
    m_selection.Set(all);
}

} // namespace report::designer
