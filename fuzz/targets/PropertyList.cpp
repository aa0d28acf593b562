/*
 * Parses the input as a property list and, if that succeeds, serializes the result again.
 */
#include "platform/base/PropertyList.h"

#include "fuzz/Fuzz.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<platform::Value> value = platform::ParsePropertyList({data, size}))
        platform::SerializePropertyList(*value);
    return 0;
}
