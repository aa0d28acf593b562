#pragma once

#include <vector>

#include "Gravix/additions/CAMutex.h"
#include "platform/audio/AUBase.h"

// Lets any number of notifiers share the one render notification of a graph or a unit: it installs a callback of its
// own when the first notifier comes and takes it away when the last one goes.
class AUVersionAdapter {
public:
    AUVersionAdapter() = default;
    AUVersionAdapter(const AUVersionAdapter&) = delete;
    AUVersionAdapter& operator=(const AUVersionAdapter&) = delete;
    // Removes nothing: the owner removes its notifiers first.
    virtual ~AUVersionAdapter() = default;

    // A notifier listed already is not listed twice. Throws -50 for a null procedure.
    void AddRenderNotifier(platform::AURenderCallback proc, void* refCon);
    void RemoveRenderNotifier(platform::AURenderCallback proc, void* refCon);

protected:
    virtual void AddRenderNotify(platform::AURenderCallback proc, void* refCon) = 0;
    virtual void RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) = 0;

    // Calls every notifier in the order they came. One that throws keeps the rest from this pass, and what it threw
    // is the answer.
    [[nodiscard]] static platform::Status V2RenderCallback(void* refCon,
                                                           platform::AudioUnitRenderActionFlags* ioActionFlags,
                                                           platform::AudioSlice& data);

private:
    std::vector<platform::AURenderCallbackStruct> mNotifiers;
    bool mInstalled = false;
    // The render thread walks the list while others change it; it is held only for as long as that takes.
    CAMutex mNotifiersMutex{"AUVersionAdapter::mNotifiers"};
};
