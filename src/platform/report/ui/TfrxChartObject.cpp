/*
 * Constructs the component under parent; it carries no state of its own.
 */
#include "platform/report/ui/TfrxChartObject.h"

TfrxChartObject::TfrxChartObject(QObject *parent) : QObject(parent) {}
