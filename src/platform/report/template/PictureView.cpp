/*
 * Gives the picture component its typed properties and its image. One template serves both visitor
 * kinds, so reading and writing walk the same names and defaults in the same order, beginning with
 * the inherited View properties. ImageBytes extracts the image file from the decoded PictureData
 * blob.
 */
#include "platform/report/template/PictureView.h"

#include "platform/report/template/PictureBlob.h"
#include "platform/report/template/PropertyVisitor.h"

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitPictureView(Self &self, Visitor &visitor)
{
    self.View::VisitProperties(visitor);
    // Bytes takes no default; an empty blob counts as the default when saving.
    visitor.Bytes("Picture.PropData", self.PictureData);
    visitor.Text("FileLink", self.FileLink, QString());
    visitor.Boolean("Center", self.Center, false);
    visitor.Boolean("KeepAspectRatio", self.KeepAspectRatio, true);
    visitor.Boolean("Stretched", self.Stretched, true);
    visitor.Boolean("Transparent", self.Transparent, false);
}

} // namespace

QByteArray PictureView::ImageBytes() const
{
    return ImageInPictureBlob(PictureData);
}

void PictureView::VisitProperties(PropertyVisitor &visitor)
{
    VisitPictureView(*this, visitor);
}

void PictureView::VisitProperties(ConstPropertyVisitor &visitor) const
{
    VisitPictureView(*this, visitor);
}

} // namespace report
