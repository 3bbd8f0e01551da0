#pragma once

#include "platform/report/template/ReportObserver.h"

#include <QHash>
#include <QTreeWidget>

class DesignSelection;
class ReportDocument;

namespace report {
class Component;
class Report;
}

// The report's pages, their bands and the objects on them, in drawing
// order, each by name and kind. Picking items here selects the objects on
// the page, and what is selected on the page is picked here; the tree
// follows every change of the model once control returns to the event loop.
class ObjectTree : public QTreeWidget, private report::ReportObserver
{
    Q_OBJECT

public:
    ObjectTree(ReportDocument &document, DesignSelection &selection, QWidget *parent = nullptr);
    ~ObjectTree() override;

    QTreeWidgetItem *ItemOf(const report::Component *component) const { return items_.value(component); }

private:
    void Rebuild();
    void ScheduleRebuild();
    void Empty();
    void AddChildren(QTreeWidgetItem *parentItem, report::Component &parent);
    void ShowSelection();
    void TakeSelection();

    void ChildInserted(report::Component &parent, std::size_t index) override;
    void ChildRemoved(report::Component &parent, std::size_t index, report::Component &child) override;
    void ChildMoved(report::Component &parent, std::size_t from, std::size_t to) override;
    void PropertyChanged(report::Component &component, const QString &attributeName) override;
    void ReportReset() override;

    report::Report &model_;
    DesignSelection &selection_;
    QHash<const report::Component *, QTreeWidgetItem *> items_;
    QHash<QTreeWidgetItem *, report::Component *> components_;
    bool syncing_ = false;
    bool detached_ = false; // the selection is gone
    bool rebuildPending_ = false;
};
