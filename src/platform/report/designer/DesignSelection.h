#pragma once

#include "platform/report/template/Component.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/ReportObserver.h"

#include <QObject>

#include <vector>

// The components selected in the designer, in the order they were picked;
// the first is the one the inspector shows. The surface and the panels share
// it. Components that leave the report leave the selection too.
class DesignSelection : public QObject, private report::ReportObserver
{
    Q_OBJECT

public:
    explicit DesignSelection(report::Report &model, QObject *parent = nullptr);
    ~DesignSelection() override;

    const std::vector<report::Component *> &Items() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }
    bool Contains(const report::Component *component) const;
    // The first picked, or null.
    report::Component *Primary() const { return m_items.empty() ? nullptr : m_items.front(); }

    void Set(std::vector<report::Component *> components);
    void Select(report::Component *component); // that one alone; null clears
    void Add(report::Component *component);
    void Toggle(report::Component *component);
    void Clear();

signals:
    void changed();

private:
    void ChildRemoved(report::Component &parent, std::size_t index, report::Component &child) override;
    void ReportReset() override;

    report::Report &m_model;
    std::vector<report::Component *> m_items;
};
