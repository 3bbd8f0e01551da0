/*
 * Reads a node's attributes into typed properties as a PropertyVisitor. Each call looks up the
 * attribute under its current or old name, then parses its text with the static Read functions.
 * PropertySaver calls the same functions to test whether stored text still matches a value, so the
 * parsing and clamping here decide both what is loaded and what gets rewritten.
 */
#include "platform/report/template/PropertyLoader.h"

#include "platform/report/template/PropertyBounds.h"
#include "platform/report/template/TemplateText.h"

namespace report {

const TemplateAttribute *PropertyLoader::Find(const TemplateNode &node, const PropertyKey &key)
{
    const TemplateAttribute *attribute = node.Find(key.Name);
    // The current name is tried first, so when both names are present the old one is ignored.
    if (!attribute && !key.OldName.isEmpty())
        attribute = node.Find(key.OldName);
    return attribute;
}

double PropertyLoader::ReadNumber(const PropertyKey &key, const QString &text, double fallback)
{
    double value = fallback;
    // Only a successfully parsed value is clamped; the fallback is returned as given.
    return templatetext::ParseNumber(text, value) ? PropertyBounds::Number(key.Name, value) : fallback;
}

int PropertyLoader::ReadInteger(const PropertyKey &key, const QString &text, int fallback)
{
    int value = fallback;
    // For example, "Rotation" stored as "450" loads as 90.
    return templatetext::ParseInteger(text, value) ? PropertyBounds::Integer(key.Name, value) : fallback;
}

bool PropertyLoader::ReadBoolean(const QString &text, bool fallback)
{
    bool value = fallback;
    return templatetext::ParseBoolean(text, value) ? value : fallback;
}

QByteArray PropertyLoader::ReadBytes(const QString &text)
{
    // fromHex skips characters that are not hex digits, so malformed text gives a shorter or empty
    // array instead of a failure.
    return QByteArray::fromHex(text.toLatin1());
}

int PropertyLoader::ReadChoice(const QString &text, int fallback, const char *const *names, std::size_t count)
{
    // The comparison is exact and case-sensitive; text that matches none of the names gives the
    // fallback.
    for (std::size_t i = 0; i < count; ++i)
        if (text == QLatin1StringView(names[i]))
            return static_cast<int>(i);
    return fallback;
}

void PropertyLoader::Text(const PropertyKey &key, QString &value, const QString &fallback)
{
    const TemplateAttribute *attribute = Find(m_node, key);
    // Text is taken exactly as stored, with no parsing or bounds.
    value = attribute ? attribute->Value : fallback;
}

void PropertyLoader::Number(const PropertyKey &key, double &value, double fallback)
{
    const TemplateAttribute *attribute = Find(m_node, key);
    value = attribute ? ReadNumber(key, attribute->Value, fallback) : fallback;
}

void PropertyLoader::Integer(const PropertyKey &key, int &value, int fallback)
{
    const TemplateAttribute *attribute = Find(m_node, key);
    value = attribute ? ReadInteger(key, attribute->Value, fallback) : fallback;
}

void PropertyLoader::Boolean(const PropertyKey &key, bool &value, bool fallback)
{
    const TemplateAttribute *attribute = Find(m_node, key);
    value = attribute ? ReadBoolean(attribute->Value, fallback) : fallback;
}

void PropertyLoader::Bytes(const PropertyKey &key, QByteArray &value)
{
    const TemplateAttribute *attribute = Find(m_node, key);
    // With no fallback to use, a missing attribute leaves an empty array.
    value = attribute ? ReadBytes(attribute->Value) : QByteArray();
}

void PropertyLoader::Choice(const PropertyKey &key, int &value, int fallback, const char *const *names,
                            std::size_t count)
{
    const TemplateAttribute *attribute = Find(m_node, key);
    value = attribute ? ReadChoice(attribute->Value, fallback, names, count) : fallback;
}

} // namespace report
