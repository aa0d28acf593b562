#pragma once

#include "Gravix/audio/graphs/AUComplexGraphBase.h"
#include "Gravix/audio/graphs/AUOutputWrapper.h"
#include "Gravix/audio/graphs/AUPlayerRootStoper.h"

// The parent below which players hang: an output unit fed by a mixer, whose buses belong to the players. It starts
// with its first player and stops about two seconds after the last one stopped.
class AUPlayerRoot : public AUComplexGraphBase {
public:
    AUPlayerRoot();
    ~AUPlayerRoot() override;

    // Deferred: the root stops once no child has played for about two seconds, or at once while
    // mStopImmediately is set. A stop asked for on another thread than the one that made the root is handed to that
    // one, where the deletion service lives.
    void Stop() override;

    // Of the output unit, after everything the mixer mixed.
    void SetVolume(float volume);
    float GetVolume() const;

    // While set, Stop stops the graph at once.
    std::atomic<bool> mStopImmediately = false;

protected:
    void DidOpenGraph() override;
    void WillCloseGraph() override;
    AUNode GetMixerNode() const override;
    virtual std::unique_ptr<AUOutputWrapper> CreateOutput();
    // What the output unit takes in.
    void GetStreamFormats(platform::AudioFormat& input, platform::AudioFormat& output) override;
    void GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const override;
    bool GetInputSource(AUNode& outSource, std::uint32_t& outSourceOutput, AUNode dest, std::uint32_t destInput,
                        std::uint32_t connectionIndex) const override;
    AUNode GetOutputNode() const override;
    void GetOutputDescription(platform::ComponentDescription& out) const;
    virtual void GetMixerDescription(platform::ComponentDescription& out) const;

private:
    class Stoper;

    AUOutputWrapper& Output() const;

    // While the graph is open.
    std::unique_ptr<AUOutputWrapper> mOutput;
    // The pending deferred stop, which the deletion service owns.
    std::atomic<Stoper*> mStoper = nullptr;
    std::atomic<bool> mStopHandedOver = false;
    const std::thread::id mOwnerThread = std::this_thread::get_id();
    // Lets a stop handed to the owner's thread find out that the root is gone.
    std::shared_ptr<AUPlayerRoot*> mSelf;
};

// A root whose derived classes choose the mixer.
class AUMixedPlayerRoot : public AUPlayerRoot {
protected:
    void GetMixerDescription(platform::ComponentDescription& out) const override { GetMixerUnitDescription(out); }
    // The stereo mixer.
    virtual void GetMixerUnitDescription(platform::ComponentDescription& out) const;
};
