#pragma once

#include "platform/report/template/View.h"

namespace report {

// An object of a kind that the engine does not know (a 2D barcode, a table,
// a cross-tab, an object of another pack). Its place and size are typed, so
// that the designer can move, resize and delete it; everything else it
// holds is kept as read and written back unchanged. The engine draws
// nothing for it.
class ForeignView : public View
{
public:
    using View::View;
};

} // namespace report
