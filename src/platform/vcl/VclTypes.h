#pragma once

#include <QColor>
#include <QObject>

// The small value types that forms and controls are written with.

// Every event passes its sender; handlers rarely look at it.
using TObject = QObject;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TBiDiMode { bdLeftToRight, bdRightToLeft };

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

// Frame styles of the panels, borders and toolbar.
enum TFrameStyle { fsNone, fsFlat, fsGroove, fsBump, fsLowered, fsRaised };

// Bevels of the plain panel.
enum TPanelBevel { bvNone, bvLowered, bvRaised };

enum TcxEditEchoMode { eemNormal, eemPassword };

using TColor = QColor;
// The colours of the usual Windows scheme, as the forms name them.
inline const TColor clBtnFace{240, 240, 240};
inline const TColor clWindow{255, 255, 255};
inline const TColor clWindowText{0, 0, 0};
