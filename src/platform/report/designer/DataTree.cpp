/*
 * Fills a two-column tree from datasets and turns a field item into a drag payload or a
 * FieldChosen signal. Each field item carries its dataset alias and field name in item data roles,
 * while dataset rows carry none. Drag, Enter and double click use that difference to ignore
 * dataset rows.
 */
#include "platform/report/designer/DataTree.h"

#include "platform/core/TfrxDataSet.h"
#include "platform/report/designer/FieldReference.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// Both roles sit on column 0. The visible text is the label, so these roles carry the names that
// the code reads back.
constexpr int kAliasRole = Qt::UserRole;
constexpr int kFieldRole = Qt::UserRole + 1;

} // namespace

DataTree::DataTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("DataTree"));
    setColumnCount(2);
    setHeaderLabels({tr("Field"), tr("Name")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setToolTip(tr("Drag a field onto a band, or double-click it, to show it on the page."));
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { Choose(item); });
}

void DataTree::SetDataSets(const std::vector<TfrxDataSet *> &dataSets)
{
    clear();
    for (const TfrxDataSet *dataSet : dataSets) {
        const QString alias = dataSet->UserName();
        auto *top = new QTreeWidgetItem(this, {alias});
        // Dataset rows are enabled but neither selectable nor draggable, so only fields can start
        // a drag.
        top->setFlags(Qt::ItemIsEnabled);
        for (const QString &field : dataSet->FieldNames()) {
            // Column 0 shows the display label, which is the field name when no label is set;
            // column 1 shows the name.
            auto *item = new QTreeWidgetItem(top, {dataSet->DisplayLabel(field), field});
            item->setData(0, kAliasRole, alias);
            item->setData(0, kFieldRole, field);
            item->setToolTip(0, FieldExpression(alias, field));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
        top->setExpanded(true);
    }
}

QString DataTree::CurrentAlias() const
{
    return currentItem() ? currentItem()->data(0, kAliasRole).toString() : QString();
}

QString DataTree::CurrentField() const
{
    return currentItem() ? currentItem()->data(0, kFieldRole).toString() : QString();
}

QStringList DataTree::mimeTypes() const
{
    // Lists exactly the two formats that mimeData fills.
    return {QString::fromLatin1(kFieldMimeType), QStringLiteral("text/plain")};
}

QMimeData *DataTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // The first field item gives the payload; a selection holding no field drags nothing.
    for (const QTreeWidgetItem *item : items) {
        const QString field = item->data(0, kFieldRole).toString();
        if (field.isEmpty())
            continue;
        const QString alias = item->data(0, kAliasRole).toString();
        auto *data = new QMimeData;
        // The reference goes UTF-8 encoded under the custom type, and the bracketed expression
        // goes as plain text.
        data->setData(QString::fromLatin1(kFieldMimeType), FieldReference(alias, field).toUtf8());
        data->setText(FieldExpression(alias, field));
        return data;
    }
    return nullptr;
}

void DataTree::keyPressEvent(QKeyEvent *event)
{
    // Enter on the current item acts like a double click; other keys keep the tree's normal
    // handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Choose(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void DataTree::Choose(QTreeWidgetItem *item)
{
    // Null when no item is current.
    if (!item)
        return;
    const QString field = item->data(0, kFieldRole).toString();
    if (!field.isEmpty())
        emit FieldChosen(item->data(0, kAliasRole).toString(), field);
}
