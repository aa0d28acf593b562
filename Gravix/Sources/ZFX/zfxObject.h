#pragma once

#include <string_view>

// The root of the framework's classes, which can be asked for their kind by name.
class zfxObject {
public:
    static constexpr std::string_view kClassName = "zfxObject";

    virtual ~zfxObject() = default;
    virtual bool isKindOf(std::string_view name) const { return name == kClassName; }
};
