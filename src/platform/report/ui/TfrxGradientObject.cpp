/*
 * Constructs the component under parent; it carries no state of its own.
 */
#include "platform/report/ui/TfrxGradientObject.h"

TfrxGradientObject::TfrxGradientObject(QObject *parent) : QObject(parent) {}
