/*
 * Reads and writes the designer's preferences in a per-user INI store, opened anew for each call.
 * Load starts from the struct's defaults and replaces each one only with a stored value that
 * passes its check, so a store reporting an error gives all the defaults.
 */
#include "platform/report/designer/DesignerPreferences.h"

#include <QSettings>

#include <cmath>

namespace {

const QString kGeometry = QStringLiteral("Designer/Geometry");
const QString kZoom = QStringLiteral("Designer/Zoom");
const QString kGrid = QStringLiteral("Designer/GridVisible");
const QString kSnap = QStringLiteral("Designer/SnapToGrid");

// A stored "true" or "false", else fallback.
bool ReadBoolean(const QSettings &store, const QString &key, bool fallback)
{
    // Compared as text, so a missing key or any other text gives fallback; a stored "1", for
    // example, gives fallback.
    const QString text = store.value(key).toString();
    return text == u"true" ? true : text == u"false" ? false : fallback;
}

} // namespace

std::unique_ptr<QSettings> DesignerPreferences::Store()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fast Reports"),
                                       QStringLiteral("Designer"));
}

DesignerPreferences DesignerPreferences::Load()
{
    const std::unique_ptr<QSettings> store = Store();
    DesignerPreferences preferences;
    if (store->status() != QSettings::NoError)
        return preferences;
    preferences.Geometry = store->value(kGeometry).toByteArray();
    bool number = false;
    // Parsed from text so that a non-number fails; NaN, infinities and values outside 0.5 to 4
    // leave the default of 1.
    const double zoom = store->value(kZoom).toString().toDouble(&number);
    if (number && std::isfinite(zoom) && zoom >= kMinZoom && zoom <= kMaxZoom)
        preferences.Zoom = zoom;
    preferences.GridVisible = ReadBoolean(*store, kGrid, preferences.GridVisible);
    preferences.SnapToGrid = ReadBoolean(*store, kSnap, preferences.SnapToGrid);
    return preferences;
}

void DesignerPreferences::Save() const
{
    const std::unique_ptr<QSettings> store = Store();
    store->setValue(kGeometry, Geometry);
    // Written as text, the form Load parses back.
    store->setValue(kZoom, QString::number(Zoom));
    store->setValue(kGrid, GridVisible);
    store->setValue(kSnap, SnapToGrid);
}
