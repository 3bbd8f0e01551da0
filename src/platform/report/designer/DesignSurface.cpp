/*
 * A scrolling widget shows one page of the report at a zoom, with rulers in its top and left
 * margins, and turns mouse, wheel, key and drop input into selection changes and edits. A left
 * press starts a gesture: a grip starts a resize, a hit starts a pick that becomes a move past a
 * small distance, and empty ground starts a rubber band. Moves update a snapped offset, and the
 * release passes the result to m_edits. The page is drawn into a cached pixmap that model notices,
 * selection, zoom and scrolling invalidate, and what a move carries is drawn live over it.
 */
#include "platform/report/designer/DesignSurface.h"

#include "platform/core/MessageSink.h"
#include "platform/report/designer/DesignObjects.h"
#include "platform/report/designer/DesignRuler.h"
#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/FieldReference.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/designer/SurfacePainter.h"
#include "platform/report/designer/TfrxDesigner.h"
#include "platform/report/template/Band.h"
#include "platform/report/template/PictureBlob.h"
#include "platform/report/template/PictureView.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/View.h"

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

namespace report::designer {

namespace {

// Grey around the paper, in viewport pixels.
constexpr int kMargin = 20;
// How far the mouse must travel before a press becomes a drag.
constexpr int kDragStart = 3;
// How near a thin object must be to be hit, in viewport pixels.
constexpr double kHitSlack = 3;

// The box a new object gets: 25 mm wide, as high as its kind needs.
QSizeF DefaultSize(const QString &className)
{
    // Sizes are in report units. A line gets zero height, and a kind not listed gets a 25 mm
    // square.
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
      m_selection(selection),
      m_settings(settings),
      m_model(document.Model()),
      m_layout(document.Model()),
      m_edits(document, selection, m_layout),
      m_topRuler(new DesignRuler(Qt::Horizontal, this)),
      m_leftRuler(new DesignRuler(Qt::Vertical, this))
{
    // These margins leave a strip of ruler thickness on the top and left, where UpdateRulers
    // places the rulers.
    setViewportMargins(DesignRuler::kThickness, DesignRuler::kThickness, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
    // The edit commands that a window adds to the surface make its menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setAcceptDrops(true);
    // The viewport is the widget under the mouse during a drag, so it must accept drops too.
    viewport()->setAcceptDrops(true);
    // Tracking sends moves with no button pressed, which drive the ruler marks, the cursor
    // position and the grip cursors.
    viewport()->setMouseTracking(true);
    // paintEvent covers the whole viewport with the cached pixmap, so no background fill is
    // needed.
    viewport()->setAutoFillBackground(false);
    // NewObjectAt calls this only for pictures; an empty path cancels the insert.
    m_chooseImage = [this] {
        return QFileDialog::getOpenFileName(this, tr("Insert picture"), QString(),
                                            tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    };
    // This registration is paired with RemoveObserver in the destructor.
    m_model.AddObserver(this);
    connect(&m_selection, &DesignSelection::changed, this, &DesignSurface::SelectionChanged);
}

DesignSurface::~DesignSurface()
{
    // The report, not the document: a window may let its document go
    // before its child widgets.
    m_model.RemoveObserver(this);
}

void DesignSurface::SelectionChanged()
{
    // Something picked elsewhere (in the object tree) on another page
    // brings that page into view.
    for (const Component *up = m_selection.Primary(); up; up = up->Parent()) {
        // Walks up from the primary pick. The first ancestor that is a page other than the shown
        // one switches the view, and SetPageIndex already invalidates and repaints.
        const std::vector<ReportPage *> pages = m_model.Pages();
        const auto page = std::find(pages.begin(), pages.end(), up);
        if (page != pages.end() && *page != m_layout.Page()) {
            SetPageIndex(static_cast<int>(page - pages.begin()));
            return;
        }
    }
    // The captions of selected bands are drawn with the page.
    m_cacheValid = false;
    viewport()->update();
}

// --- The model's notices -------------------------------------------------

void DesignSurface::ChildInserted(Component &, std::size_t) { ModelChanged(); }
// Every notice, structural or property, comes down to the same full invalidation.
void DesignSurface::ChildRemoved(Component &, std::size_t, Component &) { ModelChanged(); }
void DesignSurface::ChildMoved(Component &, std::size_t, std::size_t) { ModelChanged(); }
void DesignSurface::PropertyChanged(Component &, const QString &) { ModelChanged(); }

void DesignSurface::ReportReset()
{
    // A gesture in progress may refer to components the reset removed, so it is dropped.
    m_gesture = Gesture::None;
    m_moving.clear();
    m_pickedAlone = nullptr;
    ModelChanged();
}

void DesignSurface::ModelChanged()
{
    // Rebuilt when next drawn or asked, once however many notices come.
    m_layout.Invalidate();
    m_cacheValid = false;
    viewport()->update();
}

// --- Geometry -------------------------------------------------------------

const render::DesignPage &DesignSurface::Layout()
{
    // Staleness is read before Get rebuilds the layout; only after a rebuild can the page size
    // change and the scroll ranges need redoing. UpdateScrollBars calls back here, finds the
    // layout valid, and does not recurse.
    const bool stale = !m_layout.IsValid();
    const render::DesignPage &page = m_layout.Get();
    if (stale)
        UpdateScrollBars();
    return page;
}

QPointF DesignSurface::Origin() const
{
    // The paper's top-left corner in viewport pixels: with a horizontal scroll of 50, x is 20 - 50
    // = -30.
    return QPointF(kMargin - horizontalScrollBar()->value(), kMargin - verticalScrollBar()->value());
}

QPointF DesignSurface::ToViewport(QPointF pagePoint) const
{
    // With origin (20, 20) and zoom 2, page point (10, 5) maps to (40, 30); ToPage maps it back.
    return Origin() + pagePoint * m_zoom;
}

QPointF DesignSurface::ToPage(QPointF viewportPoint) const
{
    return (viewportPoint - Origin()) / m_zoom;
}

void DesignSurface::UpdateScrollBars()
{
    const QSizeF size = Layout().Page().Size() * m_zoom;
    const QSize view = viewport()->size();
    // The range is the zoomed page plus both margins minus the view, never negative: an 800 px
    // page in a 600 px view gives 800 + 40 - 600 = 240.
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
    // The rulers sit just outside the viewport, in the strip the viewport margins leave.
    m_topRuler->setGeometry(view.left(), view.top() - DesignRuler::kThickness, view.width(), DesignRuler::kThickness);
    m_leftRuler->setGeometry(view.left() - DesignRuler::kThickness, view.top(), DesignRuler::kThickness, view.height());
    // Units per millimetre times zoom (pixels per unit) gives pixels per millimetre.
    const double perMm = MmToUnits(1) * m_zoom;
    m_topRuler->SetScale(Origin().x(), perMm);
    m_leftRuler->SetScale(Origin().y(), perMm);
}

// --- Settings ------------------------------------------------------------

void DesignSurface::SetZoom(double zoom)
{
    // A zoom that clamps to the current value returns early, without ZoomChanged.
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    // The point in the middle of the view stays there.
    const QPointF middle = ToPage(QRectF(viewport()->rect()).center());
    m_zoom = zoom;
    // The ranges must reflect the new zoom before setValue, which clamps to them.
    Layout();
    UpdateScrollBars();
    const QPointF shift = ToViewport(middle) - QRectF(viewport()->rect()).center();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + static_cast<int>(std::lround(shift.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(std::lround(shift.y())));
    // This runs even when neither scroll value changed, because the ruler scale changes with the
    // zoom.
    UpdateRulers();
    m_cacheValid = false;
    viewport()->update();
    emit ZoomChanged(m_zoom);
}

void DesignSurface::FitToWidth()
{
    // The zoom makes the page width plus two margins fill the view; a zero width is skipped to
    // avoid dividing by it.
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
    // Snapping affects only later drags through Snapped, so nothing needs repainting.
    m_layout.SetSnaps(snap);
}

void DesignSurface::SetGridStep(double millimetres)
{
    // A step of zero or less is ignored.
    if (millimetres <= 0)
        return;
    m_layout.SetGridStep(millimetres);
    m_cacheValid = false;
    viewport()->update();
}

void DesignSurface::SetPageIndex(int index)
{
    // Another page needs a new layout, and ModelChanged invalidates it.
    m_layout.SetPageIndex(index);
    ModelChanged();
}

void DesignSurface::BeginInsert(const QString &className)
{
    // While a class name is held, the next left press inserts it through InsertAt instead of
    // starting a gesture.
    m_inserting = className;
    viewport()->setCursor(Qt::CrossCursor);
}

// --- Painting -------------------------------------------------------------

void DesignSurface::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on the viewport size, and the cache is redrawn at the new size.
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
    // What a move carries is drawn apart, where the mouse takes it, over
    // the rest of the page, which is kept as last drawn.
    const render::DesignPage &layout = Layout();
    // One flag per drawn item of the page. The item ranges of moving bands and objects are set, so
    // PaintPage leaves them out and PaintCarried draws them shifted by m_offset.
    std::vector<bool> carried(layout.Page().Items().size(), false);
    std::vector<const Band *> carriedBands;
    if (m_gesture == Gesture::Move) {
        auto carry = [&](std::size_t first, std::size_t end) {
            std::fill(carried.begin() + static_cast<std::ptrdiff_t>(first),
                      carried.begin() + static_cast<std::ptrdiff_t>(end), true);
        };
        for (const auto &band : layout.Bands()) {
            if (IsMoving(band.band)) {
                carry(band.firstItem, band.endItem);
                carriedBands.push_back(band.band);
            }
        }
        for (const auto &object : layout.Objects()) {
            if (IsMoving(object.view))
                carry(object.firstItem, object.endItem);
        }
    }
    // PaintPage and PaintCarried use this to learn which bands are selected.
    const auto selected = [this](const Band *band) { return m_selection.Contains(band); };

    const qreal ratio = viewport()->devicePixelRatioF();
    // The cache is also rebuilt when the viewport's size in device pixels changes, for example on
    // a screen with another pixel ratio. The pixmap is told the ratio, so drawing on it uses
    // logical coordinates.
    if (!m_cacheValid || m_cache.size() != viewport()->size() * ratio) {
        m_cache = QPixmap(viewport()->size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(QColor(0x90, 0x90, 0x90));
        QPainter cache(&m_cache);
        // The viewport's extent in page coordinates is passed as the visible area.
        const QRectF visible(ToPage(QPointF(0, 0)), ToPage(QPointF(viewport()->width(), viewport()->height())));
        SurfacePainter(cache, layout, Origin(), m_zoom)
            .PaintPage(carried, carriedBands, selected, m_gridVisible ? m_layout.GridUnits() : 0, visible);
        m_cacheValid = true;
    }
    QPainter p(viewport());
    p.drawPixmap(0, 0, m_cache);
    SurfacePainter painter(p, layout, Origin(), m_zoom);
    if (m_gesture == Gesture::Move)
        painter.PaintCarried(carried, carriedBands, selected, m_offset);
    // Selection frames are drawn over the cache on every paint. A moving or resizing component
    // gets its live box, and components not on the shown page are skipped.
    for (Component *component : m_selection.Items()) {
        if (!m_layout.IsShown(component))
            continue;
        const QRectF box = m_layout.BoxOf(component);
        painter.PaintSelected(IsMoving(component) ? LiveBox(box) : box, dynamic_cast<Band *>(component) != nullptr);
    }
    if (m_gesture == Gesture::RubberBand)
        painter.PaintRubberBand(QRectF(m_pressPage, m_currentPage));
}

bool DesignSurface::IsMoving(const Component *component) const
{
    return std::find(m_moving.begin(), m_moving.end(), component) != m_moving.end();
}

// The box as the current gesture shows it; under any other gesture it is unchanged.
QRectF DesignSurface::LiveBox(const QRectF &box) const
{
    if (m_gesture == Gesture::Move)
        return box.translated(m_offset);
    if (m_gesture == Gesture::Resize)
        return ResizedBox(box, m_handle, m_offset);
    return box;
}

// --- Mouse ----------------------------------------------------------------

void DesignSurface::mousePressEvent(QMouseEvent *event)
{
    // A right press first makes what is under it selected, so the menu commands act on it, then
    // continues to the base handler like any other non-left button.
    if (event->button() == Qt::RightButton)
        PickForMenu(ToPage(event->position()));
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
    // m_pressViewport measures the drag threshold in viewport pixels; the page points measure the
    // gesture.
    m_pressPage = m_currentPage = at;
    m_pressViewport = event->position().toPoint();
    m_offset = QPointF();
    StartGesture(event);
    viewport()->update();
}

void DesignSurface::PickForMenu(QPointF pagePoint)
{
    // The commands of the menu act on what was clicked.
    Component *hit = HitAt(pagePoint);
    if (hit && !m_selection.Contains(hit))
        m_selection.Select(hit);
}

Component *DesignSurface::HitAt(QPointF pagePoint)
{
    // A band's caption is drawn over everything else.
    const render::DesignPage &layout = Layout();
    // The caption is tested before the objects so it wins over an object beneath it. The hit is
    // passed through Editable, as in the object case.
    if (const auto *band = layout.BandAt(pagePoint); band && band->caption.contains(pagePoint))
        return m_layout.Editable(band->band);
    // The slack is 3 viewport pixels at any zoom: at zoom 2 it is 1.5 units.
    if (const auto *object = layout.ObjectAt(pagePoint, kHitSlack / m_zoom))
        return m_layout.Editable(object->view);
    return nullptr;
}

void DesignSurface::StartGesture(QMouseEvent *event)
{
    const bool adding = event->modifiers() & Qt::ShiftModifier;
    const QPointF at = m_pressPage;
    ReportPage *page = m_layout.Page();

    // A grip of a picked object or band resizes all picked ones of its sort.
    if (const auto [component, handle] = GripAt(at); component) {
        const bool band = dynamic_cast<Band *>(component) != nullptr;
        m_gesture = Gesture::Resize;
        m_handle = handle;
        m_anchor = m_layout.BoxOf(component);
        m_anchorContainer = m_layout.ContainerOf(component);
        m_moving.clear();
        // The grip's component and every picked component of the same sort (bands with bands, the
        // rest with the rest) resize together.
        for (Component *other : m_edits.Picked()) {
            if ((dynamic_cast<Band *>(other) != nullptr) == band)
                m_moving.push_back(other);
        }
        return;
    }

    // A band's caption or an object: picked, and perhaps dragged.
    if (Component *hit = HitAt(at)) {
        // Shift-click toggles the hit and starts no gesture, so a drag after it does nothing.
        if (adding) {
            m_selection.Toggle(hit);
            m_gesture = Gesture::None;
            return;
        }
        // Pressing on something already selected keeps the rest of the selection, so the group can
        // be dragged. A release without a drag narrows it.
        if (!m_selection.Contains(hit))
            m_selection.Select(hit);
        m_gesture = Gesture::Pick;
        m_anchor = m_layout.BoxOf(hit);
        m_anchorContainer = m_layout.ContainerOf(hit);
        // Objects of a band that moves go with it.
        const std::vector<Component *> picked = m_edits.Picked();
        m_moving.clear();
        // Picked components whose parent is also picked are left out. With band B and its memo M
        // both picked, only B is in m_moving, and M travels inside B's item range.
        for (Component *component : picked) {
            if (std::find(picked.begin(), picked.end(), component->Parent()) == picked.end())
                m_moving.push_back(component);
        }
        m_pickedAlone = hit;
        return;
    }

    // Empty ground: the band or page there is picked, and a rubber band
    // starts.
    if (!adding) {
        QRectF container;
        Component *target = m_layout.TargetAt(at, container);
        // With no band or object there, the page itself is selected.
        m_selection.Select(target ? target : page);
    }
    m_gesture = Gesture::RubberBand;
}

void DesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = ToPage(event->position());
    const QPointF mm(UnitsToMm(at.x()), UnitsToMm(at.y()));
    // The rulers line up with the viewport, so viewport coordinates are ruler coordinates.
    m_topRuler->SetMark(event->position().x());
    m_leftRuler->SetMark(event->position().y());
    emit CursorPosition(mm);
    // With no left button or no gesture, only the hover cursor is updated.
    if (!(event->buttons() & Qt::LeftButton) || m_gesture == Gesture::None) {
        ShowGripCursor(at);
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    m_currentPage = at;
    if (m_gesture == Gesture::Pick) {
        // Under 3 pixels of Manhattan distance it stays a pick. Crossing turns it into a move and
        // invalidates the cache so that the carried items leave the cached page.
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
        // The edge's new position within its container is snapped, and the offset needed to reach
        // it is returned. An edge 13 units into its band, dragged 4, asks Snapped(17); if that
        // gives 15, the offset is 2.
        return m_layout.Snapped(edge - origin + delta) - (edge - origin);
    };
    if (m_gesture == Gesture::Move) {
        m_offset = QPointF(snapEdge(box.left(), container.left(), raw.x()), snapEdge(box.top(), container.top(), raw.y()));
        // When only bands move, they move vertically only.
        if (std::all_of(m_moving.begin(), m_moving.end(), [](Component *c) { return dynamic_cast<Band *>(c); }))
            m_offset.setX(0);
    } else if (m_gesture == Gesture::Resize) {
        // A resize snaps the grip's centre, which is the edge or corner the mouse holds, not the
        // box's top-left corner.
        const QRectF grip = HandleRect(m_handle, box, 0);
        m_offset = QPointF(snapEdge(grip.center().x(), container.left(), raw.x()),
                           snapEdge(grip.center().y(), container.top(), raw.y()));
    }
    viewport()->update();
}

std::pair<Component *, SelectionHandle> DesignSurface::GripAt(QPointF pagePoint)
{
    // The first picked component with a grip under the point wins.
    for (Component *component : m_edits.Picked()) {
        // The grip size is converted from viewport pixels to page units.
        const SelectionHandle handle = HandleAt(m_layout.BoxOf(component), pagePoint, kGripSize / m_zoom);
        // A band has only its bottom grip.
        const bool band = dynamic_cast<Band *>(component) != nullptr;
        if (handle != SelectionHandle::None && (!band || handle == SelectionHandle::Bottom))
            return {component, handle};
    }
    return {nullptr, SelectionHandle::None};
}

void DesignSurface::ShowGripCursor(QPointF pagePoint)
{
    if (IsInserting())
        return;
    if (const auto [component, handle] = GripAt(pagePoint); component) {
        switch (handle) {
        case SelectionHandle::TopLeft:
        case SelectionHandle::BottomRight: viewport()->setCursor(Qt::SizeFDiagCursor); return;
        case SelectionHandle::TopRight:
        case SelectionHandle::BottomLeft: viewport()->setCursor(Qt::SizeBDiagCursor); return;
        case SelectionHandle::Left:
        case SelectionHandle::Right: viewport()->setCursor(Qt::SizeHorCursor); return;
        // Top and Bottom are what remain here, so they get the vertical cursor.
        default: viewport()->setCursor(Qt::SizeVerCursor); return;
        }
    }
    viewport()->unsetCursor();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const Gesture gesture = m_gesture;
    // A press on one of several selected components, released without a drag, selects that one
    // alone.
    if (gesture == Gesture::Pick && m_pickedAlone && m_selection.Items().size() > 1)
        m_selection.Select(m_pickedAlone);
    else if (gesture == Gesture::Move)
        FinishMove();
    else if (gesture == Gesture::Resize)
        FinishResize();
    else if (gesture == Gesture::RubberBand)
        FinishRubberBand(event->modifiers() & Qt::ShiftModifier);
    // Gesture state is cleared whatever the gesture was.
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
    // Only a double-click on an object that is already selected activates it, and the drawn view
    // is compared directly, without Editable.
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
    // A notch is 120 units. Two notches multiply the zoom by 1.5625, and negative notches divide
    // it.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        SetZoom(m_zoom * std::pow(1.25, notches));
    event->accept();
}

void DesignSurface::FinishMove()
{
    m_edits.Move(m_moving, m_offset);
}

void DesignSurface::FinishResize()
{
    m_edits.Resize(m_moving, m_handle, m_offset);
}

void DesignSurface::FinishRubberBand(bool adding)
{
    const QRectF area = QRectF(m_pressPage, m_currentPage).normalized();
    // A band under 3 pixels in both directions counts as a click and keeps the selection the press
    // made.
    if (area.width() * m_zoom < kDragStart && area.height() * m_zoom < kDragStart)
        return;
    // Objects only: a band or page picked by the press gives way to them.
    std::vector<Component *> picked;
    // With Shift, the result starts from the views already selected, dropping any band or page.
    if (adding) {
        for (Component *component : m_selection.Items())
            if (dynamic_cast<View *>(component))
                picked.push_back(component);
    }
    for (const auto &object : Layout().Objects()) {
        // Thin lines have no area; half a unit around them gives them one.
        if (!object.rect.normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(area))
            continue;
        // Each object is passed through Editable, and repeats are skipped.
        Component *view = m_layout.Editable(object.view);
        if (std::find(picked.begin(), picked.end(), view) == picked.end())
            picked.push_back(view);
    }
    m_selection.Set(picked);
}

// --- Inserting ------------------------------------------------------------

void DesignSurface::InsertAt(QPointF pagePoint)
{
    // Insert mode ends here even if no target is hit or the picture is cancelled, and
    // InsertFinished is always emitted.
    const QString className = m_inserting;
    m_inserting.clear();
    viewport()->unsetCursor();
    QRectF container;
    if (Component *target = m_layout.TargetAt(pagePoint, container)) {
        auto object = NewObjectAt(className, QRectF(m_layout.PlaceIn(container, pagePoint), DefaultSize(className)));
        if (object) {
            std::vector<std::unique_ptr<Component>> objects;
            objects.push_back(std::move(object));
            m_edits.Insert(*target, std::move(objects), tr("Insert"));
        }
    }
    emit InsertFinished();
}

std::unique_ptr<View> DesignSurface::NewObjectAt(const QString &className, const QRectF &box)
{
    // Only a picture needs a file; any other object is returned as made.
    std::unique_ptr<View> object = DesignObjects::NewObject(m_model, className, box, m_settings);
    auto *picture = dynamic_cast<PictureView *>(object.get());
    if (!picture)
        return object;
    const QString path = m_chooseImage ? m_chooseImage() : QString();
    if (path.isEmpty())
        return nullptr;
    QFile file(path);
    // A file that cannot be opened yields no bytes and falls through to the message below.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    picture->PictureData = PictureBlobFor(bytes);
    const QImage image = QImage::fromData(bytes);
    // Both the picture blob and Qt's decoder must accept the bytes.
    if (picture->PictureData.isEmpty() || image.isNull()) {
        platform::ShowMessageText(tr("The file \"%1\" holds no picture that a report can show "
                                     "(PNG, JPEG, BMP or GIF).")
                                      .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    // As large as the image, but no larger than the default box.
    QSizeF size = image.size();
    // Image pixels are taken as report units. An image larger than the box shrinks with its aspect
    // kept, so one twice as wide as tall fills the square box's width and half its height, while a
    // smaller image keeps its size.
    if (size.width() > box.width() || size.height() > box.height())
        size.scale(box.size(), Qt::KeepAspectRatio);
    picture->Width = size.width();
    picture->Height = size.height();
    return object;
}

void DesignSurface::dragEnterEvent(QDragEnterEvent *event)
{
    // Only field drags are accepted; any other payload is left alone.
    if (event->mimeData()->hasFormat(QString::fromLatin1(kFieldMimeType)))
        event->acceptProposedAction();
}

void DesignSurface::dragMoveEvent(QDragMoveEvent *event)
{
    QRectF container;
    // A field can be dropped only over a band.
    if (event->mimeData()->hasFormat(QString::fromLatin1(kFieldMimeType)) &&
        dynamic_cast<Band *>(m_layout.TargetAt(ToPage(event->position()), container)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignSurface::dropEvent(QDropEvent *event)
{
    const QPointF at = ToPage(event->position());
    QRectF container;
    auto *band = dynamic_cast<Band *>(m_layout.TargetAt(at, container));
    // K."f_f1": the dataset's alias, a dot and the field's name, quoted or not.
    static const QRegularExpression kReference(QString::fromLatin1(R"re(^\s*([^."\s]+)\s*\.\s*(?:"([^"]+)"|([^"\s]+))\s*$)re"));
    const QRegularExpressionMatch match =
        kReference.match(QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(kFieldMimeType))));
    if (!band || !match.hasMatch()) {
        event->ignore();
        return;
    }
    // The quoted form allows spaces and dots, so Orders."Unit price" gives the alias Orders and
    // the field Unit price.
    const QString field = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    InsertFieldMemo(*band, m_layout.PlaceIn(container, at), match.captured(1), field);
    event->acceptProposedAction();
    // Focus returns to the surface so that keys act on it after the drop.
    setFocus(Qt::OtherFocusReason);
}

void DesignSurface::PlaceField(const QString &alias, const QString &field)
{
    // The band is chosen in order: the primary pick if it is a band, then its parent, then the
    // page's first master data band, then its first band. The memo goes at the band's top-left,
    // and nothing happens if that band is not on the shown page.
    Band *band = nullptr;
    if (Component *picked = m_selection.Primary()) {
        band = dynamic_cast<Band *>(picked);
        if (!band)
            band = dynamic_cast<Band *>(picked->Parent());
    }
    if (ReportPage *page = m_layout.Page(); !band && page) {
        const std::vector<Band *> bands = page->Bands();
        const auto data = std::find_if(bands.begin(), bands.end(),
                                       [](const Band *b) { return b->Kind == report::BandKind::MasterData; });
        band = data != bands.end() ? *data : bands.empty() ? nullptr : bands.front();
    }
    if (band && m_layout.IsShown(band))
        InsertFieldMemo(*band, QPointF(), alias, field);
}

void DesignSurface::InsertFieldMemo(Band &band, QPointF place, const QString &alias, const QString &field)
{
    // The memo gets a memo's default size, 25 by 5 mm.
    const QString memoClass = QStringLiteral("TfrxMemoView");
    std::vector<std::unique_ptr<Component>> objects;
    objects.push_back(
        DesignObjects::NewFieldMemo(m_model, alias, field, QRectF(place, DefaultSize(memoClass)), m_settings));
    m_edits.Insert(band, std::move(objects), tr("Insert field"));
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
    // Delete is matched both by the standard sequence and by the bare key.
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
        m_edits.Step(event->key() == Qt::Key_Tab && !shift);
    else if (event->key() == Qt::Key_Left)
        m_edits.Nudge(QPointF(-1, 0), shift);
    else if (event->key() == Qt::Key_Right)
        m_edits.Nudge(QPointF(1, 0), shift);
    else if (event->key() == Qt::Key_Up)
        m_edits.Nudge(QPointF(0, -1), shift);
    else if (event->key() == Qt::Key_Down)
        m_edits.Nudge(QPointF(0, 1), shift);
    else if (event->key() == Qt::Key_Escape && IsInserting()) {
        m_inserting.clear();
        viewport()->unsetCursor();
        emit InsertFinished();
    } else
        QAbstractScrollArea::keyPressEvent(event);
}

// These commands act through m_edits.
void DesignSurface::DeleteSelection() { m_edits.Delete(); }
void DesignSurface::Cut() { m_edits.Cut(); }
void DesignSurface::Copy() { m_edits.Copy(); }
void DesignSurface::Paste() { m_edits.Paste(); }
// Order(true) brings to the front, and false sends to the back.
void DesignSurface::BringToFront() { m_edits.Order(true); }
void DesignSurface::SendToBack() { m_edits.Order(false); }
void DesignSurface::SelectAll() { m_edits.SelectAll(); }

} // namespace report::designer
