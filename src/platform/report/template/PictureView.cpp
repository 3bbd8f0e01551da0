#include "platform/report/template/PictureView.h"

#include "platform/report/template/PropertyVisitor.h"

#include <array>

namespace report {
namespace {

template <typename Self, typename Visitor>
void VisitPictureView(Self &self, Visitor &visitor)
{
    self.View::VisitProperties(visitor);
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
    // The blob wraps the image in a stream header and a class name whose
    // length varies, so look for the first known image signature.
    static const std::array<QByteArray, 5> kSignatures{
        QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArray("\xFF\xD8\xFF", 3), QByteArray("GIF87a"),
        QByteArray("GIF89a"), QByteArray("BM")};
    qsizetype first = -1;
    for (const QByteArray &signature : kSignatures) {
        const qsizetype at = PictureData.indexOf(signature);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first < 0 ? QByteArray() : PictureData.mid(first);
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
