#pragma once

#include "display/goods/SipHash.h"

// SipHash-1-3 under a key drawn at random once per process: keys made to
// collide under one run's hash tell nothing about another run's.
class SeededHash {
public:
    SeededHash();

    quint64 operator()(const char *bytes, size_t size) const { return m_hash(bytes, size); }

private:
    SipHash<1, 3> m_hash;
};
