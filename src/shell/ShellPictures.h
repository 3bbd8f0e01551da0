#pragma once

#include <QIcon>

// The main window's button glyphs and the program's icon, drawn in code; each
// glyph comes with a greyed form for disabled use.
namespace ShellPictures {

// 16 x 16 button glyphs.
QIcon FolderGlyph();
QIcon PencilGlyph();
QIcon ChequeredFlagGlyph();

// The program's icon: a price tag with a barcode, in 16, 32 and 48 pixels.
QIcon ProgramIcon();

} // namespace ShellPictures
