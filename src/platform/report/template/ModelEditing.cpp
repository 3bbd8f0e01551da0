/*
 * Carries out the editing calls. Structural changes go through ComponentTree and then send a
 * notice to the observers of the Report at the root of the tree, if the root is one. Properties
 * are read and written by running a visitor over VisitProperties. PropertyLister turns each typed
 * value into its stored text and kind. PropertySetter parses a text into the one property whose
 * name matches. A failed set changes nothing and sends no notice.
 */
#include "platform/report/template/ModelEditing.h"

#include "platform/report/template/ComponentTree.h"
#include "platform/report/template/PropertyBounds.h"
#include "platform/report/template/PropertyLoader.h"
#include "platform/report/template/PropertyVisitor.h"
#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateText.h"

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

namespace report {
namespace {

// Climbs to the root of the tree. A detached tree whose root is not a Report gives null.
Report *ReportOf(Component &component)
{
    Component *root = &component;
    while (root->Parent())
        root = root->Parent();
    return dynamic_cast<Report *>(root);
}

// Without a report nobody is told, so edits to a detached tree are silent.
void Notify(Component &component, const std::function<void(ReportObserver &)> &notice)
{
    if (Report *report = ReportOf(component))
        report->Notify(notice);
}

// Keeps the order of the names table, so choice i is the identifier of value i.
QStringList ChoiceNames(const char *const *names, std::size_t count)
{
    QStringList choices;
    for (std::size_t i = 0; i < count; ++i)
        choices.append(QString::fromLatin1(names[i]));
    return choices;
}

// Lists every property with its kind and its stored text.
class PropertyLister : public ConstPropertyVisitor
{
public:
    struct Entry
    {
        PropertyInfo Info;
        QString Text;
    };

    std::vector<Entry> Entries;

    void Text(const PropertyKey &key, const QString &value, const QString &) override
    {
        Add(key, PropertyKind::Text, value);
    }
    void Number(const PropertyKey &key, double value, double) override
    {
        // The shortest text that reads back as the same number, so a value
        // saved for undo comes back exactly.
        Add(key, PropertyKind::Number, QString::number(value, 'g', QLocale::FloatingPointShortest));
    }
    void Integer(const PropertyKey &key, int value, int) override
    {
        Add(key, PropertyKind::Integer, QString::number(value));
    }
    void Boolean(const PropertyKey &key, bool value, bool) override
    {
        Add(key, PropertyKind::Boolean, templatetext::FormatBoolean(value));
    }
    void Bytes(const PropertyKey &key, const QByteArray &value) override
    {
        // Two uppercase hex digits per byte, so the bytes 0x0A and 0xFF give "0AFF".
        Add(key, PropertyKind::Bytes, QString::fromLatin1(value.toHex().toUpper()));
    }
    void Choice(const PropertyKey &key, int value, int fallback, const char *const *names,
                std::size_t count) override
    {
        // A value outside the names table shows the fallback's identifier instead. For example,
        // value 7 with 3 names shows names[fallback].
        const bool known = value >= 0 && static_cast<std::size_t>(value) < count;
        Add(key, PropertyKind::Choice, QString::fromLatin1(names[known ? value : fallback]),
            ChoiceNames(names, count));
    }
    void Colour(const PropertyKey &key, TColor value, TColor) override
    {
        // The colour's number in decimal.
        Add(key, PropertyKind::Colour, QString::number(value));
    }

private:
    void Add(const PropertyKey &key, PropertyKind kind, QString text, QStringList choices = {})
    {
        Entries.push_back({{key.Name, kind, std::move(choices)}, std::move(text)});
    }
};

// Sets the one property named, when the text reads as a value of it.
class PropertySetter : public PropertyVisitor
{
public:
    // The name and text are held by reference, so the setter must not outlive them. SetProperty
    // keeps both alive for the whole visit.
    PropertySetter(const QString &name, const QString &text) : m_name(name), m_text(text) {}

    // Set by the first successful assignment. After that no key matches, so a name listed twice is
    // set only at its first listing.
    bool Done = false;

    void Text(const PropertyKey &key, QString &value, const QString &) override
    {
        if (Matches(key))
            Assign(value, m_text, true);
    }
    // Numbers are held in their property's range, as when read from a file.
    void Number(const PropertyKey &key, double &value, double) override
    {
        double parsed = 0;
        // Text that does not parse leaves both the value and Done unchanged, so SetProperty
        // returns false.
        if (Matches(key) && templatetext::ParseNumber(m_text, parsed))
            Assign(value, PropertyBounds::Number(key.Name, parsed), true);
    }
    void Integer(const PropertyKey &key, int &value, int) override
    {
        int parsed = 0;
        if (Matches(key) && templatetext::ParseInteger(m_text, parsed))
            Assign(value, PropertyBounds::Integer(key.Name, parsed), true);
    }
    void Boolean(const PropertyKey &key, bool &value, bool) override
    {
        bool parsed = false;
        // ParseBoolean's result is the validity flag, so parsed is stored only when the text read
        // as a boolean.
        if (Matches(key))
            Assign(value, parsed, templatetext::ParseBoolean(m_text, parsed));
    }
    void Bytes(const PropertyKey &key, QByteArray &value) override
    {
        if (!Matches(key))
            return;
        // Only an even count of hex digits is accepted. "0aFF" gives two bytes, while "ABC" and
        // "0G" are refused. An empty text is valid and empties the bytes.
        const QByteArray hex = m_text.toLatin1();
        const bool valid = hex.size() % 2 == 0 && std::all_of(hex.begin(), hex.end(), [](char c) {
                               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                           });
        Assign(value, QByteArray::fromHex(hex), valid);
    }
    void Choice(const PropertyKey &key, int &value, int, const char *const *names, std::size_t count) override
    {
        if (!Matches(key))
            return;
        // The fallback passed is -1, and any negative result is refused, so the value is kept.
        const int chosen = PropertyLoader::ReadChoice(m_text, -1, names, count);
        Assign(value, chosen, chosen >= 0);
    }

private:
    bool Matches(const PropertyKey &key) const { return !Done && key.Name == m_name; }

    template <typename T, typename V>
    void Assign(T &target, const V &value, bool valid)
    {
        if (!valid)
            return;
        target = value;
        Done = true;
    }

    const QString &m_name;
    const QString &m_text;
};

} // namespace

// The notice follows the insert, so observers see the new tree. A bad index throws before any
// notice is sent.
void InsertChild(Component &parent, std::size_t index, std::unique_ptr<Component> child)
{
    ComponentTree::Insert(parent, index, std::move(child));
    Notify(parent, [&](ReportObserver &observer) { observer.ChildInserted(parent, index); });
}

std::unique_ptr<Component> TakeChild(Component &parent, std::size_t index)
{
    std::unique_ptr<Component> child = ComponentTree::Take(parent, index);
    // Observers get the taken child while it is still owned here, before it is returned.
    Notify(parent, [&](ReportObserver &observer) { observer.ChildRemoved(parent, index, *child); });
    return child;
}

void MoveChild(Component &parent, std::size_t from, std::size_t to)
{
    // The range check applies even when from equals to, but no notice is sent then.
    ComponentTree::Move(parent, from, to);
    if (from == to)
        return;
    Notify(parent, [&](ReportObserver &observer) { observer.ChildMoved(parent, from, to); });
}

// Runs the lister and keeps only the names, kinds and choices, dropping the texts.
std::vector<PropertyInfo> PropertiesOf(const Component &component)
{
    PropertyLister lister;
    component.VisitProperties(lister);
    std::vector<PropertyInfo> properties;
    properties.reserve(lister.Entries.size());
    for (auto &entry : lister.Entries)
        properties.push_back(std::move(entry.Info));
    return properties;
}

// Returns the first listed property with this name. A missing name gives an empty text, which is
// also what an empty text property gives.
QString PropertyText(const Component &component, const QString &attributeName)
{
    PropertyLister lister;
    component.VisitProperties(lister);
    for (const auto &entry : lister.Entries)
        if (entry.Info.Name == attributeName)
            return entry.Text;
    return {};
}

bool SetProperty(Component &component, const QString &attributeName, const QString &value)
{
    PropertySetter setter(attributeName, value);
    component.VisitProperties(setter);
    // The notice carries the name as asked. Setting the value a property already holds still
    // counts as a change and notifies.
    if (setter.Done)
        Notify(component, [&](ReportObserver &observer) { observer.PropertyChanged(component, attributeName); });
    return setter.Done;
}

} // namespace report
