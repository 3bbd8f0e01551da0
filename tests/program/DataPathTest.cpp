/*
 * Checks that DataFilePath joins the global prefix gs_data_path and a file name by plain
 * concatenation. Separators and spaces are not added, removed or normalised. The prefix is read at
 * the time of each call. Because the prefix is global state, each test clears it afterwards so
 * other tests start empty.
 */
#include "program/DataPath.h"

#include <gtest/gtest.h>

namespace {

struct DataPathCase {
    const char *prefix;
    const char *name;
    const char *expected;
};

class DataPathTest : public ::testing::TestWithParam<DataPathCase>
{
protected:
    void TearDown() override { gs_data_path.clear(); }
};

TEST_P(DataPathTest, JoinsPrefixAndNameUnchanged)
{
    const DataPathCase &c = GetParam();
    gs_data_path = QString::fromUtf8(c.prefix);
    EXPECT_EQ(DataFilePath(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
}

// The cases cover an empty prefix (the name alone), a doubled slash kept as is, spaces inside the
// prefix, and a non-Latin folder name.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, DataPathTest,
    ::testing::Values(DataPathCase{"", "n_srn.dat", "n_srn.dat"},
                      DataPathCase{"/srv/shop/data/", "n_srn.dat", "/srv/shop/data/n_srn.dat"},
                      DataPathCase{"/srv/shop/data/", "knl.dat", "/srv/shop/data/knl.dat"},
                      DataPathCase{"//", "knl.dat", "//knl.dat"},
                      DataPathCase{"/", "n_srn.dat", "/n_srn.dat"},
                      DataPathCase{" data /", "knl.dat", " data /knl.dat"},
                      DataPathCase{"داده/", "knl.dat", "داده/knl.dat"}));

TEST(DataPath, ResultKeepsThePrefixOfItsTime)
{
    gs_data_path = QStringLiteral("/a/");
    // The result is a value fixed at the time of the call, so changing the prefix afterwards
    // leaves it as "/a/knl.dat".
    const QString before = DataFilePath(QStringLiteral("knl.dat"));
    gs_data_path = QStringLiteral("/b/");
    EXPECT_EQ(before, QStringLiteral("/a/knl.dat"));
    EXPECT_EQ(DataFilePath(QStringLiteral("knl.dat")), QStringLiteral("/b/knl.dat"));
    gs_data_path.clear();
}

} // namespace
