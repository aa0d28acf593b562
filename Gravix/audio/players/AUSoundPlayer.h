#pragma once

#include "Gravix/audio/graphs/AUOutputWrapper.h"
#include "Gravix/audio/players/AUPlayerBase.h"

// A player with a graph of its own: the chain feeds a fifth node, an output unit, which is the speaker unless a
// derived class names another.
class AUSoundPlayer : public AUPlayerBase {
public:
    // The output unit's own volume.
    void SetVolume(float volume) override;
    float GetVolume() const override;

protected:
    static constexpr AUNode kOutputNode = kInputNode + 1;

    void DidOpenGraph() override;
    void WillCloseGraph() override;
    void GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const override;
    bool GetInputSource(AUNode& outSource, std::uint32_t& outSourceOutput, AUNode dest, std::uint32_t destInput,
                        std::uint32_t connectionIndex) const override;
    virtual void GetOutputDescription(platform::ComponentDescription& out) const;
    AUNode GetOutputNode() const override { return kOutputNode; }
    AUOutputWrapper& Output() const;

private:
    // Made when the graph opens.
    std::unique_ptr<AUOutputWrapper> mOutput;
};
