#pragma once

#include <QByteArray>

namespace report {

// The form in which templates store an embedded picture ("Picture.PropData"):
// a property stream holding one binary property "Data", whose value is the
// picture's class name as a short string followed by the image file. Empty
// for bytes that are no PNG, JPEG, BMP or GIF file.
QByteArray PictureBlobFor(const QByteArray &imageFile);

// The image file (PNG, JPEG, BMP or GIF) inside a stored picture, found by
// its magic bytes, since the header and class name before it vary in length;
// empty when there is none.
QByteArray ImageInPictureBlob(const QByteArray &blob);

} // namespace report
