#pragma once

#include <vector>

#include "platform/graphics/FontList.h"
#include "platform/system/HelperProcess.h"

namespace GlyphCacheTool {

// Hands the program one preview for each font family: from the program's cache where that is still good, else newly
// drawn.
class FontImageProvider {
public:
    explicit FontImageProvider(platform::MessageChannel& consumer);

    // Ends early when the program is gone. A font that crashes ends the process.
    void ProvideImages();

private:
    platform::Value Ask(const char* question, platform::Value argument = {});
    void Tell(const char* news, platform::Value argument = {});
    // The installed families, in the order in which the program numbers them.
    void CollectFonts();
    void ProvideImage(int index, const std::string& name);
    // Tells the program which font it was, and ends the process at once.
    [[noreturn]] void OnRenderFault(int index);

    platform::MessageChannel& mConsumer;
    std::vector<platform::FontFamily> mFonts;
    bool mConnected = true;
    bool mAllFromCache = true;
};

}  // namespace GlyphCacheTool
