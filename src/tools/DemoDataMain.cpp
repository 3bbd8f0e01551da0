// pricechecker_demo_data FOLDER: writes the goods file and the price file of a
// small demo shop into FOLDER (created if missing), for trying the program.
#include "display/goods/GoodsFileWriter.h"
#include "tools/DemoCatalogue.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: pricechecker_demo_data FOLDER\n");
        return 2;
    }
    const QString folder = arguments.at(1);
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
