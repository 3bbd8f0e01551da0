/*
 * Appends the GS1 check digit, which brings the weighted digit sum up to a multiple of ten.
 */
#include "tools/Gs1CheckDigit.h"

QString WithGs1CheckDigit(const QString &digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digits.at(i).digitValue() * weight;
        weight = 4 - weight;
    }
    return digits + QString::number((10 - sum % 10) % 10);
}
