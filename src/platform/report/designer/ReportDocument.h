#pragma once

#include "platform/report/template/Component.h"
#include "platform/report/template/Report.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <memory>
#include <vector>

class TfrxReport;

// One property of one component to be set from its stored text, as in
// {memo, "Left", "94.48825"}.
struct PropertyChange
{
    report::Component *Object;
    QString Name;
    QString Value;
};

// The report being designed: the model of the TfrxReport itself (so every
// change takes effect in that report at once), the undo history, and whether
// the design differs from what was last saved or loaded. Every change goes
// through one of the commands below and is one step of the history; the
// commands change the model only through its editing calls, whose
// notifications tell the views.
class ReportDocument : public QObject, private report::ReportObserver
{
    Q_OBJECT

public:
    explicit ReportDocument(TfrxReport &host, QObject *parent = nullptr);
    ~ReportDocument() override;

    TfrxReport &Host() { return m_host; }
    report::Report &Model();
    const report::Report &Model() const;
    QUndoStack &UndoStack() { return m_undo; }

    // The report's FileName, which Save writes to.
    QString FileName() const;
    void SetFileName(const QString &fileName);

    bool IsModified() const { return !m_undo.isClean(); }
    // The design as it is now counts as saved.
    void MarkSaved() { m_undo.setClean(); }
    // The design differs from what was saved though no step of the history
    // says so (a new report).
    void MarkChanged() { m_undo.resetClean(); }

    // Puts objects under parent from index on (at the end for -1), in order.
    void InsertObjects(report::Component &parent, std::vector<std::unique_ptr<report::Component>> objects,
                       int index = -1, const QString &text = tr("Insert"));
    // Takes the objects (and what they hold) out of the report.
    void RemoveObjects(const std::vector<report::Component *> &objects, const QString &text = tr("Delete"));
    // Sets properties, all in one step. Steps with the same non-zero gesture
    // (from NewGesture, one per drag) that touch the same properties of the
    // same objects merge into one, so a whole drag is undone at once.
    // Changes that name no property of their object are left out; returns
    // whether any was made.
    bool SetProperties(const std::vector<PropertyChange> &changes, const QString &text = tr("Change"),
                       int gesture = 0);
    bool SetProperty(report::Component &object, const QString &name, const QString &value);
    // Brings the objects to the front of their parent's drawing order, or
    // sends them to the back, keeping their order among themselves.
    void MoveInOrder(const std::vector<report::Component *> &objects, bool toFront);

    // A number for the steps of one gesture.
    int NewGesture() { return ++m_lastGesture; }

signals:
    // IsModified changed.
    void modifiedChanged(bool modified);

private:
    void ReportReset() override;

    TfrxReport &m_host;
    QUndoStack m_undo;
    int m_lastGesture = 0;
};
