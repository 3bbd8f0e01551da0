#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// Pictures of prepared pages for a person to look at; kept out of the
// repository, in the temporary folder.
inline QString SavePng(const QImage &image, const QString &name)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/pricechecker-png");
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    image.save(path);
    return path;
}
