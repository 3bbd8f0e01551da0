#pragma once

#include "platform/report/ui/TfrxPreview.h"

#include <QDialog>

#include <memory>

class QComboBox;

// The designer's preview: pages prepared from the design, in a window of
// their own with a zoom. It leaves the report's own prepared pages alone, so
// the display window shows nothing new until its next scan.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    ReportPreviewDialog(std::shared_ptr<const TfrxPreview::Pages> pages, QWidget *parent = nullptr);

    TfrxPreview *Preview() const { return m_preview; }
    double Zoom() const { return m_preview->Zoom(); }
    void SetZoom(double zoom);

private:
    TfrxPreview *m_preview;
    QComboBox *m_zoom;
    std::shared_ptr<const TfrxPreview::Pages> m_pages;
};
