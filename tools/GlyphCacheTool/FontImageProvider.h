#pragma once

#include "platform/system/HelperProcess.h"

namespace GlyphCacheTool {

// Hands the program one preview for each font family: from the program's cache where that is still good, else newly
// drawn.
class FontImageProvider {
public:
    explicit FontImageProvider(platform::MessageChannel& consumer) : mConsumer(consumer) {}

    // Ends early when the program is gone. A font that crashes ends the process.
    void ProvideImages();

private:
    platform::Value Ask(const char* question, platform::Value argument = {});
    void Tell(const char* news, platform::Value argument = {});
    void ProvideImage(int index, const std::string& name);

    platform::MessageChannel& mConsumer;
    bool mConnected = true;
    bool mAllFromCache = true;
};

}  // namespace GlyphCacheTool
