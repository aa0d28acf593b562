/*
 * Runs the helper on a background thread and passes on what it sends: images go straight into the
 * owner's container, bad fonts and the final report to the delegate. No lock guards these, so the
 * owner touches them only once IsOver() is true or waitForSuccess() has returned.
 * RByTaskGlyphCacheTool makes the consumer on first use and decides whether a pass must be
 * started.
 */
#include "Tintora/Sources/Text/fonts/RFontImageLoading.h"

#include <unistd.h>

#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "platform/system/HelperProcess.h"

namespace Tintora {
namespace {

constexpr std::chrono::seconds kPatience{30};

}  // namespace

RFontImageConsumer::RFontImageConsumer(std::filesystem::path tool, RLoadTaskDelegate& delegate,
                                       platform::Value::Array& container, const platform::Value& cacheContainer)
    : mGlyphCacheToolLaunchPath(std::move(tool)),
      mFontDelegate(delegate),
      mContainer(container),
      mCacheContainer(cacheContainer) {}

RFontImageConsumer::~RFontImageConsumer() {
    // The stop comes before the join, which would otherwise last as long as the helper keeps
    // sending.
    mStop.request_stop();
    mThread.Join();
}

void RFontImageConsumer::run() {
    if (mThread.IsRunning()) return;
    // Set before the thread starts. Otherwise IsOver() could see a started thread that is not in
    // progress and take the pass for finished, or a quick pass could clear the flag before it was
    // set.
    mIsInProgress = true;
    mThread.Start();
}

void* RFontImageConsumer::runInNewThread(void* consumer) {
    auto& self = *static_cast<RFontImageConsumer*>(consumer);
    while (self.RunHelper(self.mStop.get_token()) == Next::kRestart) continue;
    // This comes last, since the owner reads the container as soon as IsOver() turns true.
    self.mIsInProgress = false;
    return nullptr;
}

void RFontImageConsumer::waitForSuccess() {
    mThread.Join();
}

RFontImageConsumer::Next RFontImageConsumer::RunHelper(const std::stop_token& stop) {
    const auto helper =
        platform::HelperProcess::Start(mGlyphCacheToolLaunchPath, {"Crayonia " + std::to_string(getpid())});
    if (!helper) return Next::kFinish;
    const std::stop_callback hangUp(stop, [&] { helper->Channel().Shutdown(); });
    // An empty result, from silence or a lost helper, leaves the loop and ends the pass; images
    // already stored stay.
    while (const std::optional<platform::Value> message = helper->Channel().Receive(kPatience))
        if (const Next next = Handle(*message, helper->Channel()); next != Next::kListen) return next;
    return Next::kFinish;
}

RFontImageConsumer::Next RFontImageConsumer::Handle(const platform::Value& message, platform::MessageChannel& channel) {
    using namespace FontImageMessage;
    const std::string name = message[kNameKey].AsString();
    const platform::Value& argument = message[kArgumentKey];
    if (name == kStartFontIndex) {
        channel.Send(Make(kStartFontIndex, mStartFontIndex));
    } else if (name == kCacheContainer) {
        channel.Send(Make(kCacheContainer, mCacheContainer[argument.AsString()]));
    } else if (name == kProvidingWillStart) {
        mFillSuccessed = false;
    } else if (name == kAddFontImage && argument.IsDictionary()) {
        mContainer.push_back(argument);
    } else if (name == kCorruptedFont) {
        mFontDelegate.MarkBadFont(argument.AsInt(-1));
    } else if (name == kCrashedOnFont) {
        const int index = argument.AsInt(-1);
        // Only a font at or behind the start may cause a restart, so each new helper begins
        // further on: after a crash on 12 the next starts at 13. Without a number the index is -1
        // and the pass ends. The upper test keeps index + 1 from overflowing.
        if (index < mStartFontIndex || index == std::numeric_limits<int>::max()) return Next::kFinish;
        mStartFontIndex = index + 1;
        mFontDelegate.MarkBadFont(index);
        return Next::kRestart;
    } else if (name == kProvidingSucceeded) {
        // This keeps StartProviding from running the helper again.
        mFillSuccessed = true;
        mFontDelegate.ProvidingDone(argument.AsBool());
        return Next::kFinish;
    }
    return Next::kListen;
}

RByTaskGlyphCacheTool::~RByTaskGlyphCacheTool() = default;

RFontImageConsumer& RByTaskGlyphCacheTool::GetConsumer() {
    // The consumer cannot be made in the constructor, because GetImageList and GetCacheDictionary
    // are pure virtual and need the derived object.
    if (!mConsumer)
        mConsumer = std::make_unique<RFontImageConsumer>(mTool, *this, GetImageList(), GetCacheDictionary());
    return *mConsumer;
}

// After a pass that succeeded, nothing starts the helper again.
void RByTaskGlyphCacheTool::StartProviding() {
    RFontImageConsumer& consumer = GetConsumer();
    if (!consumer.isInProgress() && !consumer.fillSuccessed()) consumer.run();
}

void RByTaskGlyphCacheTool::WaitForImages() {
    // Covers the case that nobody has started a pass; when one is in progress this does nothing
    // and the join waits for it.
    StartProviding();
    GetConsumer().waitForSuccess();
}

}  // namespace Tintora
