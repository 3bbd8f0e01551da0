/*
 * Keeps the data folder prefix that data file names are joined to.
 */
#include "program/DataPath.h"

QString gs_data_path;

QString DataFilePath(QString name)
{
    return gs_data_path + name;
}
