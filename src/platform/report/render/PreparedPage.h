#pragma once

#include "platform/report/render/PageItems.h"

#include <QSizeF>

#include <vector>

namespace report::render {

// One page as preparation leaves it: its size and the items to draw, in
// drawing order (a later item is drawn over the earlier ones).
class PreparedPage
{
public:
    PreparedPage() = default;
    PreparedPage(QSizeF size, QColor color) : size_(size), color_(color) {}

    QSizeF Size() const { return size_; }
    QColor Color() const { return color_; }
    const std::vector<PageItem> &Items() const { return items_; }

    void Add(PageItem item) { items_.push_back(std::move(item)); }

    // The objects' hints, in drawing order.
    const std::vector<HintArea> &Hints() const { return hints_; }
    void AddHint(HintArea hint) { hints_.push_back(std::move(hint)); }

    // Every item of one kind, in drawing order.
    template <typename T>
    std::vector<const T *> All() const
    {
        std::vector<const T *> found;
        for (const PageItem &item : items_) {
            if (const T *typed = std::get_if<T>(&item))
                found.push_back(typed);
        }
        return found;
    }

    // The first item of one kind that the named template object produced.
    template <typename T>
    const T *Find(const QString &name) const
    {
        for (const T *item : All<T>()) {
            if (item->name == name)
                return item;
        }
        return nullptr;
    }

private:
    QSizeF size_;
    QColor color_ = Qt::white;
    std::vector<PageItem> items_;
    std::vector<HintArea> hints_;
};

} // namespace report::render
