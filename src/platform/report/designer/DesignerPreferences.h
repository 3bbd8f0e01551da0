#pragma once

#include <QByteArray>

#include <memory>

class QSettings;

// What the designer keeps for the user between runs: the window's size and
// place, the zoom, and whether the grid shows and objects snap to it. Kept
// in the ordinary Qt settings store of the user; a missing or damaged store,
// or a value out of range, gives the default.
struct DesignerPreferences
{
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 4.0;

    QByteArray Geometry; // as QWidget::saveGeometry gives it; empty: the default place
    double Zoom = 1;
    bool GridVisible = true;
    bool SnapToGrid = true;

    static DesignerPreferences Load();
    void Save() const;

    // The store itself: an INI file under the user's settings folder.
    static std::unique_ptr<QSettings> Store();
};
