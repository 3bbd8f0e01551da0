#pragma once

#include "platform/report/template/TemplateNode.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace report {

// The element tree of a template file, with the bytes around the root element.
struct ParsedTemplate
{
    std::optional<TemplateNode> Root;
    QByteArray Prolog;
    QByteArray Epilog;
    QByteArray LineBreak = QByteArrayLiteral("\n");
    QStringList Errors;
};

// A lenient XML parser for template files, built for what real files hold
// rather than for XML in general: text after the root element is kept, not
// refused; attribute bytes that are not UTF-8 are read in the ANSI code page;
// a damaged or truncated file gives errors and the elements read so far.
// Document type declarations are skipped and no entity other than the
// predefined ones and character references is resolved.
class TemplateParser
{
public:
    // Bounds that real templates stay far below. A file beyond them is
    // refused rather than followed into the memory and time it asks for.
    static constexpr int kMaxDepth = 256;
    static constexpr qsizetype kMaxElements = 100'000;
    static constexpr qsizetype kMaxAttributes = 1'000'000;
    static constexpr qsizetype kMaxAttributesPerElement = 256;

    static ParsedTemplate Parse(const QByteArray &bytes);
};

} // namespace report
