#pragma once

#include <QString>

// The data folder as the operator chose it, followed by one "/". The folder
// rule of the main window is its only writer; it stays empty until a folder
// passes that rule.
extern QString gs_data_path;

// gs_data_path followed by name: plain concatenation, nothing trimmed,
// normalised or checked. An empty prefix gives the bare name.
QString DataFilePath(QString name);
