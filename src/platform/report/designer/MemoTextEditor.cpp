/*
 * Edits one memo's text in a dialog, turning its CR LF breaks into LF for editing and back on OK.
 * A data tree beside the text inserts fields at the cursor as bracketed expressions. OK writes the
 * text through the document as one undo step, and only when it differs from what was shown.
 */
#include "platform/report/designer/MemoTextEditor.h"

#include "platform/report/designer/DataTree.h"
#include "platform/report/designer/FieldReference.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/ui/TfrxReport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Memos store line breaks as CR LF; the editor works with LF.
QString ForEditing(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Every LF becomes CR LF; text that went through ForEditing has no CR LF left in it, so "a\r\nb"
// comes back as "a\r\nb" and the CR is not doubled.
QString ForStoring(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

// shown_ is set before any widget is built, so the text box and accept both work from the same LF
// form of the memo's text.
MemoTextEditor::MemoTextEditor(ReportDocument &document, report::MemoView &memo, QWidget *parent)
    : QDialog(parent), document_(document), memo_(memo), shown_(ForEditing(memo.Text))
{
    setObjectName(QStringLiteral("MemoTextEditor"));
    setWindowTitle(tr("Text of %1").arg(memo.Name));
    resize(720, 420);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    QFont font;
    // The memo fonts of shop templates are Windows faces; these carry the
    // Persian letters here.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans Arabic UI"),
                      QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(18);
    text_->setFont(font);
    text_->setPlainText(shown_);

    rightToLeft_ = new QCheckBox(tr("Right to left"), this);
    rightToLeft_->setToolTip(tr("Write from right to left, as for Persian"));
    connect(rightToLeft_, &QCheckBox::toggled, this, &MemoTextEditor::SetDirection);
    auto *insert = new QPushButton(tr("Insert field"), this);
    insert->setObjectName(QStringLiteral("InsertField"));
    insert->setToolTip(tr("Puts the field chosen on the right at the cursor"));
    connect(insert, &QPushButton::clicked, this, &MemoTextEditor::InsertCurrentField);

    fields_ = new DataTree(this);
    fields_->SetDataSets(document.Host().DataSets());
    // A double-click in the tree inserts the field at once; the Insert field button does the same
    // for the field that is current in the tree.
    connect(fields_, &DataTree::FieldChosen, this, &MemoTextEditor::InsertField);

    auto *tools = new QHBoxLayout;
    tools->addWidget(rightToLeft_);
    tools->addStretch();
    tools->addWidget(insert);

    auto *fieldPane = new QWidget(this);
    auto *fieldLayout = new QVBoxLayout(fieldPane);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    auto *fieldNote = new QLabel(tr("Double-click a field, or drag it into the text, to show its value there."), fieldPane);
    fieldNote->setWordWrap(true);
    fieldLayout->addWidget(fieldNote);
    fieldLayout->addWidget(fields_);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(text_);
    splitter->addWidget(fieldPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &MemoTextEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MemoTextEditor::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    // The box starts checked when the memo has RTLReading set or when its text reads right to left
    // by QString's own test. SetDirection is called directly because setChecked emits toggled only
    // when the state changes, and a box that stays unchecked would never apply left to right.
    rightToLeft_->setChecked(memo.RTLReading || shown_.isRightToLeft());
    SetDirection(rightToLeft_->isChecked());
    text_->setFocus();
}

void MemoTextEditor::SetDirection(bool rightToLeft)
{
    // Both the document's default option and the widget's layout direction are changed, so the
    // text and the widget turn together.
    QTextOption option = text_->document()->defaultTextOption();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    text_->document()->setDefaultTextOption(option);
    text_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void MemoTextEditor::InsertField(const QString &alias, const QString &fieldName)
{
    // insertText replaces any selection: alias K and field f_f1 put [K."f_f1"] at the cursor.
    text_->textCursor().insertText(FieldExpression(alias, fieldName));
    text_->setFocus();
}

void MemoTextEditor::InsertCurrentField()
{
    if (!fields_->CurrentField().isEmpty())
        InsertField(fields_->CurrentAlias(), fields_->CurrentField());
}

void MemoTextEditor::accept()
{
    const QString edited = text_->toPlainText();
    // Unchanged text adds no undo step; because the comparison is made on the LF form, only real
    // edits count.
    if (edited != shown_)
        document_.SetProperties({{&memo_, QStringLiteral("Text"), ForStoring(edited)}}, tr("Edit text"));
    QDialog::accept();
}
