#pragma once

#include "platform/report/template/ReportColor.h"
#include "platform/report/template/ReportFont.h"
#include "platform/report/template/ReportFrame.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <utility>

namespace report {

// The attribute name of a property, and the name older files use for it.
struct PropertyKey
{
    PropertyKey(const char *name) : Name(QString::fromLatin1(name)) {}
    PropertyKey(QString name, QString oldName = {}) : Name(std::move(name)), OldName(std::move(oldName)) {}

    QString Name;
    QString OldName;
};

// Each component lists its typed properties once, through this interface and
// its read-only twin below; the reader fills them from a file's attributes
// and the writer turns them back into attributes, so the two always agree on
// names and defaults.
class PropertyVisitor
{
public:
    virtual ~PropertyVisitor() = default;

    virtual void Text(const PropertyKey &key, QString &value, const QString &fallback) = 0;
    virtual void Number(const PropertyKey &key, double &value, double fallback) = 0;
    virtual void Integer(const PropertyKey &key, int &value, int fallback) = 0;
    virtual void Boolean(const PropertyKey &key, bool &value, bool fallback) = 0;
    // A hex blob, held decoded.
    virtual void Bytes(const PropertyKey &key, QByteArray &value) = 0;
    // An enumeration stored by identifier; names[i] is the identifier of value i.
    virtual void Choice(const PropertyKey &key, int &value, int fallback, const char *const *names,
                        std::size_t count) = 0;

    template <typename E, std::size_t N>
    void Enum(const PropertyKey &key, E &value, E fallback, const std::array<const char *, N> &names)
    {
        int number = static_cast<int>(value);
        Choice(key, number, static_cast<int>(fallback), names.data(), N);
        value = static_cast<E>(number);
    }

    virtual void Colour(const PropertyKey &key, TColor &value, TColor fallback) { Integer(key, value, fallback); }
    void Font(const QString &prefix, ReportFont &font);
    void Frame(const QString &prefix, ReportFrame &frame);
};

// The same list, read only: for the writer and for showing properties.
class ConstPropertyVisitor
{
public:
    virtual ~ConstPropertyVisitor() = default;

    virtual void Text(const PropertyKey &key, const QString &value, const QString &fallback) = 0;
    virtual void Number(const PropertyKey &key, double value, double fallback) = 0;
    virtual void Integer(const PropertyKey &key, int value, int fallback) = 0;
    virtual void Boolean(const PropertyKey &key, bool value, bool fallback) = 0;
    virtual void Bytes(const PropertyKey &key, const QByteArray &value) = 0;
    virtual void Choice(const PropertyKey &key, int value, int fallback, const char *const *names,
                        std::size_t count) = 0;

    template <typename E, std::size_t N>
    void Enum(const PropertyKey &key, E value, E fallback, const std::array<const char *, N> &names)
    {
        Choice(key, static_cast<int>(value), static_cast<int>(fallback), names.data(), N);
    }

    virtual void Colour(const PropertyKey &key, TColor value, TColor fallback) { Integer(key, value, fallback); }
    void Font(const QString &prefix, const ReportFont &font);
    void Frame(const QString &prefix, const ReportFrame &frame);
};

} // namespace report
