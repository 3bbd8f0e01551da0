#pragma once

#include "platform/report/template/View.h"

#include <QByteArray>

namespace report {

// A picture (TfrxPictureView). PictureData is the stored "Picture.PropData"
// blob, decoded from hex; ImageBytes() finds the image file inside it.
class PictureView : public View
{
public:
    using View::View;

    QByteArray PictureData;
    QString FileLink;
    bool Center = false;
    bool KeepAspectRatio = true;
    bool Stretched = true;
    bool Transparent = false;

    // The embedded image file (PNG, JPEG, BMP or GIF), found by its magic
    // bytes; empty when there is none.
    QByteArray ImageBytes() const;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
