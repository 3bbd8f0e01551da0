#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A goods record as a person writes it: up to 20 barcodes in the code page,
// each at most 20 bytes.
struct GoodsRow {
    qint32 code = 0;
    QStringList barcodes;
};

// A price record as a person writes it: serial, name and size in reading
// order, stored in the legacy code page (see LegacyTextEncoder).
struct PriceRow {
    qint32 code = 0;
    QString serial;
    QString name;
    quint32 price1 = 0;
    quint32 price2 = 0;
    quint32 price3 = 0;
    quint32 price4 = 0;
    QString size;
};
