#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QString>

// Pictures of prepared pages for a person to look at, in
// testsupport::PictureFolder().
inline QString SavePng(const QImage &image, const QString &name)
{
    const QString folder = testsupport::PictureFolder();
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    image.save(path);
    return path;
}
