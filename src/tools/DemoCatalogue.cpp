/*
 * Builds the demo shop's goods rows and price rows from a fixed article table. Articles get codes
 * from 1 in table order. Each code yields the barcodes of its goods row and the serial of its
 * price row, and each shelf price yields three discounted prices.
 */
#include "tools/DemoCatalogue.h"

#include "tools/Gs1CheckDigit.h"

namespace {

// name and size are UTF-8 text, converted when the rows are built; price is the first,
// undiscounted price.
struct Article {
    const char *name;
    const char *size;
    quint32 price;
};

// Rial shelf prices of a neighbourhood shop.
const Article kArticles[] = {
    {"دوغ", "1.5 لیتر", 350000},
    {"نان بربری", "عدد", 50000},
    {"نان سنگک", "عدد", 60000},
    {"پنیر سفید", "400 گرم", 850000},
    {"شیر پاستوریزه", "1 لیتر", 380000},
    {"ماست کم چرب", "1.5 کیلو", 720000},
    {"کره حیوانی", "100 گرم", 450000},
    {"تخم مرغ", "شانه", 2450000},
    {"برنج ایرانی", "10 کیلو", 12500000},
    {"روغن آفتابگردان", "1.8 لیتر", 1650000},
    {"چای سیاه", "500 گرم", 1980000},
    {"قند شکسته", "1 کیلو", 620000},
    {"شکر سفید", "1 کیلو", 540000},
    {"نمک یددار", "1 کیلو", 95000},
    {"عدس", "900 گرم", 780000},
    {"لوبیا قرمز", "900 گرم", 990000},
    {"نخود", "900 گرم", 860000},
    {"ماکارونی", "700 گرم", 345000},
    {"رب گوجه فرنگی", "800 گرم", 890000},
    {"کنسرو تن ماهی", "180 گرم", 1250000},
    {"آب معدنی", "1.5 لیتر", 125000},
    {"نوشابه", "1.5 لیتر", 280000},
    {"آب پرتقال", "1 لیتر", 540000},
    {"بیسکویت", "بسته", 180000},
    {"شکلات تلخ", "100 گرم", 650000},
    {"پفک", "بسته", 150000},
    {"خرما", "600 گرم", 1100000},
    {"کشمش", "400 گرم", 960000},
    {"زعفران", "1 مثقال", 4800000},
    {"عسل", "1 کیلو", 3900000},
    {"مربای آلبالو", "300 گرم", 520000},
    {"سس مایونز", "450 گرم", 610000},
    {"صابون", "عدد", 210000},
    {"شامپو", "400 میل", 980000},
    {"خمیر دندان", "100 میل", 560000},
    {"دستمال کاغذی", "بسته", 395000},
    {"مایع ظرفشویی", "750 گرم", 470000},
};

// Prices 2 to 4 follow price 1 at fixed discounts, rounded to 1000 Rial.
quint32 Discounted(quint32 price, int percentOff)
{
    // The product is taken in 64 bits, so price × (100 − percentOff) cannot overflow 32 bits, and
    // the +500 before dividing by 1000 rounds half up. For example, 350000 at 3 off gives
    // 33950000, then 339500 after dividing by 100, then 340000 after adding 500, and it stays
    // 340000 when rounded to the thousand.
    return (price * static_cast<quint64>(100 - percentOff) / 100 + 500) / 1000 * 1000;
}

// Pads with leading zeros up to width; a wider number is not cut.
QString Digits(qint64 number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// 626 is the GS1 prefix of Iran. Every goods has its own EAN-13; every
// second one an older EAN-13 of another maker, every third a short EAN-8.
QStringList Barcodes(qint32 code)
{
    // The 7 fixed digits and 5 digits of the code make 12, and the check digit makes the 13th;
    // code 1 gives 626010000001 followed by its check digit.
    QStringList barcodes{WithGs1CheckDigit(QStringLiteral("6260100") + Digits(code, 5))};
    if (code % 2 == 0)
        barcodes.append(WithGs1CheckDigit(QStringLiteral("6263527") + Digits(40000 + code * 7, 5)));
    if (code % 3 == 0)
        barcodes.append(WithGs1CheckDigit(QStringLiteral("6260") + Digits(code, 3)));
    return barcodes;
}

} // namespace

DemoCatalogue DemoCatalogue::Build()
{
    DemoCatalogue catalogue;
    qint32 code = 0;
    for (const Article &article : kArticles) {
        // Incremented before use, so the first article has code 1 and serial "1001".
        ++code;
        catalogue.goods.append(GoodsRow{code, Barcodes(code)});
        catalogue.prices.append(PriceRow{code, QString::number(1000 + code), QString::fromUtf8(article.name),
                                         article.price, Discounted(article.price, 3),
                                         Discounted(article.price, 5), Discounted(article.price, 10),
                                         QString::fromUtf8(article.size)});
    }
    return catalogue;
}
