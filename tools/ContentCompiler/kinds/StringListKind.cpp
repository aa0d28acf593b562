/*
 * Packs a list of texts into one resource: a byte with their count, then each text as UTF-8 with a
 * zero after it. "Hi" and "No" become 2, H, i, 0, N, o, 0.
 */
#include "tools/ContentCompiler/driver/Kind.h"

namespace content {
namespace {

// The largest count that fits the leading byte.
constexpr std::size_t kMostStrings = 255;

void CompileStringList(const Node& entry, const Sources&, Output& output) {
    const std::vector<Node> strings = entry["strings"].Items();
    if (strings.size() > kMostStrings) entry["strings"].Fail("has more than 255 texts");
    Bytes data{static_cast<std::uint8_t>(strings.size())};
    for (const Node& string : strings) {
        const QByteArray text = string.Text().toUtf8();
        data.insert(data.end(), text.begin(), text.end());
        data.push_back(0);
    }
    output.Add("STRL"_cc, entry["id"].Int(), std::move(data));
}

const Kind kStringList("stringList", CompileStringList);

}  // namespace
}  // namespace content
