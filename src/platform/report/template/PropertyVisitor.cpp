/*
 * Expands a font or frame into its member properties under a shared prefix, with one template
 * serving both visitor kinds. Defaults come from a default-constructed ReportFont or ReportFrame,
 * so reading and writing agree on every member's name and default. Colours go through the virtual
 * Colour method, which by default handles them as integers.
 */
#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Visitor, typename Font>
void VisitFont(Visitor &visitor, const QString &prefix, Font &font)
{
    // A fresh object supplies the default for each member.
    const ReportFont fallback;
    visitor.Integer(prefix + QStringLiteral(".Charset"), font.Charset, fallback.Charset);
    visitor.Colour(prefix + QStringLiteral(".Color"), font.Color, fallback.Color);
    // With prefix "Font" this visits "Font.Height", which PropertyBounds clamps to plus or minus
    // kMaxFontHeight.
    visitor.Integer(prefix + QStringLiteral(".Height"), font.Height, fallback.Height);
    visitor.Text(prefix + QStringLiteral(".Name"), font.Name, fallback.Name);
    visitor.Integer(prefix + QStringLiteral(".Style"), font.Style, fallback.Style);
}

template <typename Visitor, typename Frame>
void VisitFrame(Visitor &visitor, const QString &prefix, Frame &frame)
{
    const ReportFrame fallback;
    visitor.Integer(prefix + QStringLiteral(".Typ"), frame.Typ, fallback.Typ);
    // With prefix "Frame" this visits "Frame.Width", whose range in PropertyBounds is 0 to
    // kMaxLength.
    visitor.Number(prefix + QStringLiteral(".Width"), frame.Width, fallback.Width);
    visitor.Colour(prefix + QStringLiteral(".Color"), frame.Color, fallback.Color);
}

} // namespace

void PropertyVisitor::Font(const QString &prefix, ReportFont &font)
{
    VisitFont(*this, prefix, font);
}

void PropertyVisitor::Frame(const QString &prefix, ReportFrame &frame)
{
    VisitFrame(*this, prefix, frame);
}

void ConstPropertyVisitor::Font(const QString &prefix, const ReportFont &font)
{
    VisitFont(*this, prefix, font);
}

void ConstPropertyVisitor::Frame(const QString &prefix, const ReportFrame &frame)
{
    VisitFrame(*this, prefix, frame);
}

} // namespace report
