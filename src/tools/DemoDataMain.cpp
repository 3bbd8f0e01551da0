// pricechecker_demo_data FOLDER: writes the goods file and the price file of a
// small demo shop into FOLDER (created if missing), for trying the program.
#include "display/goods/GoodsFileWriter.h"
#include "tools/DemoCatalogue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Options are never folders: -h or --help prints the usage, any other
    // option is refused with it; a folder whose name begins with "-" follows "--".
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the goods file and the price file of a small demo shop "
                                                    "into FOLDER (created if missing), for trying the program."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this usage."));
    parser.addOption(help);
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder to write the files into."));
    const bool parsed = parser.parse(application.arguments());
    if (parsed && parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (!parsed || parser.positionalArguments().size() != 1) {
        if (!parsed)
            std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    const QString folder = parser.positionalArguments().at(0);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create the folder %s.\n", folder.toUtf8().constData());
        return 1;
    }
    const DemoCatalogue catalogue = DemoCatalogue::Build();
    QString error;
    if (!GoodsFileWriter::WriteRows(folder, catalogue.goods, catalogue.prices, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    std::printf("Wrote %lld demo goods to %s, for example barcode %s (%s).\n",
                static_cast<long long>(catalogue.goods.size()), QDir(folder).absolutePath().toUtf8().constData(),
                qPrintable(catalogue.goods.first().barcodes.first()), catalogue.prices.first().name.toUtf8().constData());
    return 0;
}
