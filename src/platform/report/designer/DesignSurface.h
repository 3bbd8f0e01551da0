#pragma once

#include "platform/report/designer/SelectionHandle.h"
#include "platform/report/designer/SurfaceEdits.h"
#include "platform/report/designer/SurfaceLayout.h"
#include "platform/report/render/DesignPage.h"
#include "platform/report/template/ReportObserver.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DesignSelection;
class ReportDocument;
class TfrxDesigner;

namespace report {
class View;
} // namespace report

namespace report::designer {

class DesignRuler;

// The page being designed, drawn as it prints with its bands, their
// captions, a grid and rulers in millimetres. Objects are picked by a click
// (Shift adds or removes one), a rubber band or Tab; dragged, resized by
// their eight grips, nudged by the arrow keys (Shift+arrows resize), deleted,
// cut, copied and pasted, and brought to the front or sent to the back. A
// click places a new object when one was asked for; a field dropped from the
// data tree becomes a memo bound to it. Every change is one step of the
// document's history; the surface redraws when the model tells it of a
// change.
class DesignSurface : public QAbstractScrollArea, private ReportObserver
{
    Q_OBJECT

public:
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 4.0;

    // settings give new objects their font.
    DesignSurface(ReportDocument &document, DesignSelection &selection, const TfrxDesigner &settings,
                  QWidget *parent = nullptr);
    ~DesignSurface() override;

    double Zoom() const { return m_zoom; }
    // Clamped to 50 % to 400 %.
    void SetZoom(double zoom);
    // The zoom at which the paper fills the width of the view.
    void FitToWidth();

    bool GridVisible() const { return m_gridVisible; }
    void SetGridVisible(bool visible);
    bool SnapToGrid() const { return m_layout.Snaps(); }
    void SetSnapToGrid(bool snap);
    // The grid's step in millimetres.
    double GridStep() const { return m_layout.GridStep(); }
    void SetGridStep(double millimetres);

    // Which of the report's pages is shown.
    int PageIndex() const { return m_layout.PageIndex(); }
    void SetPageIndex(int index);

    // The next click on a band places an object of className there
    // (TfrxMemoView, TfrxBarCodeView, TfrxPictureView, TfrxLineView,
    // TfrxShapeView, TfrxGradientView); Escape cancels. A picture asks for
    // its image file when placed.
    void BeginInsert(const QString &className);
    bool IsInserting() const { return !m_inserting.isEmpty(); }
    // Where a new picture comes from: the path of an image file, empty when
    // the operator cancels. A file dialog unless set.
    void SetImageFileChooser(std::function<QString()> chooser) { m_chooseImage = std::move(chooser); }

    // A memo bound to alias.field, placed at the top left corner of the
    // band being worked in: the selected band or the selected object's band,
    // else the page's first data band, else its first band; selected, to be
    // moved where it belongs. The data tree's double click and Enter, where
    // a field cannot be dragged.
    void PlaceField(const QString &alias, const QString &field);

    void DeleteSelection();
    void Cut();
    void Copy();
    void Paste();
    void BringToFront();
    void SendToBack();
    void SelectAll();

    // The page as it is drawn now, in page pixels, and where a point of it
    // lies in the viewport.
    const render::DesignPage &Layout();
    QPointF ToViewport(QPointF pagePoint) const;
    QPointF ToPage(QPointF viewportPoint) const;

signals:
    void ZoomChanged(double zoom);
    // Where the mouse is, in millimetres from the paper's top left corner.
    void CursorPosition(QPointF millimetres);
    // A double click on an object, as on a memo to edit its text.
    void ObjectActivated(report::Component *component);
    void InsertFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // What a press with the left button started.
    enum class Gesture { None, Pick, Move, Resize, RubberBand };

    void ChildInserted(Component &parent, std::size_t index) override;
    void ChildRemoved(Component &parent, std::size_t index, Component &child) override;
    void ChildMoved(Component &parent, std::size_t from, std::size_t to) override;
    void PropertyChanged(Component &component, const QString &attributeName) override;
    void ReportReset() override;
    void ModelChanged();
    void SelectionChanged();

    void InsertFieldMemo(Band &band, QPointF place, const QString &alias, const QString &field);
    void UpdateScrollBars();
    void UpdateRulers();
    QPointF Origin() const;

    bool IsMoving(const Component *component) const;
    // The box an object or band shows in while a gesture changes it.
    QRectF LiveBox(const QRectF &box) const;

    void StartGesture(QMouseEvent *event);
    // A right click picks what it is on, unless that is picked already.
    void PickForMenu(QPointF pagePoint);
    // The band whose caption, or else the topmost object, is at a page point.
    Component *HitAt(QPointF pagePoint);
    // The picked object or band whose grip is at a page point, and the grip.
    std::pair<Component *, SelectionHandle> GripAt(QPointF pagePoint);
    // The mouse's shape tells which way a grip under it resizes.
    void ShowGripCursor(QPointF pagePoint);
    void FinishMove();
    void FinishResize();
    void FinishRubberBand(bool adding);
    void InsertAt(QPointF pagePoint);
    // A new object of className in box; a picture asks for its image file
    // and is null when none is chosen or the file holds no picture.
    std::unique_ptr<View> NewObjectAt(const QString &className, const QRectF &box);

    DesignSelection &m_selection;
    const TfrxDesigner &m_settings;
    Report &m_model;
    SurfaceLayout m_layout;
    SurfaceEdits m_edits;
    DesignRuler *m_topRuler;
    DesignRuler *m_leftRuler;
    std::function<QString()> m_chooseImage;

    double m_zoom = 1.0;
    bool m_gridVisible = true;
    QString m_inserting; // the class of the object to place, or empty

    // The page without what a gesture moves, as last drawn into the viewport.
    QPixmap m_cache;
    bool m_cacheValid = false;

    Gesture m_gesture = Gesture::None;
    QPointF m_pressPage;     // where the press was, in page pixels
    QPoint m_pressViewport;  // and in the viewport
    QPointF m_currentPage;   // where the mouse is now, in page pixels
    SelectionHandle m_handle = SelectionHandle::None;
    QRectF m_anchor;          // the box pressed, or whose grip was taken
    QRectF m_anchorContainer; // its band's box, or the printable area
    QPointF m_offset;        // how far a move or resize has come, snapped
    std::vector<Component *> m_moving;
    // An object pressed while others were selected too: alone selected when
    // the press ends without a drag.
    Component *m_pickedAlone = nullptr;
};

} // namespace report::designer
