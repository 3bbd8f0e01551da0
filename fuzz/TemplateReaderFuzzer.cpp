#include "platform/report/template/Report.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Reads the input as a template file and writes the model back. A file that
// reads without errors must read again, from what was written, without
// errors too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    report::Report model;
    const bool clean = report::TemplateReader::Read(bytes, model).isEmpty();
    const QByteArray written = report::TemplateWriter::Write(model);
    if (clean) {
        report::Report again;
        if (!report::TemplateReader::Read(written, again).isEmpty())
            __builtin_trap();
    }
    return 0;
}
