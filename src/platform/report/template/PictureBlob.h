#pragma once

#include <QByteArray>

namespace report {

// The form in which templates store an embedded picture ("Picture.PropData"):
// a property stream holding one binary property "Data", whose value is the
// picture's class name as a short string followed by the image file. Empty
// for bytes that are no PNG, JPEG, BMP or GIF file.
QByteArray PictureBlobFor(const QByteArray &imageFile);

} // namespace report
