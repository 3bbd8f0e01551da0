#include "platform/report/template/PictureBlob.h"

#include <QtEndian>

#include <array>
#include <limits>
#include <utility>

namespace report {

QByteArray PictureBlobFor(const QByteArray &imageFile)
{
    static const std::array<std::pair<QByteArray, QByteArray>, 5> kClasses{{
        {QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArrayLiteral("TPNGObject")},
        {QByteArray("\xFF\xD8\xFF", 3), QByteArrayLiteral("TJPEGImage")},
        {QByteArrayLiteral("GIF87a"), QByteArrayLiteral("TGIFImage")},
        {QByteArrayLiteral("GIF89a"), QByteArrayLiteral("TGIFImage")},
        {QByteArrayLiteral("BM"), QByteArrayLiteral("TBitmap")},
    }};
    for (const auto &[signature, className] : kClasses) {
        if (!imageFile.startsWith(signature))
            continue;
        // The stream's length field is a signed 32-bit number.
        if (imageFile.size() > std::numeric_limits<qint32>::max() - 1 - className.size())
            return QByteArray();
        constexpr char kBinary = 0x0A;
        QByteArray blob;
        blob += char(4) + QByteArrayLiteral("Data") + kBinary;
        char length[4];
        qToLittleEndian<qint32>(static_cast<qint32>(1 + className.size() + imageFile.size()), length);
        blob += QByteArray(length, 4);
        blob += static_cast<char>(className.size()) + className + imageFile;
        return blob;
    }
    return QByteArray();
}

} // namespace report
