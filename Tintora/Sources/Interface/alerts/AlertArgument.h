#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Gravix/Sources/OS/tString.h"

namespace Tintora {

// Binds a name to a value for as long as the object lives. Alert texts refer to it as $name$. Of several bindings of
// one name the youngest counts.
class AlertArgument {
public:
    explicit AlertArgument(std::string_view name, tString value = {});
    ~AlertArgument();
    AlertArgument(const AlertArgument&) = delete;
    AlertArgument& operator=(const AlertArgument&) = delete;

    void SetValue(const tString& value) { mValue = value; }

    static std::optional<tString> Lookup(std::string_view name);

    // The text with every $name$ replaced. Values are never expanded themselves, and a name that nothing binds leaves
    // no trace, not even the quotes around it.
    static std::string Expand(std::string_view text);

private:
    std::string mName;
    tString mValue;
};

}  // namespace Tintora
