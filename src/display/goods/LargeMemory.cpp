/*
 * Allocates with nothrow operator new and asks the kernel to back the 2 MiB-aligned middle of the
 * block with huge pages; FreeLarge pairs with it.
 */
#include "display/goods/LargeMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

void *AllocateLarge(size_t bytes) noexcept
{
    void *memory = ::operator new(bytes, std::nothrow);
    if (memory == nullptr)
        return nullptr;
    // Where the system declines, the small pages serve as well.
    constexpr std::uintptr_t kHugePage = 2 << 20;
    // Start rounds up and end rounds down: a 5 MiB block at 0x1F0000 advises 0x200000 to 0x600000.
    const std::uintptr_t begin = (std::uintptr_t(memory) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (std::uintptr_t(memory) + bytes) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
    return memory;
}

void FreeLarge(void *memory) noexcept
{
    ::operator delete(memory);
}
