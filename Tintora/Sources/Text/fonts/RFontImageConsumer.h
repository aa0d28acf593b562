#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/base/Value.h"

namespace platform {
class MessageChannel;
}

namespace Tintora {

// One pass of GlyphCacheTool over the fonts, served by a thread of its own. A helper that crashes on a font is started
// again behind that font; one that vanishes or falls silent ends the pass with what has come so far.
class RFontImageConsumer {
public:
    struct Delivery {
        platform::Value::Array images;
        std::vector<int> badFonts;  // Places in platform::ListFontFamilies().
        bool allFromCache = true;
    };

    RFontImageConsumer(std::filesystem::path tool, platform::Value cacheRecords);

    bool IsFinished() const { return mFinished; }
    // Waits for the end of the pass. Call it once.
    Delivery TakeDelivery();

private:
    enum class Next { kListen, kRestart, kFinish };

    Next RunHelper(const std::stop_token& stop);
    Next Handle(const platform::Value& message, platform::MessageChannel& channel);

    std::filesystem::path mTool;
    platform::Value mCacheRecords;
    int mStartFontIndex = 0;
    Delivery mDelivery;
    std::atomic<bool> mFinished = false;
    std::jthread mThread;
};

}  // namespace Tintora
