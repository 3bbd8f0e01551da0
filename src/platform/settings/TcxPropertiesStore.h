#pragma once

#include <QList>
#include <QString>

#include <functional>

// Keeps named text properties of components in an INI file: restored when
// asked, written when asked, never by itself.
class TcxPropertiesStore
{
public:
    using Getter = std::function<QString()>;
    using Setter = std::function<void(const QString &)>;

    // The file name, resolved against the current directory at each read and
    // write.
    QString StorageName;

    // Adds a property to the store. Components keep the order of their first
    // property; their sections follow that order in the file and in a restore.
    void AddProperty(const QString &componentName, const QString &propertyName, Getter get, Setter set);

    // Sets each stored property that the file holds, in order. No file of that
    // name restores nothing; a file that cannot be read throws
    // platform::FileStreamError.
    void RestoreFrom();

    // Re-creates the file with the present values of all properties; throws
    // platform::FileStreamError when the file cannot be read or written.
    void StoreTo();

    // StorageName against the current directory.
    QString StoragePath() const;

private:
    struct Property {
        QString name;
        Getter get;
        Setter set;
    };
    struct Component {
        QString name;
        QList<Property> properties;
    };

    QList<Component> m_components;
};
