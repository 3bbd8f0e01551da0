/*
 * Checks how GoodsFileReader::Load builds a GoodsTable from the goods file n_srn.dat and the price
 * file knl.dat in the folder that gs_data_path names. Records are made with GoodsFileWriter and
 * written as raw bytes, sometimes followed by a partial record. They are then loaded through the
 * fixture, which keeps the table's entries and count for byte-by-byte checks. SetUp points
 * gs_data_path at a fresh temporary folder and TearDown clears it. The cases cover file sizes that
 * are not whole records, the join of prices to goods by code, reloads that meet no usable goods
 * file, a non-ASCII folder name, and agreement between the indexed and linear joins.
 */
#include "display/goods/GoodsFileReader.h"

#include "display/goods/GoodsFileWriter.h"
#include "program/DataPath.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Copies the raw bytes of one record or a whole array of records, so the files hold exactly the
// in-memory layout that the reader takes in.
QByteArray RecordBytes(const void *record, size_t size)
{
    return QByteArray(static_cast<const char *>(record), qsizetype(size));
}

// Builds the record through the writer; a refused row fails the current test with the writer's
// message and yields a default record, so the test can go on.
TGoodsRec Goods(const GoodsRow &row)
{
    QString error;
    const auto record = GoodsFileWriter::GoodsRecord(row, &error);
    EXPECT_TRUE(record) << error.toStdString();
    return record.value_or(TGoodsRec());
}

TPriceRec Price(const PriceRow &row)
{
    QString error;
    const auto record = GoodsFileWriter::PriceRecord(row, &error);
    EXPECT_TRUE(record) << error.toStdString();
    return record.value_or(TPriceRec());
}

class GoodsFileReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        UseFolder(m_dir.path());
    }

    void TearDown() override { gs_data_path.clear(); }

    void UseFolder(const QString &folder)
    {
        m_folder = folder;
        gs_data_path = folder + "/";
    }

    void WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(m_folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void WriteGoods(const std::vector<TGoodsRec> &records, const QByteArray &tail = {})
    {
        WriteFile("n_srn.dat", RecordBytes(records.data(), records.size() * sizeof(TGoodsRec)) + tail);
    }

    void WritePrices(const std::vector<TPriceRec> &records, const QByteArray &tail = {})
    {
        WriteFile("knl.dat", RecordBytes(records.data(), records.size() * sizeof(TPriceRec)) + tail);
    }

    // Loads into the fixture's table and keeps Entries() and Count(), so tests can inspect the
    // array, including the entry just past the last goods.
    QStringList Load(GoodsSearch join = GoodsSearch::Indexed)
    {
        const QStringList texts = GoodsFileReader::Load(m_goods, join);
        m_table = m_goods.Entries();
        m_count = m_goods.Count();
        return texts;
    }

    // Compares the whole price record of entry i byte by byte, so an unjoined entry must hold
    // exactly a default TPriceRec.
    bool Joined(qint32 i, const TPriceRec &price) const
    {
        return std::memcmp(&m_table[i].price, &price, sizeof price) == 0;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    GoodsTable m_goods;
    const TGoodsEntry *m_table = nullptr;
    qint32 m_count = 0;
};

TEST_F(GoodsFileReaderTest, FileSizesDecideTheRecords)
{
    const TPriceRec price = Price({1, "1", "", 10, 0, 0, 0, ""});
    // 803 bytes is one short of the 804-byte goods record, and 388 is one short of the 389-byte
    // price record, so no tail here ever forms a record.
    struct Case {
        const char *name;
        int goodsRecords;
        int goodsTail;
        int priceTail;
        qint32 count;
        bool joined;
    } cases[] = {
        {"empty goods file", 0, 0, 0, 0, false},
        {"goods file shorter than a record", 0, 803, 0, 0, false},
        {"goods tail dropped", 3, 100, 0, 3, true},
        {"price tail of one byte dropped", 3, 0, 1, 3, true},
        {"price tail of 388 bytes dropped", 3, 0, 388, 3, true},
    };
    for (const Case &c : cases) {
        std::vector<TGoodsRec> goods;
        for (int i = 0; i < c.goodsRecords; ++i)
            goods.push_back(Goods({i + 1, {QString::number(i + 1)}}));
        WriteGoods(goods, QByteArray(c.goodsTail, '\x02'));
        // The price tail starts like a record of goods 2, which must not join.
        TPriceRec second = Price({2, "2", "", 20, 0, 0, 0, ""});
        // left(0) adds no tail; left(1) and left(388) keep a partial copy of the price for code 2.
        WritePrices({price}, RecordBytes(&second, sizeof second).left(c.priceTail));

        const QStringList texts = Load();
        ASSERT_NE(m_table, nullptr) << c.name;
        EXPECT_EQ(m_count, c.count) << c.name;
        EXPECT_EQ(texts.size(), c.count) << c.name;
        // With 3 goods, entry 1 (code 2) must keep a default price because its price record is cut
        // short.
        if (c.count > 0) {
            EXPECT_EQ(Joined(0, price), c.joined) << c.name;
            EXPECT_TRUE(Joined(1, TPriceRec())) << c.name;
        }
        // Even with 0 goods the table is non-null and has an entry at index m_count whose code is
        // 0.
        EXPECT_EQ(qint32(m_table[m_count].goods.code), 0) << c.name;
    }
}

TEST_F(GoodsFileReaderTest, ListsFirstBarcodesAndJoinsFirstGoodsOfACode)
{
    std::vector<TGoodsRec> goods = {
        Goods({1, {"111"}}),
        Goods({0, {"000"}}),
        Goods({2, {"", "22222222222222222222"}}),
        Goods({7, {"123"}}),
        Goods({4, {}}),
        Goods({5, {"555"}}),
        Goods({6, {"6"}}),
    };
    // Slot 0 of code 4 becomes 123, a NUL, then other bytes; the listed text stops at the NUL and
    // reads 123. Slot 0 of code 5 then starts with a NUL, so it lists nothing.
    std::memcpy(goods[4].barcode[0], "123\0xyz", 7);
    goods[5].barcode[0][0] = '\0';
    goods.push_back(Goods({8, {"8"}}));
    goods.push_back(Goods({9, {"9"}}));
    // A second goods with code 7 comes after codes 8 and 9; only the first goods of a code
    // receives a price.
    goods.push_back(Goods({7, {"777"}}));
    const TPriceRec first7 = Price({7, "71", "", 100, 0, 0, 0, ""});
    const TPriceRec later7 = Price({7, "72", "", 200, 0, 0, 0, ""});
    const TPriceRec zero = Price({0, "0", "", 300, 0, 0, 0, ""});
    const TPriceRec unknown = Price({99, "99", "", 400, 0, 0, 0, ""});
    const TPriceRec price2 = Price({2, "2", "", 500, 0, 0, 0, ""});
    WriteGoods(goods);
    WritePrices({first7, zero, unknown, later7, price2});

    // Texts come from slot 0 only, in file order. They leave out code 0, the blank slot 0 of code
    // 2 and the NUL-led slot of code 5, and they drop the spaces that align the slot.
    EXPECT_EQ(Load(), QStringList({"111", "123", "123", "6", "8", "9", "777"}));
    // All 10 goods become entries, including code 0 and those without text, and each record stays
    // byte for byte as written.
    ASSERT_EQ(m_count, 10);
    for (qint32 i = 0; i < m_count; ++i)
        EXPECT_EQ(std::memcmp(&m_table[i].goods, &goods[i], sizeof(TGoodsRec)), 0) << i;
    // Goods 3 holds later7, the last of the two code-7 prices in the file, not first7; goods 9,
    // the second code 7, gets none.
    EXPECT_TRUE(Joined(3, later7));
    EXPECT_TRUE(Joined(9, TPriceRec()));
    EXPECT_TRUE(Joined(2, price2));
    // The price with code 0 joins nothing, and code 99 matches no goods.
    EXPECT_TRUE(Joined(1, TPriceRec()));
    EXPECT_TRUE(Joined(0, TPriceRec()));
    // Index 10 is the entry past the last goods: it has a default price and all-zero goods.
    EXPECT_TRUE(Joined(10, TPriceRec()));
    const TGoodsRec zeros;
    EXPECT_EQ(std::memcmp(&m_table[10].goods, &zeros, sizeof zeros), 0);
}

// A price file that cannot be opened leaves the goods without prices.
TEST_F(GoodsFileReaderTest, MissingPriceFileKeepsTheGoods)
{
    WriteGoods({Goods({1, {"11"}}), Goods({2, {"22"}})});
    EXPECT_EQ(Load(), QStringList({"11", "22"}));
    EXPECT_EQ(m_count, 2);
    EXPECT_TRUE(Joined(0, TPriceRec()));
}

TEST_F(GoodsFileReaderTest, ReloadWithoutGoodsFileKeepsTheOldArray)
{
    WriteGoods({Goods({1, {"11"}})});
    WritePrices({});
    Load();
    const TGoodsEntry *before = m_table;
    ASSERT_TRUE(QFile::remove(QDir(m_folder).filePath("n_srn.dat")));

    EXPECT_TRUE(Load().isEmpty());
    EXPECT_EQ(m_count, 0);
    // The old array stays in place, but a count of 0 hides it from the lookups below.
    EXPECT_EQ(m_table, before);
    // A barcode key is 20 bytes, right-aligned with spaces like the stored slots.
    EXPECT_EQ(m_goods.FirstWithBarcode("                  11"), -1);
    EXPECT_EQ(m_goods.FirstWithCode(1), -1);
}

TEST_F(GoodsFileReaderTest, ReloadShowsOnlyTheNewContents)
{
    QString error;
    ASSERT_TRUE(GoodsFileWriter::WriteRows(m_folder, {{1, {"11"}}, {2, {"22"}}}, {{2, "2", "", 5, 0, 0, 0, ""}}, &error));
    Load();
    ASSERT_TRUE(GoodsFileWriter::WriteRows(m_folder, {{3, {"33"}}}, {{3, "3", "", 7, 0, 0, 0, ""}}, &error));
    EXPECT_EQ(Load(), QStringList({"33"}));
    ASSERT_EQ(m_count, 1);
    EXPECT_EQ(quint32(m_table[0].price.price1), 7u);
    EXPECT_EQ(m_goods.FirstWithCode(2), -1);
    EXPECT_EQ(m_goods.FirstWithBarcode("                  33"), 0);
}

// A goods file that is a FIFO without a writer, an endless device or a folder
// cannot be opened: the load neither waits nor reads without end, keeps the
// entries it had and finds nothing. As a price file, the goods load without
// prices. Each load opens what is there at that moment.
TEST_F(GoodsFileReaderTest, SpecialFilesCannotBeOpened)
{
    const QString goodsPath = QDir(m_folder).filePath("n_srn.dat");
    const QString pricePath = QDir(m_folder).filePath("knl.dat");
    const auto makeFifo = [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    const auto linkToZero = [](const QString &path) { return QFile::link("/dev/zero", path); };
    const auto makeFolder = [](const QString &path) { return QDir().mkdir(path); };
    const struct {
        const char *name;
        std::function<bool(const QString &)> make;
    } cases[] = {{"FIFO", makeFifo}, {"link to /dev/zero", linkToZero}, {"folder", makeFolder}};
    const TPriceRec price = Price({1, "1", "", 10, 0, 0, 0, ""});
    for (const auto &c : cases) {
        // Free starts each case with no array, so the first load must show nullptr rather than a
        // kept array.
        m_goods.Free();
        QFile::remove(goodsPath);
        QDir().rmdir(goodsPath);
        ASSERT_TRUE(c.make(goodsPath)) << c.name;
        WritePrices({price});
        EXPECT_TRUE(Load().isEmpty()) << c.name;
        EXPECT_EQ(m_table, nullptr) << c.name;
        EXPECT_EQ(m_count, 0) << c.name;

        ASSERT_TRUE(QFile::remove(goodsPath) || QDir().rmdir(goodsPath)) << c.name;
        WriteGoods({Goods({1, {"11"}})});
        EXPECT_EQ(Load(), QStringList({"11"})) << c.name;
        EXPECT_TRUE(Joined(0, price)) << c.name;

        // This is the load after a good one: the array pointer must survive while the count drops
        // to 0.
        const TGoodsEntry *before = m_table;
        ASSERT_TRUE(QFile::remove(goodsPath)) << c.name;
        ASSERT_TRUE(c.make(goodsPath)) << c.name;
        EXPECT_TRUE(Load().isEmpty()) << c.name;
        EXPECT_EQ(m_table, before) << c.name;
        EXPECT_EQ(m_count, 0) << c.name;
        EXPECT_EQ(m_goods.FirstWithCode(1), -1) << c.name;

        ASSERT_TRUE(QFile::remove(goodsPath) || QDir().rmdir(goodsPath)) << c.name;
        WriteGoods({Goods({1, {"11"}})});
        ASSERT_TRUE(QFile::remove(pricePath)) << c.name;
        ASSERT_TRUE(c.make(pricePath)) << c.name;
        EXPECT_EQ(Load(), QStringList({"11"})) << c.name;
        EXPECT_TRUE(Joined(0, TPriceRec())) << c.name;
        ASSERT_TRUE(QFile::remove(pricePath) || QDir().rmdir(pricePath)) << c.name;
    }
}

TEST_F(GoodsFileReaderTest, OpensAFolderWithPersianLetters)
{
    // The folder name has non-ASCII letters and a space, so the test shows that such paths reach
    // the file system correctly encoded.
    const QString folder = QDir(m_dir.path()).filePath(QString::fromUtf16(u"\u062F\u0627\u062F\u0647 \u0641\u0631\u0648\u0634"));
    ASSERT_TRUE(QDir().mkpath(folder));
    UseFolder(folder);
    QString error;
    ASSERT_TRUE(GoodsFileWriter::WriteRows(folder, {{1, {"11"}}}, {}, &error)) << error.toStdString();
    EXPECT_EQ(Load(), QStringList({"11"}));
    EXPECT_EQ(m_count, 1);
}

// The code index must join exactly as the search from the first goods does,
// duplicate and zero codes included.
TEST_F(GoodsFileReaderTest, IndexedJoinMatchesTheLinearSearch)
{
    QRandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
        // Up to 59 goods with codes 0 to 8 and barcodes 0 to 4, and below them up to 79 prices
        // with codes 0 to 10, so codes repeat and some prices match no goods.
        std::vector<TGoodsRec> goods(random.bounded(60));
        for (TGoodsRec &record : goods)
            record = Goods({qint32(random.bounded(9)), {QString::number(random.bounded(5))}});
        std::vector<TPriceRec> prices(random.bounded(80));
        for (TPriceRec &record : prices)
            record = Price({qint32(random.bounded(11)), QString::number(random.bounded(1000)), "", random.generate(), 0, 0, 0, ""});
        WriteGoods(goods);
        // A tail of 0 to 388 bytes never completes a 389-byte price record.
        WritePrices(prices, QByteArray(random.bounded(389), '\x01'));

        const QStringList indexedTexts = Load(GoodsSearch::Indexed);
        // Copies the entries, including the one past the end, before the linear load refills
        // m_goods.
        const std::vector<TGoodsEntry> indexed(m_table, m_table + m_count + 1);
        const QStringList linearTexts = Load(GoodsSearch::Linear);
        ASSERT_EQ(indexed.size(), size_t(m_count) + 1);
        EXPECT_EQ(indexedTexts, linearTexts);
        EXPECT_EQ(std::memcmp(indexed.data(), m_table, indexed.size() * sizeof(TGoodsEntry)), 0) << "round " << round;
    }
}

} // namespace
