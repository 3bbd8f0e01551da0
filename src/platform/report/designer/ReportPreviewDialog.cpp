/*
 * Shows a fixed set of prepared pages in a TfrxPreview, with a combo box of preset zoom
 * percentages. Each combo entry stores its factor as item data, so choosing an entry redraws the
 * same pages at that factor. SetZoom selects a matching preset, or redraws directly at any other
 * factor.
 */
#include "platform/report/designer/ReportPreviewDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kZoomSteps[] = {50, 75, 100, 150, 200, 300, 400};

} // namespace

ReportPreviewDialog::ReportPreviewDialog(std::shared_ptr<const TfrxPreview::Pages> pages, QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages))
{
    setWindowTitle(tr("Preview"));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Zoom:"), this));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("Zoom"));
    for (const int percent : kZoomSteps)
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent), percent / 100.0);
    bar->addWidget(m_zoom);
    bar->addStretch();
    layout->addLayout(bar);

    // The preview fills its parent, so it gets a frame of its own.
    auto *frame = new QWidget(this);
    frame->setMinimumSize(640, 480);
    m_preview = new TfrxPreview(frame);
    layout->addWidget(frame, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_zoom, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_preview->ShowPages(m_pages, m_zoom->itemData(index).toDouble()); });
    // The combo starts on its first item, 50 %. Moving it to the 100 % entry fires the connection
    // above, so that connection has to be made first.
    m_zoom->setCurrentIndex(m_zoom->findData(1.0));
    m_preview->ShowPages(m_pages, 1.0);
}

void ReportPreviewDialog::SetZoom(double zoom)
{
    const int index = m_zoom->findData(zoom);
    // On a preset the combo's handler redraws; for a factor such as 1.25 the combo keeps its old
    // entry while the pages show the new factor.
    if (index >= 0)
        m_zoom->setCurrentIndex(index);
    else
        m_preview->ShowPages(m_pages, zoom);
}
