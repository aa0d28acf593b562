#pragma once

#include "Gravix/audio/players/AUPlayerBase.h"

// A player with an output unit of its own: the speaker, unless a derived class names another. One whose output does
// not pull under the output lock should override ActionGuard too, so that it holds up no other sound.
class AUSoundPlayer : public AUPlayerBase {
public:
    void SetVolume(float volume) override { GetNodeUnit<platform::OutputUnit>(kOutputNode).SetVolume(volume); }

protected:
    static constexpr AUNode kOutputNode = 4;

    virtual platform::ComponentDescription GetOutputDescription() const { return platform::kDefaultOutputComponent; }

    std::vector<platform::ComponentDescription> GetNodeDescriptions() const override {
        auto descriptions = AUPlayerBase::GetNodeDescriptions();
        descriptions.push_back(GetOutputDescription());
        return descriptions;
    }
    std::optional<AUNode> GetInputSource(AUNode node) const override {
        return node == kOutputNode ? kTimeManagerNode : AUPlayerBase::GetInputSource(node);
    }
    AUNode GetOutputNode() const override { return kOutputNode; }
};
