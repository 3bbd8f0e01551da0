#pragma once

#include "platform/report/designer/InspectorRows.h"
#include "platform/report/template/ReportObserver.h"

#include <QScrollArea>
#include <QSet>

#include <functional>
#include <vector>

class DesignSelection;
class QFormLayout;
class QGroupBox;
class QLabel;
class ReportDocument;
struct PropertyChange;

namespace report {
class Component;
class Report;
}

// The properties of the selected objects, grouped by what they do, each with
// the editor that suits it: lengths in millimetres, colours from a colour
// dialog, choices by name. With several objects selected it shows the rows
// they all have, a value where they agree, and sets all of them at once.
// Every edit is one undo step of the document; the rows follow every change
// of the model, whoever made it.
class PropertyInspector : public QScrollArea, private report::ReportObserver
{
    Q_OBJECT

public:
    PropertyInspector(ReportDocument &document, DesignSelection &selection, QWidget *parent = nullptr);
    ~PropertyInspector() override;

    // The editor of a row, named as "Font/Font.Height": its section and
    // attribute.
    QWidget *Editor(const QString &section, const QString &attribute) const;

    // Reads every shown row again from the model. Changes of the model and
    // of the selection do this once control returns to the event loop.
    void Refresh();

private:
    struct Row
    {
        const InspectorRow *Definition;
        QGroupBox *Group;
        QFormLayout *Form;
        QLabel *Label;
        QWidget *Editor;
    };
    using ChangeFunction = std::function<void(report::Component &, const QString &old, std::vector<PropertyChange> &)>;

    void BuildRows();
    QWidget *MakeEditor(Row &row);
    // Whether every selected object has the row; properties holds each
    // one's property names.
    bool Shows(const Row &row, const std::vector<QSet<QString>> &properties) const;
    // Reads all rows again soon, or with an attribute only its rows.
    void ScheduleRefresh(const QString &attribute = {});
    void RefreshRows(const QSet<QString> &attributes);
    void Load(const Row &row);
    QStringList Values(const QString &attribute) const;
    // One undo step: change is asked, for each selected object, what to set.
    void Commit(const Row &row, const ChangeFunction &change);
    void SetAll(const Row &row, const QString &value);
    void OpenTextEditor();
    QString Heading() const;
    // Why a name cannot be the selected object's; empty when it can.
    QString NameProblem(const QString &name) const;

    void PropertyChanged(report::Component &component, const QString &attributeName) override;
    void ReportReset() override;

    ReportDocument &document_;
    report::Report &model_;
    DesignSelection &selection_;
    QLabel *heading_;
    QLabel *emptyNote_;
    QLabel *note_; // why the last edit was refused
    std::vector<Row> rows_;
    bool loading_ = false;
    bool stale_ = false; // the report was replaced and the selection not yet told
    bool detached_ = false; // the document or the selection is gone
    bool refreshPending_ = false;
    bool fullRefreshPending_ = false;
    QSet<QString> changedAttributes_;
};
