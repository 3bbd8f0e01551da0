/*
 * Builds the record shown for a scan that finds nothing. It also copies one price record into the
 * single row of the price table, converting its legacy-code-page texts through TLegacyConv.
 */
#include "display/window/PriceRecord.h"

#include "conversion/LegacyConv.h"
#include "display/goods/TGoodsRec.h"
#include "platform/data/TABSTable.h"
#include "platform/data/TField.h"

#include <QVariant>

#include <cstring>

TPriceRec NotFoundPriceRec()
{
    // 21 spaces plus "Not Found" make exactly 30 bytes, and the static_assert keeps the text as
    // wide as the name field.
    static constexpr char NotFoundName[] = "                     Not Found";
    static_assert(sizeof(NotFoundName) - 1 == sizeof(TPriceRec::name));

    TPriceRec rec;
    // Zeroing the whole record also wipes the constructor's defaults at 374 and 375, so this
    // record differs there from a new TPriceRec.
    std::memset(static_cast<void *>(&rec), 0, sizeof rec);
    std::memcpy(rec.name, NotFoundName, sizeof rec.name);
    return rec;
}

namespace {

void SetText(TABSTable &table, const char *fieldName, const TLegacyConv &conv, const char *source, int length)
{
    TField *field = table.FieldByName(QLatin1String(fieldName));
    // A null source, as when the goods has no record, gives an empty string and no bytes are read.
    field->SetAsVariant(source ? conv.ConvertLegacyText(source, length) : QString());
}

void SetPrice(TABSTable &table, const char *fieldName, quint32 price)
{
    // The stored number goes in as it is, as a quint32 variant, with no scaling done here.
    table.FieldByName(QLatin1String(fieldName))->SetAsVariant(QVariant::fromValue(price));
}

} // namespace

void WritePriceRecord(TABSTable &table, const TLegacyConv &conv, const TPriceRec &rec,
                      const char *firstBarcode)
{
    // The name is converted before the table is touched, so that a failure
    // there leaves the last record in place.
    const QString name = conv.ConvertLegacyText(rec.name, sizeof rec.name);

    // The table can only be emptied while closed.
    table.SetActive(false);
    table.EmptyTable();
    table.SetActive(true);
    table.Append();
    table.FieldByName(QStringLiteral("nam_k"))->SetAsVariant(name);
    SetPrice(table, "f_f1", rec.price1);
    SetPrice(table, "f_f2", rec.price2);
    SetPrice(table, "f_f3", rec.price3);
    SetPrice(table, "f_f4", rec.price4);
    SetText(table, "Serial_Cod", conv, rec.serial, sizeof rec.serial);
    SetText(table, "size_k", conv, rec.size, sizeof rec.size);
    SetText(table, "Serial_Cod_b", conv, firstBarcode, TGoodsRec::BarcodeWidth);
    table.Post();
}
