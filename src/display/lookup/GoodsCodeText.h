#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A scanned text read as a goods code: leading spaces (0x20 only), an
// optional sign, then decimal digits or a hexadecimal prefix ("$", "x", "X",
// "0x", "0X") with hexadecimal digits, and nothing after. Any other text
// gives 0. Texts of up to 8 bytes always fit; longer values wrap.
qint32 GoodsCodeFromText(QByteArrayView text);
