/*
 * Writes typed properties back into a node as a ConstPropertyVisitor. Each typed method hands
 * Store three things: a test of whether an attribute's current text already reads as the value,
 * using the loader's own Read functions; whether the value is the default; and a formatter. The
 * formatter is called only when the text must change.
 */
#include "platform/report/template/PropertySaver.h"

#include "platform/report/template/PropertyLoader.h"
#include "platform/report/template/TemplateText.h"

namespace report {

// The decision order is as follows. An existing attribute that reads as the value is left
// untouched. A missing attribute with a default value is not added. Otherwise new text is
// formatted and encoded. For example, "Left" stored as "10.50" with value 10.5 keeps "10.50".
template <typename Same, typename Format>
void PropertySaver::Store(const PropertyKey &key, Same same, bool isDefault, Format format)
{
    TemplateAttribute *attribute = m_node.Find(key.Name);
    if (!attribute && !key.OldName.isEmpty())
        attribute = m_node.Find(key.OldName);
    if (attribute && same(attribute->Value))
        return;
    if (!attribute) {
        if (isDefault)
            return;
        // A new attribute takes the current name, never the old one, and is appended, so new
        // attributes follow visiting order.
        m_node.Attributes.push_back({key.Name, {}, {}, true});
        attribute = &m_node.Attributes.back();
    }
    attribute->Value = format();
    // Raw is re-encoded from the new Value, so the two are updated together.
    attribute->Raw = templatetext::EncodeAttribute(attribute->Value);
    attribute->Stored = true;
}

void PropertySaver::Text(const PropertyKey &key, const QString &value, const QString &fallback)
{
    Store(key, [&](const QString &text) { return text == value; }, value == fallback, [&] { return value; });
}

void PropertySaver::Number(const PropertyKey &key, double value, double fallback)
{
    // Because the test goes through ReadNumber, an out-of-range stored "250000" for "Left", which
    // loads as 100000, still counts as the same and keeps its text.
    Store(key, [&](const QString &text) { return PropertyLoader::ReadNumber(key, text, fallback) == value; },
          value == fallback, [&] { return templatetext::FormatNumber(value); });
}

void PropertySaver::Integer(const PropertyKey &key, int value, int fallback)
{
    Store(key, [&](const QString &text) { return PropertyLoader::ReadInteger(key, text, fallback) == value; },
          value == fallback, [&] { return QString::number(value); });
}

void PropertySaver::Boolean(const PropertyKey &key, bool value, bool fallback)
{
    Store(key, [&](const QString &text) { return PropertyLoader::ReadBoolean(text, fallback) == value; },
          value == fallback, [&] { return templatetext::FormatBoolean(value); });
}

void PropertySaver::Bytes(const PropertyKey &key, const QByteArray &value)
{
    // An empty blob counts as the default; new text is written as uppercase hex.
    Store(key, [&](const QString &text) { return PropertyLoader::ReadBytes(text) == value; }, value.isEmpty(),
          [&] { return QString::fromLatin1(value.toHex().toUpper()); });
}

void PropertySaver::Choice(const PropertyKey &key, int value, int fallback, const char *const *names,
                           std::size_t count)
{
    // A value outside the names, such as -1 or count, is saved as the fallback. names[stored]
    // therefore stays in range, provided the fallback is itself a valid index.
    const bool known = value >= 0 && static_cast<std::size_t>(value) < count;
    const int stored = known ? value : fallback;
    Store(key, [&](const QString &text) { return PropertyLoader::ReadChoice(text, fallback, names, count) == stored; },
          stored == fallback, [&] { return QString::fromLatin1(names[stored]); });
}

} // namespace report
