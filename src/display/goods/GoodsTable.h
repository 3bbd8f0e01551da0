#pragma once

#include "display/goods/GoodsIndex.h"
#include "display/goods/TGoodsEntry.h"

#include <QtGlobal>

#include <memory>
#include <span>

// How a first-in-file-order search runs: through the index, or as a plain
// pass from the first element (the reference that the index must match, kept
// for tests and measurements).
enum class GoodsSearch { Indexed, Linear };

// The goods of the last load: the entries (goods record i with the price
// record joined to it, and one spare after the last), their count and the
// index over them. The entries are null until a load opens a goods file; a
// load that cannot open one leaves the earlier entries with a count of 0.
// GoodsFileReader fills it.
class GoodsTable {
public:
    GoodsTable() = default;
    GoodsTable(const GoodsTable &) = delete;
    GoodsTable &operator=(const GoodsTable &) = delete;

    const TGoodsEntry *Entries() const { return m_entries.get(); }
    qint32 Count() const { return m_count; }
    const TGoodsEntry &operator[](qint32 i) const { return m_entries[i]; }

    // Frees the entries: null entries, count 0.
    void Free();

    // The first of elements 0 to Count() - 1 in file order, or -1: with the
    // goods code (0 is never searched for), with a barcode slot equal to key
    // (20 bytes; goods with code 0 are skipped), with a serial equal to key
    // (12 bytes).
    qint32 FirstWithCode(qint32 code, GoodsSearch how = GoodsSearch::Indexed) const;
    qint32 FirstWithBarcode(const char *key, GoodsSearch how = GoodsSearch::Indexed) const;
    qint32 FirstWithSerial(const char *key, GoodsSearch how = GoodsSearch::Indexed) const;
    // FirstWithCode for many codes at once, each given as the 4 bytes that
    // the files store.
    void FirstWithCodes(std::span<const char *const> codes, std::span<qint32> found, GoodsSearch how) const;

    // Bytes that the index holds.
    qsizetype IndexBytes() const { return m_index.MemoryBytes(); }

private:
    friend class GoodsFileReader;

    // Room for `elements` entries, whose bytes the caller writes: the held
    // array when it has room for them and is at most twice as large (a
    // reload of files of about the same size then takes no fresh memory),
    // otherwise a new array in place of the held one. Null, with the table
    // freed, when memory runs out.
    TGoodsEntry *Renew(qint64 elements);

    struct FreeEntries {
        void operator()(TGoodsEntry *entries) const;
    };

    std::unique_ptr<TGoodsEntry[], FreeEntries> m_entries;
    qint64 m_capacity = 0;
    qint32 m_count = 0;
    GoodsIndex m_index;
};
