/*
 * Gives every SeededHash a copy of one process-wide SipHash-1-3 whose two key halves come from the
 * system random generator.
 */
#include "display/goods/SeededHash.h"

#include <QRandomGenerator>

namespace {

const SipHash<1, 3> &ProcessHash()
{
    static const SipHash<1, 3> hash(QRandomGenerator::system()->generate64(),
                                    QRandomGenerator::system()->generate64());
    return hash;
}

} // namespace

SeededHash::SeededHash()
    : m_hash(ProcessHash())
{
}
