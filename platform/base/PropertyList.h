#pragma once

#include <optional>

#include "platform/base/Value.h"

namespace platform {

enum class PropertyListFormat { kXml, kBinary };

// Reads either format. Nothing when the data is damaged.
std::optional<Value> ParsePropertyList(ByteSpan data);

// The format has no null: null items of arrays and dictionaries are left out, and null itself gives no bytes.
Bytes SerializePropertyList(const Value& value, PropertyListFormat format = PropertyListFormat::kXml);

}  // namespace platform
