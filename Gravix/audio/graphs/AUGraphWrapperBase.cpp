#include "Gravix/audio/graphs/AUGraphWrapperBase.h"

#include "Gravix/audio/graphs/AUOutputWrapper.h"
#include "platform/audio/Speaker.h"

std::recursive_mutex& AUGraphWrapperBase::ActionGuard() {
    return platform::OutputLock();
}

void AUGraphWrapperBase::OpenGraph() {
    if (IsOpen()) return;
    WillOpenGraph();
    ScopeExit undo([this] { mUnits.clear(); });
    for (const platform::ComponentDescription& description : GetNodeDescriptions())
        if (!mUnits.emplace_back(platform::OpenAudioComponent(description)))
            throw CAException(platform::kAudioUnitNotFound);
    DidOpenGraph();
    undo.Dismiss();
}

void AUGraphWrapperBase::InitializeGraph() {
    if (mInitialized) return;
    OpenGraph();
    RefreshFormats();
    BuildConnections();
    DidInitializeGraph();
    mInitialized = true;
}

void AUGraphWrapperBase::CloseGraph() {
    if (!IsOpen()) return;
    Stop();
    WillCloseGraph();
    mInitialized = false;
    mUnits.clear();
}

void AUGraphWrapperBase::BuildConnections() {
    const std::scoped_lock lock(ActionGuard());
    for (AUNode node = 0; node < mUnits.size(); ++node) {
        const std::optional<AUNode> source = GetInputSource(node);
        mUnits[node]->SetInput(source ? mUnits.at(*source).get() : nullptr);
    }
}

void AUGraphWrapperBase::ResetUnits() {
    for (const auto& unit : mUnits) unit->Reset();
}

void AUGraphWrapperBase::Start() {
    const std::scoped_lock lock(ActionGuard());
    InitializeGraph();
    if (mPlaying.exchange(true)) return;
    ScopeExit undo([this] { mPlaying = false; });
    GraphStart();
    undo.Dismiss();
}

void AUGraphWrapperBase::Stop() {
    const std::scoped_lock lock(ActionGuard());
    if (mPlaying.exchange(false)) GraphStop();
}

void AUGraphWrapperBase::GraphStart() {
    AUOutputWrapper(GetNodeUnit<platform::OutputUnit>(GetOutputNode())).StartOutput();
}

void AUGraphWrapperBase::GraphStop() {
    AUOutputWrapper(GetNodeUnit<platform::OutputUnit>(GetOutputNode())).StopOutput();
}
