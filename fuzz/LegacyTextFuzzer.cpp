#include "conversion/LegacyConv.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Converts the input as one fixed-width field (a width of 0 would ask for a
// terminated string), and again as a 0-terminated string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TLegacyConv converter;
    const std::vector<char> field(data, data + size);
    if (!field.empty())
        converter.ConvertLegacyText(field.data(), static_cast<int>(field.size()));

    std::vector<char> terminated(field);
    terminated.push_back('\0');
    converter.ConvertLegacyText(terminated.data(), 0);
    return 0;
}
