#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;

// A row of check boxes over the bits of one stored mask (a font's bold,
// italic, ...; a frame's left, right, ... lines). Over several objects a bit
// that only some have shows half-checked.
class FlagBoxes : public QWidget
{
    Q_OBJECT

public:
    FlagBoxes(const std::vector<std::pair<int, QString>> &bits, QWidget *parent = nullptr);

    // Shows the masks of the objects without announcing anything.
    void Set(const std::vector<int> &masks);
    QCheckBox *Box(int bit) const;

signals:
    // A person switched the bit on or off.
    void Toggled(int bit, bool on);

private:
    std::vector<std::pair<int, QCheckBox *>> boxes_;
};
