#include "platform/report/designer/ObjectTree.h"

#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/ObjectKindName.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/template/ReportPage.h"

#include <QHeaderView>
#include <QTimer>

#include <algorithm>

using report::Component;

ObjectTree::ObjectTree(ReportDocument &document, DesignSelection &selection, QWidget *parent)
    : QTreeWidget(parent), model_(document.Model()), selection_(selection)
{
    setObjectName(QStringLiteral("ObjectTree"));
    setColumnCount(2);
    setHeaderLabels({tr("Name"), tr("Kind")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ObjectTree::TakeSelection);
    // A window may let its selection go before its panels.
    connect(&selection_, &QObject::destroyed, this, [this] { detached_ = true; });
    connect(&selection_, &DesignSelection::changed, this, &ObjectTree::ShowSelection);
    model_.AddObserver(this);
    Rebuild();
}

ObjectTree::~ObjectTree()
{
    // The report outlives the document and the selection; the items going
    // tell no one.
    model_.RemoveObserver(this);
    blockSignals(true);
}

void ObjectTree::ScheduleRebuild()
{
    // A paste or a delete of many objects tells of each one: the tree is
    // built again once, when the change is complete. Until then it is empty,
    // so no item stands for an object that left the report.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    Empty();
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        Rebuild();
    });
}

void ObjectTree::Empty()
{
    syncing_ = true;
    clear();
    items_.clear();
    components_.clear();
    syncing_ = false;
}

void ObjectTree::Rebuild()
{
    Empty();
    syncing_ = true;
    // The data page holds the host's data components, which the engine does
    // not use: only the printed pages are shown.
    for (report::ReportPage *page : model_.Pages()) {
        auto *item = new QTreeWidgetItem(this, {page->Name, ObjectKindName(*page)});
        items_.insert(page, item);
        components_.insert(item, page);
        AddChildren(item, *page);
    }
    expandAll();
    syncing_ = false;
    ShowSelection();
}

void ObjectTree::AddChildren(QTreeWidgetItem *parentItem, Component &parent)
{
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Component *child = parent.ChildAt(i);
        auto *item = new QTreeWidgetItem(parentItem, {child->Name, ObjectKindName(*child)});
        items_.insert(child, item);
        components_.insert(item, child);
        AddChildren(item, *child);
    }
}

void ObjectTree::ShowSelection()
{
    if (detached_)
        return;
    syncing_ = true;
    clearSelection();
    QTreeWidgetItem *first = nullptr;
    for (const Component *component : selection_.Items()) {
        if (QTreeWidgetItem *item = items_.value(component)) {
            item->setSelected(true);
            if (!first)
                first = item;
        }
    }
    if (first) {
        setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
        scrollToItem(first);
    }
    syncing_ = false;
}

void ObjectTree::TakeSelection()
{
    if (syncing_ || detached_)
        return;
    const QList<QTreeWidgetItem *> picked = selectedItems();
    // Objects already selected keep their place, so the one the inspector
    // shows stays the same while more are added.
    std::vector<Component *> next;
    for (Component *component : selection_.Items()) {
        QTreeWidgetItem *item = items_.value(component);
        if (item && item->isSelected())
            next.push_back(component);
    }
    for (QTreeWidgetItem *item : picked) {
        Component *component = components_.value(item);
        if (component && std::find(next.begin(), next.end(), component) == next.end())
            next.push_back(component);
    }
    selection_.Set(std::move(next));
}

void ObjectTree::ChildInserted(Component &, std::size_t)
{
    ScheduleRebuild();
}

void ObjectTree::ChildRemoved(Component &, std::size_t, Component &)
{
    ScheduleRebuild();
}

void ObjectTree::ChildMoved(Component &, std::size_t, std::size_t)
{
    ScheduleRebuild();
}

void ObjectTree::PropertyChanged(Component &component, const QString &attributeName)
{
    if (attributeName != u"Name")
        return;
    if (QTreeWidgetItem *item = items_.value(&component))
        item->setText(0, component.Name);
}

void ObjectTree::ReportReset()
{
    ScheduleRebuild();
}
