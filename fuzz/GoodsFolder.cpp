/*
 * Gives a fuzz target its own temporary data folder and fills it for each input. The constructor
 * creates the folder and sets gs_data_path to it, with a trailing slash. Each SplitAndWrite call
 * then rewrites both goods files there from two slices of the input.
 */
#include "GoodsFolder.h"

#include "display/goods/GoodsFileReader.h"
#include "program/DataPath.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

namespace {

void WriteFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    // Aborts if the file won't open or the write comes up short, so the target never runs on files
    // that differ from the input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

} // namespace

GoodsFolder::GoodsFolder()
{
    char name[] = "/tmp/goods-fuzz-XXXXXX";
    if (!mkdtemp(name))
        std::abort();
    path_ = name;
    gs_data_path = QString::fromLocal8Bit(path_) + QLatin1Char('/');
}

void GoodsFolder::SplitAndWrite(QByteArrayView input) const
{
    // With fewer than four bytes the length stays 0, so the goods file is empty and the price file
    // gets everything.
    quint32 goodsLength = 0;
    if (input.size() >= 4) {
        std::memcpy(&goodsLength, input.data(), 4);
        input = input.sliced(4);
    }
    // Taking the length modulo size+1 lets the split fall anywhere from 0 to the whole input.
    // Example: length 10 with 4 bytes left gives 10 % 5 = 2 bytes per file.
    const qsizetype split = input.isEmpty() ? 0 : qsizetype(goodsLength % quint32(input.size() + 1));
    WriteFile(DataFilePath(GoodsFileReader::GoodsFileName), input.first(split));
    WriteFile(DataFilePath(GoodsFileReader::PriceFileName), input.sliced(split));
}
