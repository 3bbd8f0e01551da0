/*
 * Lookups scan sections and entries front to back. AddSection appends without checking for an
 * existing name, so a repeated name is stored but only its first occurrence can be found.
 */
#include "platform/settings/IniDocument.h"

namespace platform {

std::optional<QString> IniSection::Value(const QString &key) const
{
    for (const Entry &entry : entries) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return std::nullopt;
}

IniSection &IniDocument::AddSection(const QString &name)
{
    m_sections.append(IniSection{name, {}});
    return m_sections.last();
}

const IniSection *IniDocument::Section(const QString &name) const
{
    for (const IniSection &section : m_sections) {
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

std::optional<QString> IniDocument::Value(const QString &section, const QString &key) const
{
    const IniSection *found = Section(section);
    // A missing section and a missing key both give nullopt, so callers cannot tell them apart.
    return found ? found->Value(key) : std::nullopt;
}

} // namespace platform
