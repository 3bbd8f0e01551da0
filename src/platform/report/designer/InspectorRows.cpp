/*
 * Keeps the inspector's fixed table of property rows, gives the target bit of a component, and
 * turns stored choice identifiers into labels a person reads. Each row names a section, a label,
 * the stored attribute it edits, the editor kind and a mask of RowTarget bits, with an optional
 * hint. TargetOf returns exactly one of those bits for a component, which is what a row's Targets
 * mask is tested against. Choice labels are translated in the PropertyInspector context, so the
 * English strings here are the source texts.
 */
#include "platform/report/designer/InspectorRows.h"

#include "platform/report/template/Band.h"
#include "platform/report/template/BarCodeView.h"
#include "platform/report/template/GradientView.h"
#include "platform/report/template/MemoView.h"
#include "platform/report/template/ReportPage.h"

#include <QCoreApplication>
#include <QHash>

// Returns a single table built on first use; as a function-local static it is built once,
// thread-safely, and the reference stays valid for the life of the program.
const std::vector<InspectorRow> &InspectorRows()
{
    // Each entry fills Section, Label, Attribute, Editor, Targets and, when given, Hint, and the
    // rows of one section must stay together in the order they are to be shown. One attribute may
    // appear in rows for different targets with different editors: Text is MemoText for memos and
    // plain Text for barcodes. One label may also name different attributes, as Width is Width for
    // views and PaperWidth for pages. Lengths of views use Millimetres and page lengths use
    // PageMillimetres because the two are stored in different units.
    static const std::vector<InspectorRow> rows{
        {"Object", "Name", "Name", RowEditor::Text, TargetAny},
        {"Object", "Visible", "Visible", RowEditor::Boolean, TargetAnyView | TargetBand},

        {"Position and size", "Left", "Left", RowEditor::Millimetres, TargetAnyView},
        {"Position and size", "Top", "Top", RowEditor::Millimetres, TargetAnyView},
        {"Position and size", "Width", "Width", RowEditor::Millimetres, TargetAnyView},
        {"Position and size", "Height", "Height", RowEditor::Millimetres, TargetAnyView | TargetBand},
        {"Position and size", "Place in band", "Align", RowEditor::Choice, TargetAnyView,
         "Keeps the object at an edge or the centre of its band, whatever its width"},

        {"Text", "Text", "Text", RowEditor::MemoText, TargetMemo,
         "Fixed text, or a field in square brackets as [K.\"nam_k\"]"},
        {"Text", "Align across", "HAlign", RowEditor::Choice, TargetMemo},
        {"Text", "Align down", "VAlign", RowEditor::Choice, TargetMemo},
        {"Text", "Word wrap", "WordWrap", RowEditor::Boolean, TargetMemo},
        {"Text", "Right to left", "RTLReading", RowEditor::Boolean, TargetMemo},
        {"Text", "Rotation", "Rotation", RowEditor::Degrees, TargetMemo},
        {"Text", "Cut at the edges", "Clipped", RowEditor::Boolean, TargetMemo,
         "Text that does not fit is cut off at the box's edges"},
        {"Text", "Values in [ ]", "AllowExpressions", RowEditor::Boolean, TargetMemo,
         "Shows the value of what stands in square brackets instead of the brackets"},
        {"Text", "Hide zeros", "HideZeros", RowEditor::Boolean, TargetMemo},
        {"Text", "HTML tags", "AllowHTMLTags", RowEditor::Boolean, TargetMemo, "Reads <b>, <i> and the like as styles"},
        {"Text", "Gap across", "GapX", RowEditor::Pixels, TargetMemo, "Space between the frame and the text, left and right"},
        {"Text", "Gap down", "GapY", RowEditor::Pixels, TargetMemo, "Space between the frame and the text, top and bottom"},

        {"Font", "Band's font", "ParentFont", RowEditor::Boolean, TargetMemo,
         "Takes the font of the band; choosing a font here turns this off"},
        {"Font", "Font", "Font.Name", RowEditor::FontFamily, TargetMemo | TargetBarCode},
        {"Font", "Size", "Font.Height", RowEditor::PixelHeight, TargetMemo | TargetBarCode, "Character height in pixels"},
        {"Font", "Style", "Font.Style", RowEditor::FontStyle, TargetMemo | TargetBarCode},
        {"Font", "Colour", "Font.Color", RowEditor::Colour, TargetMemo | TargetBarCode},

        {"Display format", "Kind", "DisplayFormat.Kind", RowEditor::Choice, TargetMemo},
        {"Display format", "Format", "DisplayFormat.FormatStr", RowEditor::Text, TargetMemo,
         "As %2.0n: a number with thousands separators and no decimals"},
        {"Display format", "Decimal separator", "DisplayFormat.DecimalSeparator", RowEditor::Text, TargetMemo,
         "Empty for the one this computer uses"},

        {"Barcode", "Bar type", "BarType", RowEditor::BarType, TargetBarCode},
        {"Barcode", "Expression", "Expression", RowEditor::Text, TargetBarCode,
         "What the bars encode, as <K.\"Serial_Cod_b\">"},
        {"Barcode", "Sample text", "Text", RowEditor::Text, TargetBarCode, "What the designer shows in the bars"},
        {"Barcode", "Text under bars", "ShowText", RowEditor::Boolean, TargetBarCode},
        {"Barcode", "Check sum", "CalcCheckSum", RowEditor::Boolean, TargetBarCode},
        {"Barcode", "Zoom", "Zoom", RowEditor::Number, TargetBarCode},
        {"Barcode", "Rotation", "Rotation", RowEditor::Degrees, TargetBarCode},

        {"Shape", "Shape", "Shape", RowEditor::Choice, TargetOtherView},
        {"Shape", "Corner radius", "Curve", RowEditor::Integer, TargetOtherView},
        {"Picture", "Centred", "Center", RowEditor::Boolean, TargetOtherView},
        {"Picture", "Stretched", "Stretched", RowEditor::Boolean, TargetOtherView},
        {"Picture", "Keep proportions", "KeepAspectRatio", RowEditor::Boolean, TargetOtherView},

        {"Gradient", "Style", "Style", RowEditor::Choice, TargetGradient},
        {"Gradient", "Start colour", "BeginColor", RowEditor::GradientColour, TargetGradient},
        {"Gradient", "End colour", "EndColor", RowEditor::GradientColour, TargetGradient},

        {"Fill and frame", "Fill", "Fill.BackColor", RowEditor::ColourOrNone, TargetAnyView | TargetBand},
        {"Fill and frame", "Frame lines", "Frame.Typ", RowEditor::FrameLines, TargetAnyView | TargetBand},
        {"Fill and frame", "Frame colour", "Frame.Color", RowEditor::Colour, TargetAnyView | TargetBand},
        {"Fill and frame", "Frame width", "Frame.Width", RowEditor::Pixels, TargetAnyView | TargetBand},

        {"Data", "Dataset", "DataSetName", RowEditor::DataSetName, TargetAnyView | TargetBand},
        {"Data", "Field", "DataField", RowEditor::DataField, TargetAnyView},
        {"Data", "Rows", "RowCount", RowEditor::Integer, TargetBand,
         "Times the band prints without a dataset; 0 prints it once per record"},

        {"Paper", "Paper size", "PaperSize", RowEditor::PaperSize, TargetPage},
        {"Paper", "Orientation", "Orientation", RowEditor::Orientation, TargetPage},
        {"Paper", "Width", "PaperWidth", RowEditor::PageMillimetres, TargetPage},
        {"Paper", "Height", "PaperHeight", RowEditor::PageMillimetres, TargetPage},
        {"Paper", "Paper colour", "Color", RowEditor::ColourOrNone, TargetPage},
        {"Paper", "Print when empty", "PrintIfEmpty", RowEditor::Boolean, TargetPage,
         "Prints the page also when the dataset holds no record"},
        {"Paper", "Columns", "Columns", RowEditor::Integer, TargetPage},
        {"Paper", "Column width", "ColumnWidth", RowEditor::PageMillimetres, TargetPage},
        {"Margins", "Left", "LeftMargin", RowEditor::PageMillimetres, TargetPage},
        {"Margins", "Right", "RightMargin", RowEditor::PageMillimetres, TargetPage},
        {"Margins", "Top", "TopMargin", RowEditor::PageMillimetres, TargetPage},
        {"Margins", "Bottom", "BottomMargin", RowEditor::PageMillimetres, TargetPage},
    };
    return rows;
}

// The tests run from the most specific kind down, and a component that matches several casts takes
// the first. So a MemoView that is also a View yields TargetMemo, not TargetOtherView, and any new
// view kind must be tested before View.
RowTarget TargetOf(const report::Component &component)
{
    if (dynamic_cast<const report::MemoView *>(&component))
        return TargetMemo;
    if (dynamic_cast<const report::BarCodeView *>(&component))
        return TargetBarCode;
    // Gradients get a bit of their own so that their Style and colour rows apply; without this
    // test they would fall to TargetOtherView and get the Shape and Picture rows instead.
    if (dynamic_cast<const report::GradientView *>(&component))
        return TargetGradient;
    if (dynamic_cast<const report::View *>(&component))
        return TargetOtherView;
    // A band gets only the rows that include TargetBand, such as Height, the fill and frame rows,
    // Dataset and Rows, but not Left, Top or Width.
    if (dynamic_cast<const report::Band *>(&component))
        return TargetBand;
    if (dynamic_cast<const report::ReportPage *>(&component))
        return TargetPage;
    // Anything else, the report itself included, gives TargetOther; of the rows above, only Name
    // carries that bit, through TargetAny (0xFF includes 64).
    return TargetOther;
}

// Looks the identifier up, case-sensitively, in a fixed table and translates the label it finds;
// an identifier with no entry comes back as it is, untranslated, so a new value still shows
// something.
QString ChoiceLabel(const QString &identifier)
{
    // The keys are the stored identifiers of several properties, and more than one maps to the
    // same text, as haCenter, vaCenter and baCenter all map to Centre, so a label alone cannot be
    // turned back into its identifier.
    static const QHash<QString, const char *> labels{
        {QStringLiteral("baNone"), "Where it is put"},
        {QStringLiteral("baLeft"), "Left edge"},
        {QStringLiteral("baRight"), "Right edge"},
        {QStringLiteral("baCenter"), "Centre"},
        {QStringLiteral("baWidth"), "Full width"},
        {QStringLiteral("baBottom"), "Bottom edge"},
        {QStringLiteral("baClient"), "Whole band"},
        {QStringLiteral("skRectangle"), "Rectangle"},
        {QStringLiteral("skRoundRectangle"), "Rounded rectangle"},
        {QStringLiteral("skEllipse"), "Ellipse"},
        {QStringLiteral("skTriangle"), "Triangle"},
        {QStringLiteral("skDiamond"), "Diamond"},
        {QStringLiteral("skDiagonal1"), "Diagonal up"},
        {QStringLiteral("skDiagonal2"), "Diagonal down"},
        {QStringLiteral("haLeft"), "Left"},
        {QStringLiteral("haRight"), "Right"},
        {QStringLiteral("haCenter"), "Centre"},
        {QStringLiteral("haBlock"), "Justified"},
        {QStringLiteral("vaTop"), "Top"},
        {QStringLiteral("vaBottom"), "Bottom"},
        {QStringLiteral("vaCenter"), "Centre"},
        {QStringLiteral("fkText"), "Text as it is"},
        {QStringLiteral("fkNumeric"), "Number"},
        {QStringLiteral("fkDateTime"), "Date and time"},
        {QStringLiteral("fkBoolean"), "Yes or no"},
        {QStringLiteral("gsHorizontal"), "Left to right"},
        {QStringLiteral("gsVertical"), "Top to bottom"},
        {QStringLiteral("gsElliptic"), "Ellipse"},
        {QStringLiteral("gsRectangle"), "Rectangle"},
        {QStringLiteral("gsVertCenter"), "From the middle, up and down"},
        {QStringLiteral("gsHorizCenter"), "From the middle, left and right"},
        {QStringLiteral("poPortrait"), "Portrait"},
        {QStringLiteral("poLandscape"), "Landscape"},
        {QStringLiteral("bcCode128A"), "Code 128 A"},
        {QStringLiteral("bcCode128B"), "Code 128 B"},
        {QStringLiteral("bcCode128C"), "Code 128 C"},
        {QStringLiteral("bcCodeEAN128A"), "EAN 128 A"},
        {QStringLiteral("bcCodeEAN128B"), "EAN 128 B"},
        {QStringLiteral("bcCodeEAN128C"), "EAN 128 C"},
        {QStringLiteral("bcCodeEAN13"), "EAN 13"},
        {QStringLiteral("bcCodeEAN8"), "EAN 8"},
        {QStringLiteral("bcCodeUPC_A"), "UPC A"},
        {QStringLiteral("bcCodeUPC_E0"), "UPC E"},
        {QStringLiteral("bcCode39"), "Code 39"},
        {QStringLiteral("bcCode39Extended"), "Code 39 extended"},
        {QStringLiteral("bcCode93"), "Code 93"},
        {QStringLiteral("bcCode93Extended"), "Code 93 extended"},
        {QStringLiteral("bcCode_2_5_interleaved"), "Interleaved 2 of 5"},
        {QStringLiteral("bcCodeCodabar"), "Codabar"},
        {QStringLiteral("bcCodeMSI"), "MSI"},
    };
    // One lookup serves both as the test and as the value: haBlock gives the translation of
    // Justified, while baTop, which has no entry, gives baTop.
    const auto found = labels.constFind(identifier);
    // QCoreApplication::translate returns the English source text when no translator supplies one,
    // so labels show in English rather than empty.
    return found == labels.constEnd() ? identifier
                                      : QCoreApplication::translate("PropertyInspector", *found);
}
