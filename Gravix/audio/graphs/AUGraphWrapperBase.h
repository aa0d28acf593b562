#pragma once

#include <optional>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/additions/CAException.h"
#include "platform/audio/AudioComponents.h"

// A chain of audio units and its life: closed, open (the units exist), initialized (they are connected), running.
// Derived classes describe the chain and hook into the transitions. Failures are thrown as CAException.
class AUGraphWrapperBase {
public:
    AUGraphWrapperBase() = default;
    AUGraphWrapperBase(const AUGraphWrapperBase&) = delete;
    AUGraphWrapperBase& operator=(const AUGraphWrapperBase&) = delete;
    // Owners close the graph first.
    virtual ~AUGraphWrapperBase() = default;

    // Each does nothing when the graph is in that state already, and first takes the steps that lead there.
    void OpenGraph();
    void InitializeGraph();
    virtual void Start();
    virtual void Stop();
    void CloseGraph();

    bool IsOpen() const { return !mUnits.empty(); }
    bool IsGraphInitialized() const { return mInitialized; }
    bool IsPlaying() const { return mPlaying; }
    void ResetUnits();

    // The format of what goes into the graph, and of what comes out.
    const platform::AudioFormat& GetInputFormat() const { return mInputFormat; }
    const platform::AudioFormat& GetOutputFormat() const { return mOutputFormat; }

    // Keeps starts, stops and changes of the chain apart from each other and from rendering.
    virtual std::recursive_mutex& ActionGuard();

protected:
    // An index into the node descriptions.
    using AUNode = std::size_t;

    virtual std::vector<platform::ComponentDescription> GetNodeDescriptions() const = 0;
    virtual AUNode GetOutputNode() const = 0;
    virtual std::optional<AUNode> GetInputSource(AUNode node) const = 0;
    virtual void GetStreamFormats(platform::AudioFormat& /*input*/, platform::AudioFormat& /*output*/) {}

    virtual void WillOpenGraph() {}
    virtual void DidOpenGraph() {}
    virtual void WillCloseGraph() {}
    virtual void DidInitializeGraph() {}
    // These two drive the output unit.
    virtual void GraphStart();
    virtual void GraphStop();

    void BuildConnections();
    void RefreshFormats() { GetStreamFormats(mInputFormat, mOutputFormat); }

    template <typename Unit>
    Unit& GetNodeUnit(AUNode node) const {
        auto* unit = node < mUnits.size() ? dynamic_cast<Unit*>(mUnits[node].get()) : nullptr;
        if (!unit) throw CAException(kMissingObjectError);
        return *unit;
    }

private:
    std::vector<std::unique_ptr<platform::AudioUnit>> mUnits;
    platform::AudioFormat mInputFormat;
    platform::AudioFormat mOutputFormat;
    bool mInitialized = false;
    std::atomic<bool> mPlaying = false;
};
