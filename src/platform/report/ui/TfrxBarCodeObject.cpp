/*
 * Constructs the component under parent; it carries no state of its own.
 */
#include "platform/report/ui/TfrxBarCodeObject.h"

TfrxBarCodeObject::TfrxBarCodeObject(QObject *parent) : QObject(parent) {}
