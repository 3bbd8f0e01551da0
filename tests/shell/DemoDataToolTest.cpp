/*
 * Runs the demo data tool as a separate process, once per argument list, each time in a fresh
 * empty temporary folder. For each run it checks the exit code and which stream carries the usage
 * text. It also checks exactly which folders and files the run leaves behind.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A null output skips the usage check, and an empty written list means the folder must stay empty.
struct ToolCase {
    const char *name;
    QStringList arguments;
    int status;
    const char *output; // where the usage must appear: "stdout" or "stderr"
    QStringList written; // what the run leaves in its folder
};

// The demo tool in an empty folder: options print the usage and write
// nothing; one folder gets the two goods files.
TEST(DemoDataTool, OptionsPrintTheUsageAndOnlyAFolderIsWritten)
{
    // Exit code 2 marks a usage error; after "--", the text "--help" is taken as a folder name.
    const ToolCase cases[] = {
        {"--help", {QStringLiteral("--help")}, 0, "stdout", {}},
        {"-h", {QStringLiteral("-h")}, 0, "stdout", {}},
        {"--help before a folder", {QStringLiteral("--help"), QStringLiteral("shop")}, 0, "stdout", {}},
        {"an unknown option", {QStringLiteral("--bogus"), QStringLiteral("shop")}, 2, "stderr", {}},
        {"no folder", {}, 2, "stderr", {}},
        {"two folders", {QStringLiteral("a"), QStringLiteral("b")}, 2, "stderr", {}},
        {"a folder", {QStringLiteral("shop")}, 0, nullptr, {QStringLiteral("shop")}},
        {"a folder named like an option", {QStringLiteral("--"), QStringLiteral("--help")}, 0, nullptr,
         {QStringLiteral("--help")}},
    };
    for (const ToolCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QProcess tool;
        tool.setWorkingDirectory(folder.path());
        tool.start(QStringLiteral(PRICECHECK_DEMO_DATA_TOOL), c.arguments);
        // An ASSERT inside the loop ends the whole test, so a run that hangs stops the remaining
        // cases after sixty seconds.
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), c.status);
        const QString out = QString::fromUtf8(tool.readAllStandardOutput());
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        if (c.output) {
            const QString &usage = QLatin1String(c.output) == QLatin1String("stdout") ? out : err;
            EXPECT_TRUE(usage.contains(QStringLiteral("Usage:"))) << usage.toStdString();
        }
        const QDir dir(folder.path());
        EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), c.written);
        for (const QString &written : c.written) {
            // Each created folder must hold exactly these two files and nothing else.
            EXPECT_EQ(QDir(dir.filePath(written)).entryList(QDir::Files),
                      (QStringList{QStringLiteral("knl.dat"), QStringLiteral("n_srn.dat")}));
        }
    }
}

} // namespace
