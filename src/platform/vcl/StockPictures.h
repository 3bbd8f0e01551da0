#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

// The program's own pictures, drawn in code so that they need no files and
// stay sharp at any scale. Each comes with a greyed form for disabled use.
namespace StockPictures {

// The display toolbar's six 16 x 16 pictures: 0 Exit, 1 Exit disabled,
// 2 Edit, 3 Edit disabled, 4 Refresh, 5 Refresh disabled.
std::vector<QPixmap> DisplayToolbarPictures();

// 16 x 16 button glyphs, each with its Disabled form.
QIcon FolderGlyph();
QIcon PencilGlyph();
QIcon ChequeredFlagGlyph();

// The program's icon: a price tag with a barcode, in 16, 32 and 48 pixels.
QIcon ProgramIcon();

} // namespace StockPictures
