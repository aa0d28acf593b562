#include "Gravix/audio/graphs/GXPlayerRoot.h"

namespace {

constexpr std::size_t kOutputNode = 0;
constexpr std::size_t kMixerNode = 1;
constexpr std::chrono::milliseconds kIdlePollInterval{500};
constexpr int kIdleLimit = std::chrono::seconds(2) / kIdlePollInterval;

}  // namespace

GXPlayerRoot::GXPlayerRoot() {
    InitializeGraph();
    mMixer = &GetNodeUnit<platform::StereoMixer>(kMixerNode);
}

GXPlayerRoot::~GXPlayerRoot() {
    CloseGraph();
}

std::vector<platform::ComponentDescription> GXPlayerRoot::GetNodeDescriptions() const {
    return {platform::kDefaultOutputComponent, platform::kStereoMixerComponent};
}

GXPlayerRoot::AUNode GXPlayerRoot::GetOutputNode() const {
    return kOutputNode;
}

std::optional<GXPlayerRoot::AUNode> GXPlayerRoot::GetInputSource(AUNode node) const {
    return node == kOutputNode ? std::optional(kMixerNode) : std::nullopt;
}

int GXPlayerRoot::AllocateInput() {
    if (!HasFreeInput()) throw CAException(platform::kAudioInvalidElement);
    int bus = 0;
    while (mHeldBuses[bus]) ++bus;
    mHeldBuses.set(bus);
    return bus;
}

void GXPlayerRoot::StartChild(int bus, platform::AudioUnit& output) {
    Start();
    mMixer->Connect(bus, &output);
    ++mPlayingChildren;
    mIdleCount = 0;
    mStopper.Start(kIdlePollInterval, kIdlePollInterval);
}

void GXPlayerRoot::StopChild(int bus) {
    mMixer->Connect(bus, nullptr);
    --mPlayingChildren;
}

void GXPlayerRoot::StopWhenIdle() {
    mIdleCount = HasPlayingChildren() ? 0 : mIdleCount + 1;
    if (mIdleCount < kIdleLimit) return;
    mStopper.Stop();
    Stop();
}
