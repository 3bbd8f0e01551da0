#pragma once

#include <QString>

namespace display {

// The folder part of programFile followed by "/cu_price_show.dat"; a program
// in the root folder gives "//cu_price_show.dat", which the system accepts.
QString TemplatePathFor(const QString &programFile);
// The template file of the price display: the path beside the running
// program.
QString TemplatePath();

} // namespace display
