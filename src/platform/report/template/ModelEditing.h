#pragma once

#include "platform/report/template/Component.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <vector>

namespace report {

// The editing calls of the report model. Each keeps the places of the
// elements that the file held beside the typed ones, so an insert undone by
// a take, or a property set and set back, writes the same bytes as before;
// and each tells the observers of the report that the component belongs to.

// Puts child under parent at index (0 to ChildCount()); a child's place is
// also its drawing order.
void InsertChild(Component &parent, std::size_t index, std::unique_ptr<Component> child);
std::unique_ptr<Component> TakeChild(Component &parent, std::size_t index);
// Moves the child at from so that it stands at to afterwards.
void MoveChild(Component &parent, std::size_t from, std::size_t to);

// How a property's text is to be edited.
enum class PropertyKind { Text, Number, Integer, Boolean, Choice, Colour, Bytes };

struct PropertyInfo
{
    QString Name; // the attribute name, as "Left" or "Font.Name"
    PropertyKind Kind;
    QStringList Choices; // for a choice: its identifiers, as "haLeft"
};

// The typed properties of a component, in the order the component lists them.
std::vector<PropertyInfo> PropertiesOf(const Component &component);

// The value of a typed property as the file stores it (numbers with a dot
// and as many digits as they need to read back the same,
// "True"/"False", choice identifiers, colours as signed integers, bytes in
// hex); empty for a name the component does not have.
QString PropertyText(const Component &component, const QString &attributeName);

// Sets a typed property from its stored text. False, changing nothing, for a
// name the component does not have or a text that is no value of it.
bool SetProperty(Component &component, const QString &attributeName, const QString &value);

} // namespace report
