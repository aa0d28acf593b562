#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace platform {

enum class PropertyListFormat { kXml, kBinary };

// Reads either format. Nothing when the data is damaged.
std::optional<Value> ParsePropertyList(ByteSpan data);

// The format has no null: null items of arrays and dictionaries are left out, and null itself gives no bytes.
Bytes SerializePropertyList(const Value& value, PropertyListFormat format = PropertyListFormat::kXml);

// The XML form of a dictionary, an item at a time: the head, then the text of each item in the order of the keys, then
// the tail, or the empty form when there are no items, gives the bytes that SerializePropertyList gives for the whole,
// so that a dictionary of which one item changes is written without making the others' texts again.
struct XmlDictionaryText {
    std::string head;
    std::string tail;
    std::string empty;
};
const XmlDictionaryText& GetXmlDictionaryText();
// Empty for the null value, which the format leaves out.
std::string SerializeDictionaryItem(std::string_view key, const Value& value);
// The value of the one item that `item` holds; nothing when it holds no item, or more than one.
std::optional<Value> ParseDictionaryItem(std::string_view item);

}  // namespace platform
