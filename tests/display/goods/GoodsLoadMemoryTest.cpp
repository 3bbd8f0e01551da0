// The goods load when memory runs out: every allocation made through the
// global operator new in this program can be made to fail, one after the
// other, while a load runs.
#include "display/goods/GoodsFileReader.h"
#include "display/goods/GoodsFileWriter.h"
#include "program/DataPath.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations left before one fails; negative: none fails. Only one fails.
long g_allocationsLeft = -1;
bool g_failed = false;

void *Allocate(size_t size)
{
    if (g_allocationsLeft == 0) {
        g_allocationsLeft = -1;
        g_failed = true;
        return nullptr;
    }
    if (g_allocationsLeft > 0)
        --g_allocationsLeft;
    return std::malloc(size == 0 ? 1 : size);
}

void *AllocateOrThrow(size_t size)
{
    void *memory = Allocate(size);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

} // namespace

void *operator new(size_t size)
{
    return AllocateOrThrow(size);
}

void *operator new[](size_t size)
{
    return AllocateOrThrow(size);
}

void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size);
}

void *operator new[](size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, size_t) noexcept
{
    std::free(memory);
}

namespace {

// A load that runs out of memory anywhere (the entries, the index, the read
// buffers) ends with no entries, a count of 0 and an empty list, never with
// an exception or with entries it freed; the next load starts afresh.
TEST(GoodsLoadMemory, EveryFailedAllocationLeavesNoTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<GoodsRow> goods;
    QList<PriceRow> prices;
    for (int i = 0; i < 3000; ++i) {
        goods.append({i + 1, {QString::number(1000000 + i), QStringLiteral("B%1").arg(i)}});
        prices.append({i + 1, QString::number(i), "", quint32(i), 0, 0, 0, ""});
    }
    QString error;
    ASSERT_TRUE(GoodsFileWriter::WriteRows(dir.path(), goods, prices, &error)) << error.toStdString();
    gs_data_path = dir.path() + "/";

    // A reload over a table of the same size reuses its memory; a load into
    // a freed table takes new memory.
    for (const bool reload : {true, false}) {
        GoodsTable table;
        for (long allowed = 0;; ++allowed) {
            ASSERT_FALSE(GoodsFileReader::Load(table).isEmpty());
            ASSERT_NE(table.Entries(), nullptr);
            if (!reload)
                table.Free();

            g_failed = false;
            g_allocationsLeft = allowed;
            QStringList texts;
            EXPECT_NO_THROW(texts = GoodsFileReader::Load(table)) << allowed;
            g_allocationsLeft = -1;
            if (!g_failed) {
                // The loads before this one did fail.
                EXPECT_GT(allowed, 0);
                EXPECT_EQ(texts.size(), 3000);
                EXPECT_EQ(table.FirstWithCode(3000), 2999);
                break;
            }
            EXPECT_TRUE(texts.isEmpty()) << reload << allowed;
            EXPECT_EQ(table.Entries(), nullptr) << reload << allowed;
            EXPECT_EQ(table.Count(), 0) << reload << allowed;
            EXPECT_EQ(table.FirstWithCode(1), -1) << reload << allowed;
            EXPECT_EQ(table.FirstWithBarcode("             1000000"), -1) << reload << allowed;
        }
    }
    gs_data_path.clear();
}

} // namespace
