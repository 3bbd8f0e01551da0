#pragma once

#include <QFont>
#include <QString>

namespace report::render {

// The Windows font names that forms and templates use, mapped once to
// installed faces that measure like them, so that what fitted in the
// original fits here: Liberation Sans for Arial, Wine's Tahoma (which also
// carries Persian) and Wine's MS Sans Serif for those two. Text that a face
// lacks falls back to a Persian-capable face. The program calls this at
// start-up, after the application object exists; tests call it too.
// Calling it again changes nothing.
void InstallFontSubstitutions();

// A font as templates describe it: family name, character height in pixels
// (the stored height is negative for a character height; its size counts)
// and the style bitmask (1 bold, 2 italic, 4 underline, 8 strike out).
// Letters are not kerned, as the original's text drawing does not kern.
QFont FontFromTemplate(const QString &family, int height, int style);

} // namespace report::render
