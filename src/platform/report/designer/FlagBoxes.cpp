/*
 * Shows one check box for each given bit in a two-column grid and emits Toggled when one is
 * clicked. Set shows several masks at once, and a bit that only some of them have appears
 * half-checked.
 */
#include "platform/report/designer/FlagBoxes.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

FlagBoxes::FlagBoxes(const std::vector<std::pair<int, QString>> &bits, QWidget *parent) : QWidget(parent)
{
    // Two columns keep the row narrow enough for a side panel.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[bit, label] : bits) {
        auto *box = new QCheckBox(label, this);
        const int place = static_cast<int>(boxes_.size());
        // Boxes fill the grid row by row: the third box (place 2) lands at row 1, column 0.
        layout->addWidget(box, place / 2, place % 2);
        boxes_.emplace_back(bit, box);
        connect(box, &QCheckBox::clicked, this, [this, bit, box] {
            // A click on a half-checked box sets the bit on every object.
            const bool on = box->checkState() != Qt::Unchecked;
            // Dropping tristate after a click keeps later clicks to plain on and off, until Set
            // shows a mixed state again.
            box->setTristate(false);
            box->setChecked(on);
            emit Toggled(bit, on);
        });
    }
    layout->setColumnStretch(2, 1);
}

void FlagBoxes::Set(const std::vector<int> &masks)
{
    for (const auto &[bit, box] : boxes_) {
        const auto having = std::count_if(masks.begin(), masks.end(), [bit](int mask) { return (mask & bit) != 0; });
        // With masks {1, 3} and bit 2, having is 1 of 2, so the box shows half-checked; an empty
        // mask list leaves every box unchecked.
        const bool some = having > 0 && having < static_cast<long>(masks.size());
        box->setTristate(some);
        box->setCheckState(some ? Qt::PartiallyChecked : having > 0 ? Qt::Checked : Qt::Unchecked);
    }
}

QCheckBox *FlagBoxes::Box(int bit) const
{
    for (const auto &[boxBit, box] : boxes_)
        if (boxBit == bit)
            return box;
    return nullptr;
}
