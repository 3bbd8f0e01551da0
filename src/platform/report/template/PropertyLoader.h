#pragma once

#include "platform/report/template/PropertyVisitor.h"
#include "platform/report/template/TemplateNode.h"

namespace report {

// Fills typed properties from a node's attributes: an absent attribute, or
// one whose value cannot be read, gives the property's default (its text
// stays in the node for the writer).
class PropertyLoader : public PropertyVisitor
{
public:
    explicit PropertyLoader(const TemplateNode &node) : m_node(node) {}

    void Text(const PropertyKey &key, QString &value, const QString &fallback) override;
    void Number(const PropertyKey &key, double &value, double fallback) override;
    void Integer(const PropertyKey &key, int &value, int fallback) override;
    void Boolean(const PropertyKey &key, bool &value, bool fallback) override;
    void Bytes(const PropertyKey &key, QByteArray &value) override;
    void Choice(const PropertyKey &key, int &value, int fallback, const char *const *names,
                std::size_t count) override;

    // The attribute of a property under its name or its old name, or null.
    static const TemplateAttribute *Find(const TemplateNode &node, const PropertyKey &key);

    // The value that the text of an attribute gives a property; the shared
    // reading of the loader and the writer's test for a changed value.
    // Numbers are brought into the property's range (PropertyBounds).
    static double ReadNumber(const PropertyKey &key, const QString &text, double fallback);
    static int ReadInteger(const PropertyKey &key, const QString &text, int fallback);
    static bool ReadBoolean(const QString &text, bool fallback);
    static QByteArray ReadBytes(const QString &text);
    static int ReadChoice(const QString &text, int fallback, const char *const *names, std::size_t count);

private:
    const TemplateNode &m_node;
};

} // namespace report
