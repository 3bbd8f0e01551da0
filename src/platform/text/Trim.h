#pragma once

#include <QString>

namespace platform {

// text without the code units up to U+0020 (control characters and the space)
// at either end; blanks inside and other blanks such as U+00A0 stay.
QString Trim(const QString &text);
// The same, trimming text in its own memory where no one else shares it.
QString Trim(QString &&text);

} // namespace platform
