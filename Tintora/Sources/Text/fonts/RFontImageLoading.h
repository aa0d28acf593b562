#pragma once

// The previews of the installed fonts come from GlyphCacheTool, since a damaged font can crash whoever draws it. A
// helper that crashes on a font says which before it goes, and the next one starts behind that font.

#include <atomic>
#include <filesystem>
#include <memory>
#include <stop_token>

#include "Gravix/additions/CAPThread.h"
#include "platform/base/Value.h"

namespace platform {
class MessageChannel;
}

namespace Tintora {

// What the helper reports besides its images. Both calls come on the consumer's thread.
class RLoadTaskDelegate {
public:
    virtual ~RLoadTaskDelegate() = default;

    // The font at this place of platform::ListFontFamilies() cannot be drawn.
    virtual void MarkBadFont(int index) = 0;
    // Every image has come, and `allFromCache` says whether each came unchanged from the cache.
    virtual void ProvidingDone(bool allFromCache) = 0;
};

// Runs the helpers of one pass on a thread of its own and puts their images into the container in the order they come.
// A helper that vanishes or falls silent ends the pass with what has come so far.
class RFontImageConsumer {
public:
    // The container and the cache records stay the delegate's and must outlive the consumer.
    RFontImageConsumer(std::filesystem::path tool, RLoadTaskDelegate& delegate, platform::Value::Array& container,
                       const platform::Value& cacheContainer);
    ~RFontImageConsumer();

    // Starts the pass when none has run.
    void run();
    // Until the pass is over, successful or not.
    void waitForSuccess();
    // Whether the helper reported that every image has come.
    bool fillSuccessed() const { return mFillSuccessed; }
    bool isInProgress() const { return mIsInProgress; }
    // Whether a pass has run to its end, so that waitForSuccess() returns at once.
    bool IsOver() const { return mThread.IsRunning() && !mIsInProgress; }

private:
    enum class Next { kListen, kRestart, kFinish };

    static void* runInNewThread(void* consumer);
    Next RunHelper(const std::stop_token& stop);
    Next Handle(const platform::Value& message, platform::MessageChannel& channel);

    std::filesystem::path mGlyphCacheToolLaunchPath;
    RLoadTaskDelegate& mFontDelegate;
    platform::Value::Array& mContainer;
    const platform::Value& mCacheContainer;
    int mStartFontIndex = 0;
    std::atomic<bool> mFillSuccessed = false;
    std::atomic<bool> mIsInProgress = false;
    std::stop_source mStop;  // Hangs up on the helper when the consumer goes.
    // The lowest priority: the previews may come late, the painting may not.
    CAPThread mThread{&RFontImageConsumer::runInNewThread, this, 1, false};
};

// The side of the font menu loader that deals with the helper: it starts a pass at most once, and waits for it.
class RByTaskGlyphCacheTool : public RLoadTaskDelegate {
public:
    explicit RByTaskGlyphCacheTool(std::filesystem::path tool) : mTool(std::move(tool)) {}
    ~RByTaskGlyphCacheTool() override;

    void StartProviding();
    // Leaves the images in GetImageList().
    void WaitForImages();
    bool IsProvidingOver() const { return mConsumer && mConsumer->IsOver(); }

protected:
    // Filled on the consumer's thread while a pass runs; read it only when the pass is over.
    virtual platform::Value::Array& GetImageList() = 0;
    // The records of the font cache, by family name.
    virtual const platform::Value& GetCacheDictionary() = 0;

    RFontImageConsumer& GetConsumer();
    // Ends a pass that still runs. The derived class calls it before its containers go.
    void ReleaseConsumer() { mConsumer.reset(); }

private:
    std::filesystem::path mTool;
    std::unique_ptr<RFontImageConsumer> mConsumer;
};

}  // namespace Tintora
