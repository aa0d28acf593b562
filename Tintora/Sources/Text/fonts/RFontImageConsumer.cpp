/*
 * Carries out a whole pass on a thread that starts with the object. RunHelper launches one helper
 * and gives its messages to Handle, whose answer decides whether to go on listening, start another
 * helper or end the pass. The results gather in mDelivery, which belongs to the thread until
 * TakeDelivery has joined it.
 */
#include "Tintora/Sources/Text/fonts/RFontImageConsumer.h"

#include <unistd.h>

#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "platform/system/HelperProcess.h"

namespace Tintora {
namespace {

constexpr std::chrono::seconds kPatience{30};

}  // namespace

// The thread uses the other members at once, so mThread must stay the last one declared.
RFontImageConsumer::RFontImageConsumer(std::filesystem::path tool, platform::Value cacheRecords)
    : mTool(std::move(tool)), mCacheRecords(std::move(cacheRecords)), mThread([this](std::stop_token stop) {
          while (RunHelper(stop) == Next::kRestart) continue;
          // Set after the last write to mDelivery, so whoever sees it true will not wait long in
          // TakeDelivery.
          mFinished = true;
      }) {}

RFontImageConsumer::Delivery RFontImageConsumer::TakeDelivery() {
    mThread.join();
    return std::move(mDelivery);
}

RFontImageConsumer::Next RFontImageConsumer::RunHelper(const std::stop_token& stop) {
    const auto helper = platform::HelperProcess::Start(mTool, {"Crayonia " + std::to_string(getpid())});
    if (!helper) return Next::kFinish;
    // Destroying the jthread requests a stop; shutting the channel then ends a Receive that would
    // otherwise sit out its patience.
    const std::stop_callback hangUp(stop, [&] { helper->Channel().Shutdown(); });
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
        channel.Send(Make(kCacheContainer, mCacheRecords[argument.AsString()]));
    } else if (name == kAddFontImage && argument.IsDictionary()) {
        mDelivery.images.push_back(argument);
    } else if (name == kCorruptedFont) {
        mDelivery.badFonts.push_back(argument.AsInt(-1));
    } else if (name == kCrashedOnFont) {
        const int index = argument.AsInt(-1);
        // A restart must move forward, or the pass could loop for ever on one font. A crash on
        // font 7 restarts at 8; a missing number reads as -1 and ends the pass, and the largest
        // int would overflow in index + 1.
        if (index < mStartFontIndex || index == std::numeric_limits<int>::max()) return Next::kFinish;
        mDelivery.badFonts.push_back(index);
        mStartFontIndex = index + 1;
        return Next::kRestart;
    } else if (name == kProvidingSucceeded) {
        mDelivery.allFromCache = argument.AsBool();
        return Next::kFinish;
    }
    return Next::kListen;
}

}  // namespace Tintora
