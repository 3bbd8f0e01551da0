/*
 * Shows and edits the properties of the selected report objects as a scrolling column of grouped
 * rows, one editor per InspectorRow definition. The constructor builds every row once. Refresh
 * then decides which rows apply to all selected objects, and Load fills their editors, showing
 * "(several values)" where the objects differ. Editor signals go through Commit, which asks a
 * per-row function for PropertyChange entries for each selected object and passes them together to
 * the document's SetProperties. Model and selection notices are gathered and applied once control
 * returns to the event loop; loading_ stops editors from writing back while values load.
 */
#include "platform/report/designer/PropertyInspector.h"

#include "platform/core/TfrxDataSet.h"
#include "platform/report/designer/ColourButton.h"
#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/FlagBoxes.h"
#include "platform/report/designer/MemoTextEditor.h"
#include "platform/report/designer/ObjectKindName.h"
#include "platform/report/designer/PaperSizes.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/ReportFont.h"
#include "platform/report/template/ReportFrame.h"
#include "platform/report/template/ReportUnits.h"
#include "platform/report/template/TemplateText.h"
#include "platform/report/ui/TfrxReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using report::Component;
using report::templatetext::FormatNumber;

namespace {

QString Several()
{
    return PropertyInspector::tr("(several values)");
}

// Gives "Section/Attribute". This is also each editor's object name, which is how Editor() finds a
// row again by the same key.
QString RowKey(const InspectorRow &row)
{
    return QString::fromLatin1(row.Section) + QLatin1Char('/') + QString::fromLatin1(row.Attribute);
}

// Also true for an empty list. Load, the one user here, is reached only with a non-empty
// selection, because Shows and RefreshRows turn away an empty one, so values.front() there always
// has an element.
bool AllSame(const QStringList &values)
{
    return std::all_of(values.begin(), values.end(), [&](const QString &value) { return value == values.front(); });
}

double ReadNumber(const QString &text)
{
    // Starts from 0; the parse's success flag is not checked.
    double value = 0;
    report::templatetext::ParseNumber(text, value);
    return value;
}

int ReadInteger(const QString &text)
{
    int value = 0;
    report::templatetext::ParseInteger(text, value);
    return value;
}

// How many stored units one shown unit is.
double ScaleOf(RowEditor editor)
{
    // Millimetre rows divide the stored value by kUnitsPerMm to show it. PageMillimetres rows show
    // the stored number as it is.
    return editor == RowEditor::Millimetres ? report::kUnitsPerMm : 1.0;
}

// A list of long names would otherwise widen the whole panel.
void FitNarrowly(QComboBox *combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(10);
}

// The smallest value a number row takes: lengths may lie left of or above
// their band.
double LowestOf(RowEditor editor)
{
    // Every other number row stops at 0.
    return editor == RowEditor::Millimetres || editor == RowEditor::PageMillimetres ? -10000.0 : 0.0;
}

// A gradient's plain colour: the midpoint of its two ends, per channel.
report::TColor Midpoint(report::TColor a, report::TColor b)
{
    report::TColor mid = 0;
    for (int shift = 0; shift < 24; shift += 8)
        mid |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + 1) / 2) << shift;
    return mid;
}

// Text that fits a line edit: line breaks show as a return sign.
QString OneLine(QString text)
{
    // CRLF is replaced first, so a Windows line break becomes one sign, not two.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" \u21B5 ")).replace(QLatin1Char('\n'), QStringLiteral(" \u21B5 "));
}

// The unit a number row shows its value in.
QString UnitOf(RowEditor editor)
{
    switch (editor) {
    case RowEditor::Millimetres:
    case RowEditor::PageMillimetres:
        return PropertyInspector::tr(" mm");
    case RowEditor::Pixels:
    case RowEditor::PixelHeight:
        return PropertyInspector::tr(" px");
    case RowEditor::Degrees:
        return PropertyInspector::tr(" degrees");
    default:
        return {};
    }
}

// Over several values a spin box shows none, but holds the first object's,
// so the arrows step from there. Its unit goes meanwhile: the box would
// keep it as its text.
template <typename Box, typename Value>
void ShowNumber(Box *box, bool same, Value first, RowEditor editor)
{
    // The suffix is set before the value, so the value is shown with the matching unit.
    box->setSuffix(same ? UnitOf(editor) : QString());
    box->setValue(first);
    auto *line = box->template findChild<QLineEdit *>();
    line->setPlaceholderText(same ? QString() : Several());
    if (!same) {
        // Unheard by the spin box, so it still steps from the value it holds.
        const QSignalBlocker quiet(line);
        line->clear();
    }
}

} // namespace

// The content widget is set before BuildRows, because BuildRows adds its groups to
// widget()->layout().
PropertyInspector::PropertyInspector(ReportDocument &document, DesignSelection &selection, QWidget *parent)
    : QScrollArea(parent), document_(document), model_(document.Model()), selection_(selection)
{
    setObjectName(QStringLiteral("PropertyInspector"));
    setWidgetResizable(true);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    heading_ = new QLabel(content);
    QFont bold = heading_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    emptyNote_ = new QLabel(tr("Click an object on the page to see and change its properties."), content);
    emptyNote_->setWordWrap(true);
    layout->addWidget(emptyNote_);
    note_ = new QLabel(content);
    note_->setObjectName(QStringLiteral("Note"));
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #B00000"));
    note_->hide();
    layout->addWidget(note_);
    setWidget(content);
    BuildRows();
    // The stretch after the groups keeps them at the top when they are shorter than the panel.
    layout->addStretch();
    // A window may let its document and selection go before its panels.
    const auto detach = [this] {
        detached_ = true;
        // With loading_ set, Commit and every editor handler that checks it return at once.
        loading_ = true; // editors finishing an edit change nothing
    };
    connect(&document_, &QObject::destroyed, this, detach);
    connect(&selection_, &QObject::destroyed, this, detach);
    connect(&selection_, &DesignSelection::changed, this, [this] {
        // A new selection is current again, and the note about a refused name belongs to the old
        // one.
        stale_ = false;
        note_->hide();
        ScheduleRefresh();
    });
    model_.AddObserver(this);
    Refresh();
}

PropertyInspector::~PropertyInspector()
{
    // The report outlives the document and the selection. Editors losing the
    // focus as they go finish their edit: they must find this inspector
    // whole, and change nothing.
    model_.RemoveObserver(this);
    loading_ = true;
    // Runs after the observer is removed and loading_ is set, so editors that finish an edit as
    // the content is deleted change nothing.
    delete takeWidget();
}

void PropertyInspector::BuildRows()
{
    auto *layout = static_cast<QVBoxLayout *>(widget()->layout());
    QGroupBox *group = nullptr;
    QFormLayout *form = nullptr;
    for (const InspectorRow &definition : InspectorRows()) {
        const QString section = tr(definition.Section);
        // A new group starts whenever the section differs from the previous row's section. The
        // rows of one section must therefore be adjacent in InspectorRows(); a section that
        // returns later gets a second box.
        if (!group || group->title() != section) {
            group = new QGroupBox(section, widget());
            form = new QFormLayout(group);
            form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            layout->addWidget(group);
        }
        // Editor starts null and is filled at once. MakeEditor takes the row's future index from
        // rows_.size(), so the push at the end must follow before any other row is added.
        Row row{&definition, group, form, new QLabel(tr(definition.Label), group), nullptr};
        row.Editor = MakeEditor(row);
        row.Editor->setObjectName(RowKey(definition));
        row.Label->setBuddy(row.Editor);
        if (definition.Hint) {
            row.Label->setToolTip(tr(definition.Hint));
            row.Editor->setToolTip(tr(definition.Hint));
        }
        form->addRow(row.Label, row.Editor);
        rows_.push_back(row);
    }
    // One column of labels through all sections reads more easily.
    int widest = 0;
    for (const Row &row : rows_)
        widest = std::max(widest, row.Label->sizeHint().width());
    for (const Row &row : rows_)
        row.Label->setMinimumWidth(widest);
}

QWidget *PropertyInspector::MakeEditor(Row &row)
{
    const InspectorRow &definition = *row.Definition;
    const std::size_t index = rows_.size(); // rows_ grows only, so the index stays valid
    // Handlers reach their row through rows_ at call time. A reference captured now would dangle
    // once rows_ grows and reallocates.
    const auto self = [this, index]() -> const Row & { return rows_[index]; };
    switch (definition.Editor) {
    case RowEditor::Text: {
        auto *edit = new QLineEdit;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, self] {
            // isModified skips focus loss without typing. Clearing it before committing stops a
            // second editingFinished (Return, then focus loss) from committing twice.
            if (loading_ || !edit->isModified())
                return;
            edit->setModified(false);
            if (qstrcmp(self().Definition->Attribute, "Name") == 0) {
                const QString problem = NameProblem(edit->text());
                note_->setText(problem);
                note_->setVisible(!problem.isEmpty());
                if (!problem.isEmpty()) {
                    // A refused name is not written, and Refresh puts the stored name back in the
                    // field.
                    Refresh();
                    return;
                }
            }
            SetAll(self(), edit->text());
        });
        return edit;
    }
    case RowEditor::MemoText: {
        auto *box = new QWidget;
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *edit = new QLineEdit(box);
        edit->setObjectName(QStringLiteral("line"));
        auto *more = new QToolButton(box);
        more->setObjectName(QStringLiteral("more"));
        more->setText(QStringLiteral("..."));
        more->setToolTip(tr("Edit the text in a window of its own, with the fields of the data at hand"));
        layout->addWidget(edit);
        layout->addWidget(more);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, self] {
            // A read-only line holds a multi-line text with return signs, which must not be
            // written back as the text.
            if (loading_ || !edit->isModified() || edit->isReadOnly())
                return;
            edit->setModified(false);
            SetAll(self(), edit->text());
        });
        connect(more, &QToolButton::clicked, this, &PropertyInspector::OpenTextEditor);
        return box;
    }
    case RowEditor::Millimetres:
    case RowEditor::PageMillimetres:
    case RowEditor::Pixels:
    case RowEditor::Number: {
        auto *spin = new QDoubleSpinBox;
        // Without keyboard tracking, valueChanged fires when editing ends, not on each keystroke.
        spin->setKeyboardTracking(false);
        spin->setDecimals(2);
        spin->setRange(LowestOf(definition.Editor), 10000);
        const double scale = ScaleOf(definition.Editor);
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, self, scale](double shown) {
            if (loading_)
                return;
            const QString attribute = QString::fromLatin1(self().Definition->Attribute);
            const bool paperSide = attribute == u"PaperWidth" || attribute == u"PaperHeight";
            Commit(self(), [&](Component &object, const QString &old, std::vector<PropertyChange> &changes) {
                // The spin box holds two decimals. A stored length that shows as 12.35 but is
                // 12.3456 differs by 0.0044, so it is not rewritten when only another selected
                // object changes.
                if (std::abs(ReadNumber(old) / scale - shown) < 0.005)
                    return;
                changes.push_back({&object, attribute, FormatNumber(shown * scale)});
                // The other side is read from the object, and the code follows the pair. Width 297
                // with height 210 gives code 9; 300 by 210 gives kCustomPaperCode.
                if (paperSide) {
                    // A paper of another size is a custom one, unless it is a known size.
                    const double width = attribute == u"PaperWidth" ? shown : ReadNumber(report::PropertyText(object, QStringLiteral("PaperWidth")));
                    const double height = attribute == u"PaperHeight" ? shown : ReadNumber(report::PropertyText(object, QStringLiteral("PaperHeight")));
                    const PaperSize *known = MatchPaperSize(width, height);
                    changes.push_back({&object, QStringLiteral("PaperSize"),
                                       QString::number(known ? known->Code : kCustomPaperCode)});
                }
            });
        });
        return spin;
    }
    case RowEditor::Integer:
    case RowEditor::Degrees:
    case RowEditor::PixelHeight: {
        auto *spin = new QSpinBox;
        spin->setKeyboardTracking(false);
        if (definition.Editor == RowEditor::Degrees) {
            // Degrees run 0 to 359, font heights 1 to 1000, and other integers 0 to 100000.
            spin->setRange(0, 359);
        } else if (definition.Editor == RowEditor::PixelHeight) {
            spin->setRange(1, 1000);
        } else {
            spin->setRange(0, 100000);
        }
        const bool keepsSign = definition.Editor == RowEditor::PixelHeight;
        connect(spin, &QSpinBox::valueChanged, this, [this, self, keepsSign](int shown) {
            if (loading_)
                return;
            Commit(self(), [&](Component &object, const QString &old, std::vector<PropertyChange> &changes) {
                // A font height keeps its sign: negative is the character
                // height, positive the cell height.
                const int value = keepsSign && ReadInteger(old) > 0 ? shown : keepsSign ? -shown : shown;
                if (QString::number(value) != old)
                    changes.push_back({&object, QString::fromLatin1(self().Definition->Attribute), QString::number(value)});
            });
        });
        return spin;
    }
    case RowEditor::Boolean: {
        auto *check = new QCheckBox;
        connect(check, &QCheckBox::clicked, this, [this, check, self] {
            // A click on a box showing several values (partly checked) turns it on or off for all.
            // Turning tristate off lets it show a plain state afterwards. loading_ is checked in
            // Commit.
            const bool on = check->checkState() != Qt::Unchecked;
            check->setTristate(false);
            check->setChecked(on);
            SetAll(self(), report::templatetext::FormatBoolean(on));
        });
        return check;
    }
    case RowEditor::Choice:
    case RowEditor::BarType:
    case RowEditor::DataSetName:
    case RowEditor::DataField:
    case RowEditor::PaperSize:
    case RowEditor::Orientation: {
        auto *combo = new QComboBox;
        FitNarrowly(combo);
        // activated comes only from a person choosing, not from setCurrentIndex in Load.
        connect(combo, &QComboBox::activated, this, [this, combo, self] {
            const QString value = combo->currentData().toString();
            const RowEditor editor = self().Definition->Editor;
            const QString attribute = QString::fromLatin1(self().Definition->Attribute);
            Commit(self(), [&](Component &object, const QString &old, std::vector<PropertyChange> &changes) {
                if (value == old)
                    return;
                changes.push_back({&object, attribute, value});
                if (editor == RowEditor::DataSetName) {
                    // Objects name their dataset twice: by the host's
                    // component and by the alias that expressions use.
                    QString host;
                    // The last entry with this alias wins. If no entry has it, host stays empty.
                    for (const report::DatasetEntry &entry : document_.Model().Datasets)
                        if (entry.DataSetName == value)
                            host = entry.DataSet;
                    changes.push_back({&object, QStringLiteral("DataSet"), host});
                } else if (editor == RowEditor::Orientation) {
                    // Both texts are read before either change is applied, because changes are
                    // only collected here, so width and height swap.
                    changes.push_back({&object, QStringLiteral("PaperWidth"), report::PropertyText(object, QStringLiteral("PaperHeight"))});
                    changes.push_back({&object, QStringLiteral("PaperHeight"), report::PropertyText(object, QStringLiteral("PaperWidth"))});
                } else if (editor == RowEditor::PaperSize) {
                    // For the custom code, FindPaperSize returns null and the current width and
                    // height stay.
                    if (const PaperSize *size = FindPaperSize(value.toInt())) {
                        const bool landscape = report::PropertyText(object, QStringLiteral("Orientation")) == u"poLandscape";
                        changes.push_back({&object, QStringLiteral("PaperWidth"), FormatNumber(landscape ? size->Height : size->Width)});
                        changes.push_back({&object, QStringLiteral("PaperHeight"), FormatNumber(landscape ? size->Width : size->Height)});
                    }
                }
            });
        });
        return combo;
    }
    case RowEditor::FontFamily: {
        auto *combo = new QComboBox;
        FitNarrowly(combo);
        combo->setEditable(true);
        // NoInsert keeps typed family names out of the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(QFontDatabase::families());
        const auto commit = [this, combo, self] {
            if (!loading_ && !combo->currentText().trimmed().isEmpty())
                SetAll(self(), combo->currentText().trimmed());
        };
        connect(combo, &QComboBox::activated, this, commit);
        // A choice can fire both signals. The second call finds the value already stored, and
        // Commit sends nothing.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, commit);
        return combo;
    }
    case RowEditor::Colour:
    case RowEditor::ColourOrNone:
    case RowEditor::GradientColour: {
        auto *button = new ColourButton(definition.Editor == RowEditor::ColourOrNone);
        const bool gradient = definition.Editor == RowEditor::GradientColour;
        connect(button, &ColourButton::Chosen, this, [this, self, gradient](report::TColor colour) {
            const QString attribute = QString::fromLatin1(self().Definition->Attribute);
            const QString other = attribute == u"BeginColor" ? QStringLiteral("EndColor") : QStringLiteral("BeginColor");
            Commit(self(), [&](Component &object, const QString &old, std::vector<PropertyChange> &changes) {
                if (QString::number(colour) == old)
                    return;
                changes.push_back({&object, attribute, QString::number(colour)});
                // A gradient's plain Color becomes the midpoint of the chosen end and the end the
                // object still holds.
                if (gradient)
                    changes.push_back({&object, QStringLiteral("Color"),
                                       QString::number(Midpoint(colour, ReadInteger(report::PropertyText(object, other))))});
            });
        });
        return button;
    }
    case RowEditor::FontStyle:
    case RowEditor::FrameLines: {
        const std::vector<std::pair<int, QString>> bits = definition.Editor == RowEditor::FontStyle
            ? std::vector<std::pair<int, QString>>{{report::ReportFont::Bold, tr("Bold")},
                                                   {report::ReportFont::Italic, tr("Italic")},
                                                   {report::ReportFont::Underline, tr("Underline")},
                                                   {report::ReportFont::StrikeOut, tr("Strike out")}}
            : std::vector<std::pair<int, QString>>{{report::ReportFrame::Left, tr("Left")},
                                                   {report::ReportFrame::Top, tr("Top")},
                                                   {report::ReportFrame::Right, tr("Right")},
                                                   {report::ReportFrame::Bottom, tr("Bottom")}};
        auto *flags = new FlagBoxes(bits);
        connect(flags, &FlagBoxes::Toggled, this, [this, self](int bit, bool on) {
            Commit(self(), [&](Component &object, const QString &old, std::vector<PropertyChange> &changes) {
                const int mask = ReadInteger(old);
                // Only this bit changes on each object, so objects keep their other bits. Mask 5
                // with bit 2 turned on gives 7.
                const int changed = on ? mask | bit : mask & ~bit;
                if (changed != mask)
                    changes.push_back({&object, QString::fromLatin1(self().Definition->Attribute), QString::number(changed)});
            });
        });
        return flags;
    }
    }
    // A row whose editor kind has no case gets an empty widget and never commits.
    return new QWidget;
}

QStringList PropertyInspector::Values(const QString &attribute) const
{
    QStringList values;
    // One text per selected object, in selection order, which Load and Shows index alongside the
    // selection.
    for (const Component *object : selection_.Items())
        values.append(report::PropertyText(*object, attribute));
    return values;
}

bool PropertyInspector::Shows(const Row &row, const std::vector<QSet<QString>> &properties) const
{
    const auto &items = selection_.Items();
    if (items.empty() || stale_)
        return false;
    const QString attribute = QString::fromLatin1(row.Definition->Attribute);
    if (attribute == u"Name" && items.size() > 1)
        return false; // names are unique
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!(TargetOf(*items[i]) & row.Definition->Targets) || !properties[i].contains(attribute))
            return false;
    return true;
}

void PropertyInspector::Refresh()
{
    if (detached_)
        return;
    loading_ = true;
    // A stale selection shows the empty note until the selection changes again.
    const bool any = !selection_.IsEmpty() && !stale_;
    heading_->setVisible(any);
    emptyNote_->setVisible(!any);
    if (any)
        heading_->setText(Heading());
    // Each object's property names, read once for all rows.
    std::vector<QSet<QString>> properties;
    for (const Component *object : selection_.Items()) {
        QSet<QString> names;
        for (const report::PropertyInfo &info : report::PropertiesOf(*object))
            names.insert(info.Name);
        properties.push_back(std::move(names));
    }
    std::vector<const Row *> shownRows;
    std::vector<QGroupBox *> shownGroups;
    for (const Row &row : rows_) {
        const bool shown = Shows(row, properties);
        // Hides the label and the editor together. The row keeps its place in the form.
        row.Form->setRowVisible(row.Editor, shown);
        if (shown) {
            shownRows.push_back(&row);
            shownGroups.push_back(row.Group);
        }
    }
    for (const Row &row : rows_)
        row.Group->setVisible(std::find(shownGroups.begin(), shownGroups.end(), row.Group) != shownGroups.end());
    // Editors take their values once they are on screen: showing a spin box
    // writes its value into it again, over the blank of several values.
    for (const Row *row : shownRows)
        Load(*row);
    loading_ = false;
}

QString PropertyInspector::Heading() const
{
    const auto &items = selection_.Items();
    if (items.size() > 1)
        return tr("%n objects", nullptr, static_cast<int>(items.size()));
    const Component &object = *items.front();
    return tr("%1 (%2)").arg(object.Name, ObjectKindName(object));
}

void PropertyInspector::Load(const Row &row)
{
    const InspectorRow &definition = *row.Definition;
    const QString attribute = QString::fromLatin1(definition.Attribute);
    const QStringList values = Values(attribute);
    const bool same = AllSame(values);
    // When the values differ, value is left empty and each editor shows the several-values
    // placeholder.
    const QString value = same ? values.front() : QString();
    switch (definition.Editor) {
    case RowEditor::Text: {
        auto *edit = static_cast<QLineEdit *>(row.Editor);
        edit->setText(value);
        // Puts the cursor at the start, so a long text shows its beginning.
        edit->setCursorPosition(0); // a long text shows its beginning
        edit->setPlaceholderText(same ? QString() : Several());
        edit->setModified(false);
        break;
    }
    case RowEditor::MemoText: {
        auto *edit = row.Editor->findChild<QLineEdit *>(QStringLiteral("line"));
        const bool multiLine = value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
        edit->setText(OneLine(value));
        edit->setCursorPosition(0);
        edit->setReadOnly(multiLine);
        edit->setToolTip(multiLine ? tr("This text has several lines: edit it with the button beside it") : QString());
        edit->setPlaceholderText(same ? QString() : Several());
        edit->setModified(false);
        // The text window edits one memo only, which OpenTextEditor also requires.
        row.Editor->findChild<QToolButton *>(QStringLiteral("more"))->setEnabled(selection_.Items().size() == 1);
        break;
    }
    case RowEditor::Millimetres:
    case RowEditor::PageMillimetres:
    case RowEditor::Pixels:
    case RowEditor::Number:
        // Shows the first object's value, divided by the row's scale, in shown units.
        ShowNumber(static_cast<QDoubleSpinBox *>(row.Editor), same, ReadNumber(values.front()) / ScaleOf(definition.Editor),
                   definition.Editor);
        break;
    case RowEditor::Integer:
    case RowEditor::Degrees:
        ShowNumber(static_cast<QSpinBox *>(row.Editor), same, ReadInteger(values.front()), definition.Editor);
        break;
    case RowEditor::PixelHeight:
        // A font height is shown without its sign. The integer handler puts the sign back from the
        // stored value.
        ShowNumber(static_cast<QSpinBox *>(row.Editor), same, std::abs(ReadInteger(values.front())), definition.Editor);
        break;
    case RowEditor::Boolean: {
        auto *check = static_cast<QCheckBox *>(row.Editor);
        bool on = false;
        report::templatetext::ParseBoolean(value, on);
        check->setTristate(!same);
        check->setCheckState(!same ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
        break;
    }
    case RowEditor::Choice:
    case RowEditor::BarType:
    case RowEditor::DataSetName:
    case RowEditor::DataField:
    case RowEditor::PaperSize:
    case RowEditor::Orientation: {
        auto *combo = static_cast<QComboBox *>(row.Editor);
        // The list is rebuilt on each load. add skips data already listed, so a dataset named both
        // in the model and by the host appears once.
        combo->clear();
        const auto add = [combo](const QString &label, const QString &data) {
            if (combo->findData(data) < 0)
                combo->addItem(label, data);
        };
        // Choices come from the first selected object; other objects are assumed to offer the
        // same.
        const Component &first = *selection_.Items().front();
        if (definition.Editor == RowEditor::Choice || definition.Editor == RowEditor::Orientation) {
            for (const report::PropertyInfo &info : report::PropertiesOf(first))
                if (info.Name == attribute)
                    for (const QString &choice : info.Choices)
                        add(ChoiceLabel(choice), choice);
        } else if (definition.Editor == RowEditor::BarType) {
            for (const char *type : {"bcCode128A", "bcCode128B", "bcCode128C", "bcCodeEAN128A", "bcCodeEAN128B",
                                     "bcCodeEAN128C", "bcCodeEAN13", "bcCodeEAN8", "bcCodeUPC_A", "bcCodeUPC_E0",
                                     "bcCode39", "bcCode39Extended", "bcCode93", "bcCode93Extended",
                                     "bcCode_2_5_interleaved", "bcCodeCodabar", "bcCodeMSI"})
                add(ChoiceLabel(QString::fromLatin1(type)), QString::fromLatin1(type));
        } else if (definition.Editor == RowEditor::DataSetName) {
            add(tr("(none)"), QString());
            for (const report::DatasetEntry &entry : document_.Model().Datasets)
                add(entry.DataSetName, entry.DataSetName);
            for (const TfrxDataSet *dataSet : document_.Host().DataSets())
                add(dataSet->UserName(), dataSet->UserName());
        } else if (definition.Editor == RowEditor::DataField) {
            add(tr("(none)"), QString());
            const QString alias = report::PropertyText(first, QStringLiteral("DataSetName"));
            for (const TfrxDataSet *dataSet : document_.Host().DataSets()) {
                // The alias matches the host's dataset name regardless of case.
                if (dataSet->UserName().compare(alias, Qt::CaseInsensitive) != 0)
                    continue;
                for (const QString &field : dataSet->FieldNames()) {
                    const QString label = dataSet->DisplayLabel(field);
                    // A field whose display label differs from its name shows as "field (label)".
                    add(label == field ? field : tr("%1 (%2)").arg(field, label), field);
                }
            }
        } else {
            for (const PaperSize &size : KnownPaperSizes())
                add(tr("%1 (%2 x %3 mm)").arg(QString::fromLatin1(size.Name)).arg(size.Width).arg(size.Height),
                    QString::number(size.Code));
            add(tr("Custom size"), QString::number(kCustomPaperCode));
        }
        if (same) {
            // A stored value outside the list is added, so it can still be shown and selected. An
            // unknown paper code shows as "Paper code N".
            add(value.isEmpty() ? tr("(none)") : definition.Editor == RowEditor::PaperSize ? tr("Paper code %1").arg(value) : ChoiceLabel(value), value);
            combo->setCurrentIndex(combo->findData(value));
        } else {
            // With no current item, the combo shows the placeholder text.
            combo->setCurrentIndex(-1);
            combo->setPlaceholderText(Several());
        }
        break;
    }
    case RowEditor::FontFamily: {
        auto *combo = static_cast<QComboBox *>(row.Editor);
        combo->setEditText(value);
        combo->lineEdit()->setPlaceholderText(same ? QString() : Several());
        break;
    }
    case RowEditor::Colour:
    case RowEditor::ColourOrNone:
    case RowEditor::GradientColour: {
        auto *button = static_cast<ColourButton *>(row.Editor);
        if (same)
            button->Set(ReadInteger(value));
        else
            button->SetMixed();
        break;
    }
    case RowEditor::FontStyle:
    case RowEditor::FrameLines: {
        std::vector<int> masks;
        // One mask per object: FlagBoxes gets every object's bits, not one shared value.
        for (const QString &text : values)
            masks.push_back(ReadInteger(text));
        static_cast<FlagBoxes *>(row.Editor)->Set(masks);
        break;
    }
    }
}

// The function is given each selected object and its stored text, and adds any changes it wants.
// Nothing is sent when no object changes, so repeated or echoed edits leave no undo step.
void PropertyInspector::Commit(const Row &row, const ChangeFunction &change)
{
    if (loading_)
        return;
    const QString attribute = QString::fromLatin1(row.Definition->Attribute);
    std::vector<PropertyChange> changes;
    const QString takesParentFont = report::templatetext::FormatBoolean(true);
    for (Component *object : selection_.Items()) {
        const std::size_t before = changes.size();
        change(*object, report::PropertyText(*object, attribute), changes);
        // A memo that takes its band's font would not show a font chosen here.
        if (changes.size() > before && attribute.startsWith(u"Font.") &&
            report::PropertyText(*object, QStringLiteral("ParentFont")) == takesParentFont)
            changes.push_back({object, QStringLiteral("ParentFont"), report::templatetext::FormatBoolean(false)});
    }
    if (changes.empty())
        return;
    if (!document_.SetProperties(changes, tr("Change %1").arg(tr(row.Definition->Label).toLower())))
        Refresh(); // nothing took the value: show what the model holds
}

void PropertyInspector::SetAll(const Row &row, const QString &value)
{
    Commit(row, [&](Component &object, const QString &old, std::vector<PropertyChange> &changes) {
        if (value != old)
            changes.push_back({&object, QString::fromLatin1(row.Definition->Attribute), value});
    });
}

void PropertyInspector::OpenTextEditor()
{
    if (detached_)
        return;
    // Opens only for exactly one selected object, and only when it is a MemoView.
    auto *memo = selection_.Items().size() == 1 ? dynamic_cast<report::MemoView *>(selection_.Primary()) : nullptr;
    if (!memo)
        return;
    MemoTextEditor editor(document_, *memo, this);
    // The editor runs modally here, and the panel waits until it closes.
    editor.exec();
}

QString PropertyInspector::NameProblem(const QString &name) const
{
    // Scripts and expressions reach objects by name, so a name is an
    // identifier and names one object only.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // "Memo1" and "_x" pass; "1Memo" and "My memo" fail.
    if (!identifier.match(name).hasMatch())
        return tr("A name is made of Latin letters, digits and underscores, and starts with a letter. \"%1\" was not taken.").arg(name);
    const Component *holder = document_.Model().FindComponent(name);
    // The object's own current name is accepted, so retyping it is no error.
    if (holder && holder != selection_.Primary())
        return tr("Another object is already named %1; each name must be different.").arg(name);
    return {};
}

QWidget *PropertyInspector::Editor(const QString &section, const QString &attribute) const
{
    // The key is built the same way RowKey names each editor.
    const QString key = section + QLatin1Char('/') + attribute;
    for (const Row &row : rows_)
        if (row.Editor->objectName() == key)
            return row.Editor;
    return nullptr;
}

void PropertyInspector::ScheduleRefresh(const QString &attribute)
{
    // A drag or a paste changes many properties in one go: the rows are read
    // again once, when the change is complete, and while the selection stays
    // only the rows of the properties that changed.
    if (attribute.isEmpty())
        fullRefreshPending_ = true;
    else
        changedAttributes_.insert(attribute);
    // Later notices before the timer fires only add to the pending set.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        // The set is cleared before reloading, so changes made during the reload start a new
        // batch.
        const QSet<QString> changed = std::exchange(changedAttributes_, {});
        // The fields offered depend on the dataset.
        if (std::exchange(fullRefreshPending_, false) || changed.contains(QStringLiteral("DataSetName")))
            Refresh();
        else
            RefreshRows(changed);
    });
}

void PropertyInspector::RefreshRows(const QSet<QString> &attributes)
{
    if (detached_ || stale_ || selection_.IsEmpty())
        return;
    loading_ = true;
    if (attributes.contains(QStringLiteral("Name")))
        heading_->setText(Heading());
    for (const Row &row : rows_)
        if (attributes.contains(QString::fromLatin1(row.Definition->Attribute)) && row.Form->isRowVisible(row.Editor))
            Load(row);
    loading_ = false;
}

void PropertyInspector::PropertyChanged(Component &component, const QString &attributeName)
{
    // Nothing more is needed when a full refresh or this attribute is already pending.
    if (detached_ || stale_ || fullRefreshPending_ || changedAttributes_.contains(attributeName))
        return;
    if (selection_.Contains(&component))
        ScheduleRefresh(attributeName);
}

void PropertyInspector::ReportReset()
{
    // The selected components may be gone; the selection hears of it too and
    // then tells this view.
    stale_ = true;
    Refresh();
}
