#include "Gravix/audio/graphs/GXPlayerRoot.h"

namespace {

constexpr AUNode kOutputNode = 0;
constexpr AUNode kMixerNode = 1;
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

void GXPlayerRoot::GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const {
    out.insert(out.end(), {platform::kDefaultOutputComponent, platform::kStereoMixerComponent});
}

AUNode GXPlayerRoot::GetOutputNode() const {
    return kOutputNode;
}

// The mixer's buses belong to the players, which connect them themselves.
bool GXPlayerRoot::GetInputSource(AUNode& outSource, std::uint32_t& /*outSourceOutput*/, AUNode dest,
                                  std::uint32_t /*destInput*/, std::uint32_t /*connectionIndex*/) const {
    if (dest != kOutputNode) return false;
    outSource = kMixerNode;
    return true;
}

int GXPlayerRoot::AllocateInput() {
    if (!HasFreeInput()) throw CAException(platform::kAudioInvalidElement);
    int bus = 0;
    while (mHeldBuses[bus]) ++bus;
    mHeldBuses.set(bus);
    return bus;
}

void GXPlayerRoot::StartChild(int bus, platform::AUBase& output) {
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
