#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A data folder of its own for a fuzz target: SplitAndWrite takes the
// input's first four bytes as the goods file's length (modulo the rest) and
// writes the two goods files from what follows, then points the data path at
// the folder.
class GoodsFolder
{
public:
    GoodsFolder();
    void SplitAndWrite(QByteArrayView input) const;

private:
    QByteArray path_;
};
