#pragma once

#include "platform/report/template/PropertyVisitor.h"
#include "platform/report/template/TemplateNode.h"

namespace report {

// Brings a node's attributes up to date with typed properties. An attribute
// whose text still reads as the property's value keeps its text, so numbers
// keep their separator and digits; a changed one is rewritten; a property
// without an attribute gets one only when it differs from its default.
class PropertySaver : public ConstPropertyVisitor
{
public:
    explicit PropertySaver(TemplateNode &node) : m_node(node) {}

    void Text(const PropertyKey &key, const QString &value, const QString &fallback) override;
    void Number(const PropertyKey &key, double value, double fallback) override;
    void Integer(const PropertyKey &key, int value, int fallback) override;
    void Boolean(const PropertyKey &key, bool value, bool fallback) override;
    void Bytes(const PropertyKey &key, const QByteArray &value) override;
    void Choice(const PropertyKey &key, int value, int fallback, const char *const *names,
                std::size_t count) override;

private:
    template <typename Same, typename Format>
    void Store(const PropertyKey &key, Same same, bool isDefault, Format format);

    TemplateNode &m_node;
};

} // namespace report
