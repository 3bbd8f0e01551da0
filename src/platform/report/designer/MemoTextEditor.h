#pragma once

#include <QDialog>

class DataTree;
class QCheckBox;
class QPlainTextEdit;
class ReportDocument;

namespace report {
class MemoView;
}

// Edits the text of one memo in a window of its own: Persian and other
// right-to-left text in a font that has its letters, a switch for the
// writing direction, and the fields of the report's datasets, inserted at
// the cursor as [K."field"] by a double click or by dragging them into the
// text. OK sets the text as one undo step; Cancel changes nothing.
class MemoTextEditor : public QDialog
{
    Q_OBJECT

public:
    MemoTextEditor(ReportDocument &document, report::MemoView &memo, QWidget *parent = nullptr);

    QPlainTextEdit *TextEdit() const { return text_; }
    DataTree *Fields() const { return fields_; }
    QCheckBox *RightToLeft() const { return rightToLeft_; }

    void InsertField(const QString &alias, const QString &fieldName);

    void accept() override;

private:
    void SetDirection(bool rightToLeft);
    void InsertCurrentField();

    ReportDocument &document_;
    report::MemoView &memo_;
    QString shown_; // the memo's text as first shown, with plain line breaks
    QPlainTextEdit *text_;
    DataTree *fields_;
    QCheckBox *rightToLeft_;
};
