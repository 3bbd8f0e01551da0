/*
 * Checks that the template path is cu_price_show.dat in the program's folder. The last path part
 * is replaced, so a program at the root gives "//cu_price_show.dat", and a space in the folder
 * name is kept.
 */
#include "display/template/TemplatePath.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplatePath, BesideTheProgram)
{
    const struct { const char *program; const char *path; } cases[] = {
        {"/opt/price/pricecheck", "/opt/price/cu_price_show.dat"},
        {"/pricecheck", "//cu_price_show.dat"},
        {"/opt/my price/pricecheck", "/opt/my price/cu_price_show.dat"},
    };
    for (const auto &program : cases)
        EXPECT_EQ(display::TemplatePathFor(QString::fromUtf8(program.program)), QString::fromUtf8(program.path));
    EXPECT_TRUE(display::TemplatePath().endsWith(QStringLiteral("/cu_price_show.dat")));
}

} // namespace
