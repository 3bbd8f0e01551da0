#include "platform/text/FormatFloat.h"
#include "platform/report/render/DisplayFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

using report::render::DisplayFormat;

// The first eight bytes are the value (a double, so every special number
// occurs), the rest is the format string: as a memo's number format, its
// date picture, and a field's display format.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const QString format = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);

    DisplayFormat::FormatNumber(format, value, locale);
    DisplayFormat::FormatDateTime(format, QDateTime(QDate(2026, 12, 12), QTime(17, 5, 38)));
    FormatFloat(format, value, TFormatSettings{});
    for (const auto kind : {DisplayFormat::Kind::Text, DisplayFormat::Kind::Numeric, DisplayFormat::Kind::DateTime,
                            DisplayFormat::Kind::Boolean}) {
        DisplayFormat displayFormat;
        displayFormat.kind = kind;
        displayFormat.formatStr = format;
        displayFormat.Apply(value, locale);
    }
    return 0;
}
