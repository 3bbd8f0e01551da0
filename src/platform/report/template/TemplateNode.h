#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace report {

// One attribute as the file holds it. Raw keeps the bytes between the quotes
// exactly, so that an attribute that nobody changed is written back as it
// was; Value is the decoded text. An attribute that is not Stored was taken
// over from a parent report and is written only once it changes.
struct TemplateAttribute
{
    QString Name;
    QString Value;
    QByteArray Raw;
    bool Stored = true;
};

// One element of a template file: the part of a component that the typed
// model does not hold (its attributes as read, and the child elements that
// are no component of the model), or an element kept whole.
struct TemplateNode
{
    QString Tag;
    std::vector<TemplateAttribute> Attributes;
    std::vector<TemplateNode> Children;
    // For an element kept under a component: the number of the component's
    // typed children that were read before it, so it goes back in its place.
    std::size_t Before = 0;

    const TemplateAttribute *Find(const QString &name) const;
    TemplateAttribute *Find(const QString &name);
    // The decoded value, or an empty text when the attribute is absent.
    QString Value(const QString &name) const;
};

} // namespace report
