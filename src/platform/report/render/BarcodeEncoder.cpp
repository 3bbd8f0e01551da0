/*
 * Maps a template's bar type name, compared in lower case, onto one of two encoders. The Code 128
 * family goes to Code128Encoder, with a start set taken from the name's last letter. Every other
 * known type goes to a zint symbology through ZintEncoder. Modulo10CheckDigit supplies the
 * optional digit appended to Code 128 text, and EAN and UPC types choose zint's check-carrying
 * variant by the text's length.
 */
#include "platform/report/render/BarcodeEncoder.h"

#include "platform/report/render/Code128Encoder.h"
#include "platform/report/render/ZintEncoder.h"

#include <zint.h>

namespace report::render {

namespace {

// EAN and UPC texts either carry their check digit (the longer length) or
// leave it to the encoder to add.
BarcodeSymbol EncodeWithCheckLength(const QString &text, qsizetype lengthWithCheck, int plain, int withCheck)
{
    return ZintEncoder::Encode(text.size() == lengthWithCheck ? withCheck : plain, text);
}

} // namespace

int BarcodeEncoder::Modulo10CheckDigit(const QString &digits)
{
    if (digits.isEmpty())
        return -1;
    int sum = 0;
    int weight = 3;
    // Walks from the rightmost digit with weight 3, and 4 - weight flips it between 3 and 1. For
    // "123" the sum is 3*3 + 2*1 + 1*3 = 14, and the digit is (10 - 4) % 10 = 6.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const char16_t c = digits[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        sum += weight * (c - u'0');
        weight = 4 - weight;
    }
    // The outer % 10 turns a sum that is already a multiple of ten into 0 rather than 10.
    return (10 - sum % 10) % 10;
}

BarcodeSymbol BarcodeEncoder::Encode(const QString &barType, const QString &text, bool calcCheckSum)
{
    const QString type = barType.toLower();
    if (type.startsWith(u"bccode128") || type.startsWith(u"bccodeean128")) {
        QString encoded = text;
        // A text that is not all digits gives -1, so it is encoded without a check digit instead
        // of being rejected.
        const int check = calcCheckSum ? Modulo10CheckDigit(text) : -1;
        if (check >= 0)
            encoded += QChar(u'0' + check);
        Code128Encoder::CodeSet set = Code128Encoder::CodeSet::B;
        // A name ending in a or c picks that start set; any other ending, bccodeean128 itself
        // included, starts in set B.
        if (type.endsWith(u'a'))
            set = Code128Encoder::CodeSet::A;
        else if (type.endsWith(u'c'))
            set = Code128Encoder::CodeSet::C;
        return Code128Encoder::Encode(encoded, set, type.startsWith(u"bccodeean128"));
    }
    if (type == u"bccodeean13")
        return EncodeWithCheckLength(text, 13, BARCODE_EANX, BARCODE_EANX_CHK);
    if (type == u"bccodeean8")
        return EncodeWithCheckLength(text, 8, BARCODE_EANX, BARCODE_EANX_CHK);
    if (type == u"bccodeupc_a")
        return EncodeWithCheckLength(text, 12, BARCODE_UPCA, BARCODE_UPCA_CHK);
    if (type == u"bccodeupc_e0")
        return EncodeWithCheckLength(text, 8, BARCODE_UPCE, BARCODE_UPCE_CHK);
    // calcCheckSum reaches zint as option2 (1 or 0) only for the types that pass it; Code 93 and
    // Codabar are encoded without it.
    const int option2 = calcCheckSum ? 1 : 0;
    if (type == u"bccode39" || type == u"bccode39extended") {
        // zint frames the text in the start and stop asterisks; the text
        // under the bars is the text itself.
        BarcodeSymbol symbol =
            ZintEncoder::Encode(type == u"bccode39" ? BARCODE_CODE39 : BARCODE_EXCODE39, text, option2);
        symbol.text = text;
        return symbol;
    }
    if (type == u"bccode93" || type == u"bccode93extended")
        return ZintEncoder::Encode(BARCODE_CODE93, text);
    if (type == u"bccode_2_5_interleaved")
        return ZintEncoder::Encode(BARCODE_C25INTER, text, option2);
    if (type == u"bccodecodabar")
        return ZintEncoder::Encode(BARCODE_CODABAR, text);
    if (type == u"bccodemsi")
        return ZintEncoder::Encode(BARCODE_MSI_PLESSEY, text, option2);
    // An unknown type keeps its text but gets no modules, so IsEncoded is false for it.
    BarcodeSymbol unknown;
    unknown.text = text;
    return unknown;
}

} // namespace report::render
