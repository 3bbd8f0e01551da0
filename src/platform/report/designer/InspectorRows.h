#pragma once

#include <QString>

#include <vector>

namespace report {
class Component;
}

// How a row of the inspector shows and edits its property.
enum class RowEditor {
    Text,          // one line
    MemoText,      // a memo's text: one line, or the text editor for several
    Millimetres,   // stored in screen units, shown in millimetres
    PageMillimetres, // stored in millimetres
    Number,
    Pixels,        // a length in screen units, shown as they are
    Integer,
    Degrees,
    PixelHeight,   // a font height, either sign, shown as pixels
    Boolean,
    Choice,
    BarType,
    FontFamily,
    Colour,        // no "none"
    ColourOrNone,
    GradientColour, // also sets the plain colour between the two ends
    FontStyle,     // bits as check boxes
    FrameLines,
    DataSetName,   // the alias, and the host's dataset name beside it
    DataField,     // a field of the dataset the object names
    PaperSize,     // a paper code, setting the paper's width and height
    Orientation,   // swaps the paper's width and height
};

// The kinds of component a row applies to.
enum RowTarget : unsigned {
    TargetMemo = 1,
    TargetBarCode = 2,
    TargetGradient = 4,
    TargetOtherView = 8, // pictures, lines, shapes, objects the engine does not know
    TargetBand = 16,
    TargetPage = 32,
    TargetOther = 64,
    TargetAnyView = TargetMemo | TargetBarCode | TargetGradient | TargetOtherView,
    TargetAny = 0xFF,
};

struct InspectorRow
{
    const char *Section;
    const char *Label;
    const char *Attribute;
    RowEditor Editor;
    unsigned Targets;
    const char *Hint = nullptr;
};

// Every row of the inspector, in the order shown, grouped by section.
const std::vector<InspectorRow> &InspectorRows();

// The target kind of a component.
RowTarget TargetOf(const report::Component &component);

// What a person reads for a stored choice identifier (as "haCenter" or
// "bcCode128A"); the identifier itself when it has no label.
QString ChoiceLabel(const QString &identifier);
