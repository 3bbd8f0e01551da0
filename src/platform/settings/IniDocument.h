#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace platform {

// One section of an INI file: its name and its keys in file order.
struct IniSection {
    struct Entry {
        QString key;
        QString value;
    };

    QString name;
    QList<Entry> entries;

    void Add(const QString &key, const QString &value) { entries.append({key, value}); }
    // The value of the first key of that name, regardless of letter case.
    std::optional<QString> Value(const QString &key) const;
};

// The sections of an INI file in file order. Lookups ignore letter case and
// take the first section or key of a name, so a hand-edited file with a
// repeated name reads as its first occurrence.
class IniDocument
{
public:
    IniSection &AddSection(const QString &name);
    const IniSection *Section(const QString &name) const;
    std::optional<QString> Value(const QString &section, const QString &key) const;
    const QList<IniSection> &Sections() const { return m_sections; }

private:
    QList<IniSection> m_sections;
};

} // namespace platform
