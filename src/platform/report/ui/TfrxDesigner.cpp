/*
 * Constructs the component under parent; it carries no state of its own.
 */
#include "platform/report/ui/TfrxDesigner.h"

TfrxDesigner::TfrxDesigner(QObject *parent) : QObject(parent) {}
