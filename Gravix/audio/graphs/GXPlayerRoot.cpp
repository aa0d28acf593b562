#include "Gravix/audio/graphs/GXPlayerRoot.h"

namespace {

constexpr std::size_t kOutputNode = 0;
constexpr std::size_t kMixerNode = 1;
constexpr double kIdleSecondsBeforeStop = 2.0;

}  // namespace

// Counts the service's polls that find the root without a playing child, and stops the root after two seconds of
// them. A root that goes first lets its stoper go at the next poll.
class GXPlayerRoot::Stoper final : public AUPlayerRootStoper {
public:
    explicit Stoper(GXPlayerRoot& root)
        : mRoot(&root),
          mIdleLimit(std::max<std::uint32_t>(
              1, static_cast<std::uint32_t>(kIdleSecondsBeforeStop / CAAutoRemovableObject::GetDeleteInterval()))) {}
    ~Stoper() override {
        if (!mRoot) return;
        mRoot->mStoper = nullptr;
        mRoot->Stop();
    }

    bool IsReadyToDelete() override {
        if (!mRoot) return true;
        mIdleCount = mRoot->HasPlayingChildren() ? 0 : mIdleCount + 1;
        return mIdleCount >= mIdleLimit;
    }
    void RootStarted() { mIdleCount = 0; }
    void RootGone() { mRoot = nullptr; }

private:
    GXPlayerRoot* mRoot;
    std::uint32_t mIdleCount = 0;
    const std::uint32_t mIdleLimit;
};

GXPlayerRoot::GXPlayerRoot() {
    InitializeGraph();
    mMixer = &GetNodeUnit<platform::StereoMixer>(kMixerNode);
}

GXPlayerRoot::~GXPlayerRoot() {
    if (mStoper) mStoper->RootGone();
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
    if (mStoper) {
        mStoper->RootStarted();
        return;
    }
    auto stoper = std::make_unique<Stoper>(*this);
    mStoper = stoper.get();
    CAAutoRemovableObject::Add(std::move(stoper));
}

void GXPlayerRoot::StopChild(int bus) {
    mMixer->Connect(bus, nullptr);
    --mPlayingChildren;
}
