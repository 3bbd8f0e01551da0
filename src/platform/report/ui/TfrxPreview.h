#pragma once

#include "platform/report/render/PreparedPage.h"

#include <QAbstractScrollArea>

#include <memory>
#include <vector>

// The embedded preview of a report: it fills its parent widget and shows the
// prepared pages one below the other, white on a grey ground, centred, with
// scroll bars where they do not fit. It paints the pages it is given and
// never prepares anything itself. No outline, no thumbnails, no window of
// its own.
class TfrxPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using Pages = std::vector<report::render::PreparedPage>;

    explicit TfrxPreview(QWidget *parent);

    // Shows pages at zoom (1 is 100 %, from 10 % to 1000 %), scrolled to the top
    // of the first; null shows the empty ground.
    void ShowPages(std::shared_ptr<const Pages> pages, double zoom = 1.0);
    std::shared_ptr<const Pages> ShownPages() const { return pages_; }
    double Zoom() const { return zoom_; }

    // Whether an object's hint shows as a tooltip while the mouse rests on it.
    void SetUseReportHints(bool value) { useReportHints_ = value; }
    bool UseReportHints() const { return useReportHints_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QSize ContentSize() const;
    // Where each page lies in the viewport.
    std::vector<QRectF> PagePlaces() const;
    void UpdateScrollBars();

    std::shared_ptr<const Pages> pages_;
    double zoom_ = 1.0;
    bool useReportHints_ = true;
};
