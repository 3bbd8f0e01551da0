#pragma once

#include <QObject>

class DataTree;
class DesignSelection;
class ObjectTree;
class PropertyInspector;
class QMainWindow;
class ReportDocument;

namespace report {
class Component;
}

// The docks around the design surface: the tree of objects and the
// dataset's fields on the left, the properties on the right. They stay as
// long as the window.
class DesignerPanels : public QObject
{
    Q_OBJECT

public:
    DesignerPanels(QMainWindow &window, ReportDocument &document, DesignSelection &selection);

    ObjectTree *Objects() const { return objects_; }
    PropertyInspector *Properties() const { return properties_; }
    DataTree *Data() const { return data_; }

public slots:
    // A memo opens in the text editor; other objects have no text to edit.
    void EditText(report::Component *component);

private:
    QMainWindow &window_;
    ReportDocument &document_;
    ObjectTree *objects_;
    PropertyInspector *properties_;
    DataTree *data_;
};
