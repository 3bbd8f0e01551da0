#pragma once

#include <cstddef>

// Memory for a large array that is written from end to end right away (the
// goods table, the buckets of its index): where the system allows, it comes
// in pages of 2 MiB, which take one fault and one address-translation entry
// where pages of 4 KiB take 512. Null when memory runs out. The bytes are not
// set.
void *AllocateLarge(size_t bytes) noexcept;
void FreeLarge(void *memory) noexcept;
