#pragma once

#include <QByteArray>

namespace display {

// The price report template that the display window carries: the page the
// display shows while no template file replaces it. The bytes are a template
// file, read by the same reader as the file beside the program.
QByteArray BuiltInPriceTemplate();

} // namespace display
