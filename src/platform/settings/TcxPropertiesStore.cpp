/*
 * Maps registered component properties to an INI file. StoreTo builds a document with a Main
 * section holding the layout version, then one section per component, and writes it through
 * IniFileWriter. RestoreFrom reads the file, finds each component's section and each property's
 * key, and passes the decoded text to the setter. Getters and setters run only inside these two
 * calls.
 */
#include "platform/settings/TcxPropertiesStore.h"

#include "platform/settings/IniFileReader.h"
#include "platform/settings/IniFileWriter.h"
#include "platform/settings/StoredTextCodec.h"

#include <QDir>

#include <algorithm>

namespace {

const QString kMainSection = QStringLiteral("Main");
const QString kVersionKey = QStringLiteral("Version");

QString SectionName(const QString &componentName)
{
    // For example, component "Form1" gets the section "Form1: TcxPropertiesStoreComponent".
    return componentName + QStringLiteral(": TcxPropertiesStoreComponent");
}

int StoredVersion(const platform::IniDocument &document)
{
    bool isNumber = false;
    const int version = document.Value(kMainSection, kVersionKey).value_or(QString()).toInt(&isNumber);
    // A missing Main section or key, or non-numeric text, gives -1. Decode treats -1 as neither 1
    // nor 2, so quoted values keep their backslashes as written.
    return isNumber ? version : -1;
}

} // namespace

void TcxPropertiesStore::AddProperty(const QString &componentName, const QString &propertyName, Getter get,
                                     Setter set)
{
    // Components are matched by exact, case-sensitive name here, while restore finds their
    // sections ignoring case.
    auto component = std::find_if(m_components.begin(), m_components.end(),
                                  [&](const Component &c) { return c.name == componentName; });
    if (component == m_components.end())
        component = m_components.insert(m_components.end(), Component{componentName, {}});
    component->properties.append({propertyName, std::move(get), std::move(set)});
}

void TcxPropertiesStore::RestoreFrom()
{
    const std::optional<platform::IniDocument> document = platform::IniFileReader::Read(StoragePath());
    if (!document)
        return;
    const int version = StoredVersion(*document);
    for (const Component &component : m_components) {
        const platform::IniSection *section = document->Section(SectionName(component.name));
        if (!section)
            continue;
        for (const Property &property : component.properties) {
            // A key the file lacks leaves the property as it is.
            if (const std::optional<QString> value = section->Value(property.name))
                property.set(platform::StoredTextCodec::Decode(*value, version));
        }
    }
}

void TcxPropertiesStore::StoreTo()
{
    platform::IniDocument document;
    // The version written is StoredTextCodec::kVersion, which Decode later receives on restore.
    document.AddSection(kMainSection).Add(kVersionKey, QString::number(platform::StoredTextCodec::kVersion));
    for (const Component &component : m_components) {
        platform::IniSection &section = document.AddSection(SectionName(component.name));
        // An empty key opens every component section; readers of the file
        // expect it there.
        section.Add(QString(), QString());
        section.Add(QStringLiteral("SourceDPI"), QStringLiteral("96"));
        for (const Property &property : component.properties)
            section.Add(property.name, platform::StoredTextCodec::Encode(property.get()));
    }
    platform::IniFileWriter::Write(StoragePath(), document);
}

QString TcxPropertiesStore::StoragePath() const
{
    // The path is resolved against the current directory at each call; an absolute StorageName is
    // returned unchanged.
    return QDir::current().absoluteFilePath(StorageName);
}
