/*
 * Turns rows into fixed-width records and writes them to disk as raw byte arrays. Records runs
 * GoodsRecord or PriceRecord over each row and stops at the first row that fails, leaving that
 * row's message in *error. WriteRows builds both record lists before it writes anything, so a bad
 * row leaves both files untouched. Each file goes through QSaveFile, so the target is replaced
 * only on commit; the goods file is written first, so a failed price write leaves the new goods
 * file beside the old price file.
 */
#include "display/goods/GoodsFileWriter.h"

#include "conversion/LegacyTextEncoder.h"
#include "display/goods/GoodsFileReader.h"
#include "platform/text/AnsiCodePage.h"

#include <QDir>
#include <QSaveFile>

#include <cstring>
#include <vector>

namespace {

// Right-aligns bytes in the field and pads the left with spaces, with no terminating 0: a 13-byte
// text in a 20-byte field gives 7 spaces, then the 13 bytes. An empty text gives all spaces. Text
// that is too long is refused before any byte of the field is written.
bool Fill(char *field, qsizetype width, const QByteArray &bytes, const QString &text, QString *error)
{
    if (bytes.size() > width) {
        *error = QStringLiteral("The text \"%1\" does not fit in %2 bytes.").arg(text).arg(width);
        return false;
    }
    std::memset(field, ' ', width);
    std::memcpy(field + width - bytes.size(), bytes.constData(), bytes.size());
    return true;
}

bool WriteBytes(const QString &path, const char *bytes, qint64 size, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it only in commit(); a failed open, a short
    // write or a failed commit all fall through to the error, and the uncommitted temporary file
    // is discarded.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes, size) == size && file.commit())
        return true;
    *error = QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
    return false;
}

template <typename Record>
bool WriteRecords(const QString &path, std::span<const Record> records, QString *error)
{
    // The records go out byte for byte as they lie in memory, so the file holds exactly
    // records.size() * sizeof(Record) bytes.
    return WriteBytes(path, reinterpret_cast<const char *>(records.data()), qint64(records.size_bytes()), error);
}

// Calls make on each row in order. The first failure discards the records built so far and returns
// nothing, with *error already set by make.
template <typename Row, typename Record>
std::optional<std::vector<Record>> Records(const QList<Row> &rows, QString *error,
                                           std::optional<Record> (*make)(const Row &, QString *))
{
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const Row &row : rows) {
        std::optional<Record> record = make(row, error);
        if (!record)
            return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

} // namespace

std::optional<TGoodsRec> GoodsFileWriter::GoodsRecord(const GoodsRow &row, QString *error)
{
    if (row.barcodes.size() > TGoodsRec::BarcodeSlots) {
        *error = QStringLiteral("Goods %1 has more than %2 barcodes.").arg(row.code).arg(TGoodsRec::BarcodeSlots);
        return std::nullopt;
    }
    TGoodsRec record;
    record.code = row.code;
    // Every slot is filled, not just the given ones: slots past row.barcodes get an empty text, so
    // a goods with 2 barcodes has every later slot all spaces.
    for (int slot = 0; slot < TGoodsRec::BarcodeSlots; ++slot) {
        const QString text = slot < row.barcodes.size() ? row.barcodes[slot] : QString();
        if (!Fill(record.barcode[slot], TGoodsRec::BarcodeWidth, platform::UnicodeToAnsi(text), text, error))
            return std::nullopt;
    }
    return record;
}

std::optional<TPriceRec> GoodsFileWriter::PriceRecord(const PriceRow &row, QString *error)
{
    const LegacyTextEncoder encoder;
    TPriceRec record;
    record.code = row.code;
    record.price1 = row.price1;
    record.price2 = row.price2;
    record.price3 = row.price3;
    record.price4 = row.price4;
    // The three fields use LegacyTextEncoder, not the code page used for barcodes. The && stops at
    // the first field that does not fit, so *error names that field's text and the later fields
    // are not encoded.
    const bool fits = Fill(record.serial, sizeof record.serial, encoder.Encode(row.serial), row.serial, error)
        && Fill(record.name, sizeof record.name, encoder.Encode(row.name), row.name, error)
        && Fill(record.size, sizeof record.size, encoder.Encode(row.size), row.size, error);
    if (!fits)
        return std::nullopt;
    return record;
}

bool GoodsFileWriter::WriteGoods(const QString &path, std::span<const TGoodsRec> records, QString *error)
{
    return WriteRecords(path, records, error);
}

bool GoodsFileWriter::WritePrices(const QString &path, std::span<const TPriceRec> records, QString *error)
{
    return WriteRecords(path, records, error);
}

bool GoodsFileWriter::WriteRows(const QString &folder, const QList<GoodsRow> &goods, const QList<PriceRow> &prices,
                                QString *error)
{
    const auto goodsRecords = Records(goods, error, &GoodsFileWriter::GoodsRecord);
    if (!goodsRecords)
        return false;
    const auto priceRecords = Records(prices, error, &GoodsFileWriter::PriceRecord);
    if (!priceRecords)
        return false;
    const QDir dir(folder);
    return WriteGoods(dir.filePath(GoodsFileReader::GoodsFileName), *goodsRecords, error)
        && WritePrices(dir.filePath(GoodsFileReader::PriceFileName), *priceRecords, error);
}
