/*
 * Keeps a list of the living bindings and fills their values into alert texts. The constructor
 * appends to the list and the destructor removes from it, so it runs from oldest to youngest.
 * Expand moves through a text from one pair of dollar signs to the next and asks Lookup for each
 * name between them.
 */
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "platform/base/Immortal.h"

namespace Tintora {
namespace {

std::vector<const AlertArgument*>& Bindings() {
    return platform::Immortal<std::vector<const AlertArgument*>>();
}

bool IsName(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Takes away a pair of quotes that has nothing between its halves, and the space before it.
void DropEmptyQuotes(std::string& before, std::string_view& after) {
    using Pair = std::pair<std::string_view, std::string_view>;
    // With nothing bound to the name, `Delete “$file$” now` arrives as `Delete “` and `” now`. The
    // quotes go here and one of the two spaces below, which leaves `Delete now`.
    for (const auto& [open, close] : {Pair{"“", "”"}, Pair{"\"", "\""}}) {
        if (!before.ends_with(open) || !after.starts_with(close)) continue;
        before.resize(before.size() - open.size());
        after.remove_prefix(close.size());
        break;
    }
    if (before.ends_with(' '))
        before.pop_back();
    else if (before.empty() && after.starts_with(' '))
        after.remove_prefix(1);
}

}  // namespace

AlertArgument::AlertArgument(std::string_view name, tString value) : mName(name), mValue(std::move(value)) {
    Bindings().push_back(this);
}

AlertArgument::~AlertArgument() {
    std::erase(Bindings(), this);
}

std::optional<tString> AlertArgument::Lookup(std::string_view name) {
    // The search runs from the back, so a younger binding hides an older one of the same name
    // until it is destroyed.
    const auto found = std::find_if(Bindings().rbegin(), Bindings().rend(),
                                    [&](const AlertArgument* binding) { return binding->mName == name; });
    if (found == Bindings().rend()) return std::nullopt;
    return (*found)->mValue;
}

std::string AlertArgument::Expand(std::string_view text) {
    std::string result;
    while (true) {
        const std::size_t open = text.find('$');
        const std::size_t close = open == text.npos ? open : text.find('$', open + 1);
        // Without a second dollar sign no name can follow, so the rest is copied as it stands.
        if (close == text.npos) return result.append(text);

        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (!IsName(name)) {
            // The second dollar sign stays in the text, since it may open a real name: in `$5 or
            // $name$` the first pass copies `$5 or ` and the next one starts at `$name$`.
            result += text.substr(0, close);
            text.remove_prefix(close);
            continue;
        }
        result += text.substr(0, open);
        text.remove_prefix(close + 1);
        if (const std::optional<tString> value = Lookup(name); value && !value->isEmpty())
            result += value->bytes();
        else
            DropEmptyQuotes(result, text);
    }
}

}  // namespace Tintora
