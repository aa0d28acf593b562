/*
 * Puts an output unit behind the player's chain and keeps a wrapper for it while the graph is
 * open, through which the volume is set and read.
 */
#include "Gravix/audio/players/AUSoundPlayer.h"

#include "platform/audio/AudioComponents.h"

// Throws while the graph is closed, since the wrapper exists only from DidOpenGraph to
// WillCloseGraph; volume calls fail the same way.
AUOutputWrapper& AUSoundPlayer::Output() const {
    if (!mOutput) throw CAException(kMissingObjectError);
    return *mOutput;
}

void AUSoundPlayer::SetVolume(float volume) {
    Output().SetVolume(volume);
}

float AUSoundPlayer::GetVolume() const {
    return Output().GetVolume();
}

void AUSoundPlayer::DidOpenGraph() {
    mOutput = std::make_unique<AUOutputWrapper>(GetNodeUnit<platform::AUOutputBase>(kOutputNode));
    AUPlayerBase::DidOpenGraph();
}

void AUSoundPlayer::WillCloseGraph() {
    mOutput.reset();
    AUPlayerBase::WillCloseGraph();
}

void AUSoundPlayer::GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const {
    // The base class goes first, so that the output comes last, as node 4 (kInputNode + 1).
    AUPlayerBase::GetNodeDescriptions(out);
    platform::ComponentDescription output;
    GetOutputDescription(output);
    out.push_back(output);
}

bool AUSoundPlayer::GetInputSource(AUNode& outSource, std::uint32_t& outSourceOutput, AUNode dest,
                                   std::uint32_t destInput, std::uint32_t connectionIndex) const {
    // Whatever its input or connection index, the output node is fed by output 0 of the time
    // manager.
    if (dest != kOutputNode)
        return AUPlayerBase::GetInputSource(outSource, outSourceOutput, dest, destInput, connectionIndex);
    outSource = GetChainOutputNode();
    outSourceOutput = 0;
    return true;
}

void AUSoundPlayer::GetOutputDescription(platform::ComponentDescription& out) const {
    out = platform::kDefaultOutputComponent;
}
