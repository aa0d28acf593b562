/*
 * Converts between property lists and Value trees by way of libplist. Reading refuses binary lists
 * that would stop the library, lets it build a node tree, copies that recursively through ToValue
 * and frees it; writing builds a tree with NewNode and has the library print it. The functions for
 * single dictionary items cut the library's XML at a frame that is worked out once from a sample,
 * and put the same frame back before parsing. Small owners free what the library allocates on
 * every way out.
 */
#include "platform/base/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/BigEndian.h"

namespace platform {
namespace {

constexpr int kMaxDepth = 256;
constexpr double kMicrosecondsPerSecond = 1e6;

using Node = std::unique_ptr<void, decltype([](void* node) { plist_free(node); })>;
template <typename Type>
using Malloced = std::unique_ptr<Type, decltype([](void* block) { std::free(block); })>;

std::optional<Value> ToValue(plist_t node, int depth);

// An item that cannot be converted fails the array, and the failure passes up until the whole list
// is refused, so no list comes back with gaps.
std::optional<Value> ToArray(plist_t node, int depth) {
    plist_array_iter iterator = nullptr;
    plist_array_new_iter(node, &iterator);
    const Malloced<void> owner(iterator);
    Value::Array array;
    for (;;) {
        plist_t child = nullptr;
        plist_array_next_item(node, iterator, &child);
        // The library marks the end of the array by handing out no child.
        if (!child) return array;
        std::optional<Value> item = ToValue(child, depth + 1);
        if (!item) return std::nullopt;
        array.push_back(std::move(*item));
    }
}

std::optional<Value> ToDictionary(plist_t node, int depth) {
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    const Malloced<void> owner(iterator);
    Value::Dictionary dictionary;
    for (;;) {
        char* key = nullptr;
        plist_t child = nullptr;
        plist_dict_next_item(node, iterator, &key, &child);
        // The library hands over a copy of the key each time. It gets its owner before the test
        // below, so that leaving there frees it too.
        const Malloced<char> keyOwner(key);
        if (!key || !child) return dictionary;
        std::optional<Value> item = ToValue(child, depth + 1);
        if (!item) return std::nullopt;
        // If a key comes twice, the later value replaces the earlier.
        dictionary.insert_or_assign(key, std::move(*item));
    }
}

// Turns a getter that writes through a pointer into one that returns. The value starts at zero in
// case the getter writes nothing.
template <typename Type>
Type Get(void (*getter)(plist_t, Type*), plist_t node) {
    Type value{};
    getter(node, &value);
    return value;
}

// The view points into the node's own memory, so it must not be used after the tree is freed.
std::string_view GetRun(const char* (*getter)(plist_t, std::uint64_t*), plist_t node) {
    std::uint64_t length = 0;
    const char* start = getter(node, &length);
    return start ? std::string_view(start, length) : std::string_view();
}

std::optional<Value> ToValue(plist_t node, int depth) {
    // Bounds the recursion through ToArray and ToDictionary. The root has depth 0, so a node at
    // depth 256 is still taken and one at 257 refuses the list.
    if (depth > kMaxDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            return Get(plist_get_bool_val, node) != 0;
        case PLIST_UINT:
            return Get(plist_get_uint_val, node);
        case PLIST_REAL:
            return Get(plist_get_real_val, node);
        case PLIST_STRING:
            return GetRun(plist_get_string_ptr, node);
        case PLIST_DATA: {
            const ByteSpan data = AsBytes(GetRun(plist_get_data_ptr, node));
            return Bytes(data.begin(), data.end());
        }
        case PLIST_DATE: {
            std::int32_t seconds = 0;
            std::int32_t microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            return Value::Date{seconds + microseconds / kMicrosecondsPerSecond};
        }
        case PLIST_ARRAY:
            return ToArray(node, depth);
        case PLIST_DICT:
            return ToDictionary(node, depth);
        // A kind with no counterpart here, a UID for instance, refuses the list.
        default:
            return std::nullopt;
    }
}

plist_t NewDateNode(Value::Date date) {
    // Rounding down rather than toward zero keeps the fraction positive before 2001: -1.25 becomes
    // second -2 and 0.75, which is 750000 microseconds.
    const int seconds = Value(std::floor(date.secondsSince2001)).AsInt();
    const double fraction = std::clamp(date.secondsSince2001 - seconds, 0.0, 1.0);
    return plist_new_date(seconds, Value(fraction * kMicrosecondsPerSecond).AsInt());
}

// Builds the tree from the leaves up. The caller owns the node it gets; a child that is put into
// an array or dictionary belongs to that container from then on. Null gives nullptr, which the
// containers pass over.
plist_t NewNode(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::kNull:
            break;
        case Value::Kind::kBool:
            return plist_new_bool(value.AsBool());
        case Value::Kind::kInteger:
            return plist_new_uint(static_cast<std::uint64_t>(value.AsInt64()));
        case Value::Kind::kReal:
            return plist_new_real(value.AsReal());
        case Value::Kind::kString:
            return plist_new_string(value.AsString().c_str());
        case Value::Kind::kData:
            // The data pointer of an empty vector may be null, so the library gets a valid pointer
            // with length 0 instead.
            return plist_new_data(value.AsData().empty() ? "" : AsText(value.AsData()).data(), value.AsData().size());
        case Value::Kind::kDate:
            return NewDateNode(value.AsDate());
        case Value::Kind::kArray: {
            plist_t array = plist_new_array();
            for (const Value& item : value.AsArray())
                if (plist_t child = NewNode(item)) plist_array_append_item(array, child);
            return array;
        }
        case Value::Kind::kDictionary: {
            plist_t dictionary = plist_new_dict();
            for (const auto& [key, item] : value.AsDictionary())
                if (plist_t child = NewNode(item)) plist_dict_set_item(dictionary, key.c_str(), child);
            return dictionary;
        }
    }
    return nullptr;
}

// The library stops the program when it hands out a key that is not a text, or a key or a text that holds a NUL,
// which only a binary list can carry, so such a list is refused before it is parsed, looked through object by object.
bool BinaryListWouldStopTheLibrary(ByteSpan data) {
    constexpr std::size_t kTrailer = 32;
    // False only leaves the list to the library's parser; it does not say that the list is sound.
    if (data.size() < 8 + kTrailer) return false;
    // Skips the first six bytes of the trailer, so 100 bytes of data are read from 74 on. Then
    // come the two widths, the object count, the top object, which is not needed here, and the
    // place of the offset table.
    BigEndianReader trailer(data, data.size() - kTrailer + 6);
    const std::size_t offsetSize = trailer.U8();
    const std::size_t referenceSize = trailer.U8();
    const std::uint64_t objects = trailer.U64();
    trailer.U64();
    const std::uint64_t table = trailer.U64();
    // Dividing avoids a product that could overflow, and bounds the offsets collected below by the
    // size of the data: with 100 bytes, a table at 60 and offsets of 2 bytes, at most 20 objects
    // pass.
    if (!trailer.Ok() || offsetSize == 0 || offsetSize > 8 || referenceSize == 0 || referenceSize > 8 ||
        table >= data.size() || objects > (data.size() - table) / offsetSize)
        return false;
    // Reads byte by byte because a width may be any from 1 to 8, such as 5, for which the reader
    // has no call.
    const auto unsignedOf = [](BigEndianReader& reader, std::size_t size) {
        std::uint64_t value = 0;
        for (std::size_t byte = 0; byte < size; ++byte) value = value << 8 | reader.U8();
        return value;
    };
    // An object that cannot be read is skipped: only the objects that the list refers to are parsed.
    std::vector<std::uint64_t> offsets;
    BigEndianReader entries(data, table);
    for (std::uint64_t i = 0; i < objects; ++i) offsets.push_back(unsignedOf(entries, offsetSize));
    // The upper four bits of an object's first byte tell its kind. A reference that leads nowhere
    // gives -1, which is no text kind, so a key with such a reference refuses the list.
    const auto kindAt = [&](std::uint64_t reference) {
        return reference < objects && offsets[reference] < data.size() ? data[offsets[reference]] >> 4 : -1;
    };
    // Walks the offset table instead of following references, so lists that nest deeply or refer
    // to themselves need no special care here.
    for (const std::uint64_t offset : offsets) {
        if (offset >= data.size()) continue;
        BigEndianReader object(data, offset);
        const std::uint8_t marker = object.U8();
        const int kind = marker >> 4;
        if (kind != 0x5 && kind != 0x6 && kind != 0xD) continue;
        std::uint64_t count = marker & 0xF;
        // Counts up to 14 fit in the marker; 15 says that an integer with the count follows. Its
        // own low bits give its width as a power of two: 0x11 means 1 << 1, or 2 bytes.
        if (count == 0xF) {
            const std::uint8_t sizeMarker = object.U8();
            if (sizeMarker >> 4 != 0x1 || (sizeMarker & 0xF) > 3) continue;
            count = unsignedOf(object, std::size_t{1} << (sizeMarker & 0xF));
        }
        if (kind == 0xD) {
            if (!object.Ok() || count > object.Remaining() / referenceSize) continue;
            // The references to all the keys are stored ahead of those to the values, so the first
            // count references are the keys.
            for (std::uint64_t key = 0; key < count; ++key) {
                const int keyKind = kindAt(unsignedOf(object, referenceSize));
                if (keyKind != 0x5 && keyKind != 0x6) return true;
            }
            continue;
        }
        const std::size_t unit = kind == 0x5 ? 1 : 2;
        if (!object.Ok() || count > object.Remaining() / unit) continue;
        const ByteSpan text = object.Take(count * unit);
        // Steps by whole units, since a zero byte alone is no NUL in two-byte text: the letter A
        // is stored as 00 41.
        for (std::size_t at = 0; at < text.size(); at += unit)
            if (text[at] == 0 && (unit == 1 || text[at + 1] == 0)) return true;
    }
    return false;
}

}  // namespace

std::optional<Value> ParsePropertyList(ByteSpan data) {
    // The length goes to the library in 32 bits, so longer data would be cut.
    if (data.empty() || data.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    if (AsText(data).starts_with("bplist") && BinaryListWouldStopTheLibrary(data)) return std::nullopt;
    // The library's parser looks one byte past the text that it is given.
    const std::string terminated(AsText(data));
    plist_t root = nullptr;
    plist_from_memory(terminated.c_str(), static_cast<std::uint32_t>(data.size()), &root);
    const Node owner(root);
    return root ? ToValue(root, 0) : std::nullopt;
}

Bytes SerializePropertyList(const Value& value, PropertyListFormat format) {
    const Node root(NewNode(value));
    if (!root) return {};
    char* data = nullptr;
    std::uint32_t length = 0;
    (format == PropertyListFormat::kXml ? plist_to_xml : plist_to_bin)(root.get(), &data, &length);
    const Malloced<char> owner(data);
    return Bytes(data, data + length);
}

const XmlDictionaryText& GetXmlDictionaryText() {
    // Never destroyed, like the values that it is used for.
    static const XmlDictionaryText* const text = [] {
        // Must match the library's layout byte for byte, tabs and line ends included, because the
        // head and the tail are whatever stands before and after it.
        constexpr std::string_view kItem = "\t<key>k</key>\n\t<true/>\n";
        const Bytes one = SerializePropertyList(Value::Dictionary{{"k", true}});
        const std::string_view whole = AsText(one);
        const std::size_t at = whole.find(kItem);
        return new XmlDictionaryText{.head = std::string(whole.substr(0, at)),
                                     .tail = std::string(whole.substr(at + kItem.size())),
                                     .empty = std::string(AsText(SerializePropertyList(Value::Dictionary{})))};
    }();
    return *text;
}

std::string SerializeDictionaryItem(std::string_view key, const Value& value) {
    if (value.IsNull()) return {};
    const Bytes one = SerializePropertyList(Value::Dictionary{{std::string(key), value}});
    const XmlDictionaryText& frame = GetXmlDictionaryText();
    std::string_view item = AsText(one);
    // A text without the expected frame gives an empty result, the same as null does, so empty
    // does not prove that the value was null.
    if (!item.starts_with(frame.head) || !item.ends_with(frame.tail)) return {};
    item.remove_prefix(frame.head.size());
    item.remove_suffix(frame.tail.size());
    return std::string(item);
}

std::optional<Value> ParseDictionaryItem(std::string_view item) {
    const XmlDictionaryText& frame = GetXmlDictionaryText();
    std::string whole;
    whole.reserve(frame.head.size() + item.size() + frame.tail.size());
    whole.append(frame.head).append(item).append(frame.tail);
    std::optional<Value> parsed = ParsePropertyList(AsBytes(whole));
    // An empty item leaves just the head and the tail, which make a dictionary of no items, and so
    // gives nothing.
    if (!parsed || parsed->AsDictionary().size() != 1) return std::nullopt;
    return parsed->AsDictionary().begin()->second;
}

}  // namespace platform
