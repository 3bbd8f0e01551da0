/*
 * Encodes a text in one of libzint's symbologies and copies the last row of the encoded symbol
 * into one module flag per module. An empty text, a failed creation, an encoding error or a symbol
 * with no rows leaves the modules empty, with the input text kept.
 */
#include "platform/report/render/ZintEncoder.h"

#include <zint.h>

#include <memory>

namespace report::render {

BarcodeSymbol ZintEncoder::Encode(int symbology, const QString &text, int option2)
{
    BarcodeSymbol result;
    result.text = text;
    if (text.isEmpty())
        return result;
    // The deleter frees the zint symbol on every return path.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol)
        return result;
    symbol->symbology = symbology;
    symbol->option_2 = option2;
    const QByteArray data = text.toUtf8();
    const int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                                       static_cast<int>(data.size()));
    // Statuses below ZINT_ERROR are warnings, and their symbol is kept.
    if (status >= ZINT_ERROR || symbol->rows < 1)
        return result;
    const int row = symbol->rows - 1;
    result.modules.reserve(static_cast<size_t>(symbol->width));
    for (int x = 0; x < symbol->width; ++x)
        result.modules.push_back((symbol->encoded_data[row][x >> 3] >> (x & 7)) & 1);
    const QString readable = QString::fromUtf8(reinterpret_cast<const char *>(symbol->text));
    // zint's human-readable text replaces the input when it has one.
    if (!readable.isEmpty())
        result.text = readable;
    return result;
}

} // namespace report::render
