/*
 * Builds and reads the stored form of an embedded picture. PictureBlobFor matches the file's
 * leading magic bytes against the ImageKinds table and wraps the file in a one-property stream
 * under that kind's class name. ImageInPictureBlob searches a blob for the earliest magic bytes
 * from the same table and returns everything from there on. Because both functions use that one
 * table, a kind added to it is both written and found.
 */
#include "platform/report/template/PictureBlob.h"

#include <QtEndian>

#include <array>
#include <limits>

namespace report {
namespace {

// The image files a picture may hold: their magic bytes and the class name
// that a stored picture gives them.
struct ImageKind
{
    QByteArray signature;
    QByteArray className;
};

// A function-local static, built on the first call and shared by both functions.
const std::array<ImageKind, 5> &ImageKinds()
{
    static const std::array<ImageKind, 5> kinds{{
        {QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArrayLiteral("TPNGObject")},
        {QByteArray("\xFF\xD8\xFF", 3), QByteArrayLiteral("TJPEGImage")},
        {QByteArrayLiteral("GIF87a"), QByteArrayLiteral("TGIFImage")},
        {QByteArrayLiteral("GIF89a"), QByteArrayLiteral("TGIFImage")},
        {QByteArrayLiteral("BM"), QByteArrayLiteral("TBitmap")},
    }};
    return kinds;
}

} // namespace

QByteArray PictureBlobFor(const QByteArray &imageFile)
{
    // No signature is a prefix of another, so at most one entry can match a given file.
    for (const auto &[signature, className] : ImageKinds()) {
        if (!imageFile.startsWith(signature))
            continue;
        // The stream's length field is a signed 32-bit number.
        if (imageFile.size() > std::numeric_limits<qint32>::max() - 1 - className.size())
            return QByteArray();
        constexpr char kBinary = 0x0A;
        QByteArray blob;
        // The layout is: length byte 4 and the name "Data", the binary marker 0x0A, a four-byte
        // little-endian length, the class name after its one-byte length, then the file. For
        // "TPNGObject" (10 bytes) and a 100-byte PNG, the length field is 111.
        blob += char(4) + QByteArrayLiteral("Data") + kBinary;
        char length[4];
        qToLittleEndian<qint32>(static_cast<qint32>(1 + className.size() + imageFile.size()), length);
        blob += QByteArray(length, 4);
        blob += static_cast<char>(className.size()) + className + imageFile;
        return blob;
    }
    return QByteArray();
}

QByteArray ImageInPictureBlob(const QByteArray &blob)
{
    qsizetype first = -1;
    for (const ImageKind &kind : ImageKinds()) {
        // Taking the earliest match over all kinds, rather than the first kind that matches
        // anywhere, keeps another kind's signature inside the image's own bytes from being taken
        // as the start.
        const qsizetype at = blob.indexOf(kind.signature);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    // mid(first) runs to the end of the blob, so any bytes after the image file stay in the
    // result.
    return first < 0 ? QByteArray() : blob.mid(first);
}

} // namespace report
