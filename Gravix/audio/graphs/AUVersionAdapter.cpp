/*
 * Keeps a list of notifiers behind a single installed callback, V2RenderCallback, which walks the
 * list under its mutex on each notification. Adding and removing change the list under the same
 * mutex, then install or remove the callback after letting it go.
 */
#include "Gravix/audio/graphs/AUVersionAdapter.h"

#include <algorithm>

#include "Gravix/additions/CAException.h"

void AUVersionAdapter::AddRenderNotifier(platform::AURenderCallback proc, void* refCon) {
    if (!proc) throw CAException(platform::kParameterError);
    const platform::AURenderCallbackStruct notifier{proc, refCon};
    {
        const CAMutex::Locker locker(mNotifiersMutex);
        // Procedure and refCon together make a notifier, so one procedure may be listed for
        // several objects.
        if (std::ranges::find(mNotifiers, notifier) != mNotifiers.end()) return;
        mNotifiers.push_back(notifier);
    }
    if (mInstalled) return;
    // Called without the list's mutex, which a render pass may be waiting for or holding in
    // V2RenderCallback.
    AddRenderNotify(V2RenderCallback, this);
    mInstalled = true;
}

void AUVersionAdapter::RemoveRenderNotifier(platform::AURenderCallback proc, void* refCon) {
    bool empty = false;
    {
        const CAMutex::Locker locker(mNotifiersMutex);
        if (const auto found = std::ranges::find(mNotifiers, platform::AURenderCallbackStruct{proc, refCon});
            found != mNotifiers.end())
            mNotifiers.erase(found);
        empty = mNotifiers.empty();
    }
    if (!mInstalled || !empty) return;
    RemoveRenderNotify(V2RenderCallback, this);
    mInstalled = false;
}

platform::Status AUVersionAdapter::V2RenderCallback(void* refCon, platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                    platform::AudioSlice& data) {
    if (!refCon) return kMissingObjectError;
    auto& adapter = *static_cast<AUVersionAdapter*>(refCon);
    // Held through all the calls, so a notifier must not add or remove notifiers of this adapter.
    const CAMutex::Locker locker(adapter.mNotifiersMutex);
    return CatchStatus([&] {
        for (const platform::AURenderCallbackStruct& notifier : adapter.mNotifiers)
            notifier.inputProc(notifier.inputProcRefCon, ioActionFlags, data);
    });
}
