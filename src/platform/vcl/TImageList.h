#pragma once

#include <QObject>
#include <QPixmap>

#include <vector>

// Pictures of one size, taken by index.
class TImageList : public QObject
{
    Q_OBJECT

public:
    explicit TImageList(QObject *AOwner);

    int Add(const QPixmap &picture);
    int Count() const { return int(FPictures.size()); }
    // A null picture for an index outside the list.
    QPixmap Picture(int index) const;

private:
    std::vector<QPixmap> FPictures;
};
