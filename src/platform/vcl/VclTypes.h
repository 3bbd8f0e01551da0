#pragma once

#include <QColor>
#include <QObject>

// The small value types that forms and controls are written with.

// Every event passes its sender; handlers rarely look at it.
using TObject = QObject;

enum TAlign { alNone, alTop, alRight, alClient };

enum TBorderStyle { bsNone, bsSizeable, bsDialog, bsSizeToolWin };

enum TPosition { poDesigned, poScreenCenter, poDesktopCenter };

enum TWindowState { wsNormal, wsMaximized };

enum TBiDiMode { bdLeftToRight, bdRightToLeft };

// What OnClose lets happen: caHide closes, caNone keeps the form open.
enum TCloseAction { caNone, caHide };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

// Frame styles of the panels, borders and toolbar.
enum TFrameStyle { fsNone, fsGroove, fsLowered, fsRaised };

// Bevels of the plain panel.
enum TPanelBevel { bvNone, bvLowered, bvRaised };

enum TcxEditEchoMode { eemNormal, eemPassword };

using TColor = QColor;
// The colours of the usual Windows scheme, as the forms name them.
inline const TColor clBtnFace{240, 240, 240};
inline const TColor clWindow{255, 255, 255};
inline const TColor clWindowText{0, 0, 0};
