#pragma once

#include <QPixmap>

#include <vector>

// The display toolbar's six 16 x 16 pictures, drawn in code: 0 Exit,
// 1 Exit disabled, 2 Edit, 3 Edit disabled, 4 Refresh, 5 Refresh disabled.
std::vector<QPixmap> DisplayToolbarPictures();
