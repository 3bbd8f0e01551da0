/*
 * Stores pixmaps in a vector; Add returns the new index, and Picture gives a null pixmap outside
 * 0..Count-1.
 */
#include "platform/vcl/TImageList.h"

TImageList::TImageList(QObject *AOwner)
    : QObject(AOwner)
{
}

int TImageList::Add(const QPixmap &picture)
{
    FPictures.push_back(picture);
    return Count() - 1;
}

QPixmap TImageList::Picture(int index) const
{
    return index >= 0 && index < Count() ? FPictures[size_t(index)] : QPixmap();
}
