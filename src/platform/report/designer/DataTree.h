#pragma once

#include <QTreeWidget>

#include <vector>

class TfrxDataSet;

// The report's datasets and their fields, each field under its display label
// with its name beside it. A field is dragged as its reference (K."f_f1"),
// and as the bracketed expression for text editors; a double click or Enter
// on a field offers it as FieldChosen.
class DataTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DataTree(QWidget *parent = nullptr);

    // Lists the fields of the datasets as they are now; the tree keeps no
    // pointer to them.
    void SetDataSets(const std::vector<TfrxDataSet *> &dataSets);

    // The alias and field name of the current item; empty when it is no
    // field.
    QString CurrentAlias() const;
    QString CurrentField() const;

signals:
    void FieldChosen(const QString &alias, const QString &fieldName);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Choose(QTreeWidgetItem *item);
};
