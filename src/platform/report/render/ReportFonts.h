#pragma once

#include <QFont>
#include <QString>

namespace report::render {

// The Windows font names that forms and templates use, mapped once to
// installed fonts that carry Persian glyphs. The program calls this at
// start-up; tests call it too. Calling it again changes nothing.
void InstallFontSubstitutions();

// A font as templates describe it: family name, character height in pixels
// (the stored height is negative for a character height; its size counts)
// and the style bitmask (1 bold, 2 italic, 4 underline, 8 strike out).
QFont FontFromTemplate(const QString &family, int height, int style);

} // namespace report::render
