/*
 * Looks attributes up by name with a linear scan that returns the first match. The non-const Find
 * reuses the const one and casts the result back.
 */
#include "platform/report/template/TemplateNode.h"

namespace report {

const TemplateAttribute *TemplateNode::Find(const QString &name) const
{
    for (const auto &attribute : Attributes)
        if (attribute.Name == name)
            return &attribute;
    return nullptr;
}

TemplateAttribute *TemplateNode::Find(const QString &name)
{
    return const_cast<TemplateAttribute *>(static_cast<const TemplateNode *>(this)->Find(name));
}

QString TemplateNode::Value(const QString &name) const
{
    const TemplateAttribute *attribute = Find(name);
    return attribute ? attribute->Value : QString();
}

} // namespace report
