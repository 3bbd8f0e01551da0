#include "shell/ProgramEntry.h"

#include <QApplication>

// The program takes no arguments of its own; Qt reads its platform options.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return RunPriceChecker();
}
