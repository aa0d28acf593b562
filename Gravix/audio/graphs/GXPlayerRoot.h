#pragma once

#include <bitset>

#include "Gravix/audio/graphs/AUGraphWrapperBase.h"
#include "Gravix/audio/graphs/AUPlayerRootStoper.h"
#include "platform/audio/StereoMixer.h"

// A mixer and the speaker. Players are graphs of their own that each hold one of its buses. It starts with its first
// player and stops about two seconds after the last.
class GXPlayerRoot final : public AUGraphWrapperBase {
public:
    GXPlayerRoot();
    ~GXPlayerRoot() override;

    platform::StereoMixer& GetMixer() const { return *mMixer; }

    // The smallest free bus; throws when there is none.
    int AllocateInput();
    void ReleaseInput(int bus) { mHeldBuses.reset(bus); }
    bool HasFreeInput() const { return !mHeldBuses.all(); }
    bool HasChildren() const { return mHeldBuses.any(); }
    bool HasPlayingChildren() const { return mPlayingChildren > 0; }

    // Under the action guard. Children start on the main thread, and may stop from inside their own pull.
    void StartChild(int bus, platform::AUBase& output);
    void StopChild(int bus);

private:
    void GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const override;
    AUNode GetOutputNode() const override;
    bool GetInputSource(AUNode& outSource, std::uint32_t& outSourceOutput, AUNode dest, std::uint32_t destInput,
                        std::uint32_t connectionIndex) const override;

    platform::StereoMixer* mMixer = nullptr;
    std::bitset<platform::StereoMixer::kBusCount> mHeldBuses;
    std::atomic<int> mPlayingChildren = 0;
    class Stoper;
    Stoper* mStoper = nullptr;  // While the root runs; the deletion service owns it.
};
