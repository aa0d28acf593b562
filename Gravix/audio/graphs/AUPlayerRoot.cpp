/*
 * Runs a graph of two nodes, a mixer that feeds an output unit, and puts off its stop. Stop leaves
 * a Stoper with the deletion service, whose polls are counted there and whose deletion of it stops
 * the graph through the base class. The root and its stoper point at each other, and whichever
 * goes first clears the other's pointer. The output wrapper lives from DidOpenGraph to
 * WillCloseGraph; volume and stream format calls outside that span throw kMissingObjectError.
 */
#include "Gravix/audio/graphs/AUPlayerRoot.h"

#include "platform/audio/StereoMixer.h"
#include "platform/events/EventLoop.h"

namespace {

constexpr AUNode kOutputNode = 0;
constexpr AUNode kMixerNode = 1;
constexpr double kIdleSecondsBeforeStop = 2.0;

}  // namespace

// Counts the service's polls that find the root without a playing child; after about two seconds of them the service
// deletes it, which stops the root. A root that goes first lets its stoper go at the next poll.
class AUPlayerRoot::Stoper final : public AUPlayerRootStoper {
public:
    // With a poll every 0.5 s the limit is 2.0 / 0.5 = 4 polls. An interval of 5 s gives 0.4, cut
    // to 0, which the maximum lifts to 1; a limit of 0 would be reached even while a child plays.
    explicit Stoper(AUPlayerRoot& root)
        : mRoot(&root),
          mIdleLimit(std::max<std::uint32_t>(
              1, static_cast<std::uint32_t>(kIdleSecondsBeforeStop / CAAutoRemovableObject::GetDeleteInterval()))) {}
    ~Stoper() override {
        if (!mRoot || !mRoot->mStoper) return;
        // Named through the base class, since the root's own Stop would find mStoper still set and
        // return without stopping.
        mRoot->AUGraphWrapperBase::Stop();
        mRoot->mStoper = nullptr;
    }

    bool IsReadyToDelete() override {
        if (!mRoot) return true;
        // One poll that finds a playing child starts the count again, so only idle polls in a row
        // add up.
        mIdleCount = mRoot->HasPlayingChildren() ? 0 : mIdleCount + 1;
        return mIdleCount >= mIdleLimit;
    }
    void RootGone() { mRoot = nullptr; }

private:
    AUPlayerRoot* mRoot;
    std::uint32_t mIdleCount = 0;
    const std::uint32_t mIdleLimit;
};

AUPlayerRoot::AUPlayerRoot() : mSelf(std::make_shared<AUPlayerRoot*>(this)) {}

AUPlayerRoot::~AUPlayerRoot() {
    *mSelf = nullptr;
    if (Stoper* stoper = mStoper) stoper->RootGone();
}

void AUPlayerRoot::Stop() {
    if (mStopImmediately) {
        AUGraphWrapperBase::Stop();
        // The service keeps the stoper it had until its next poll, and the root may be gone by then.
        if (Stoper* stoper = mStoper.exchange(nullptr)) stoper->RootGone();
        return;
    }
    // A stop already pending keeps its count; asking again does not prolong the wait.
    if (mStoper) return;
    if (std::this_thread::get_id() != mOwnerThread) {
        // Stops from other threads share one queued call. The flag drops before that call runs
        // Stop, so a later one can queue again.
        if (mStopHandedOver.exchange(true)) return;
        platform::CallOnMainThread([self = mSelf] {
            if (!*self) return;
            (*self)->mStopHandedOver = false;
            (*self)->Stop();
        });
        return;
    }
    auto stoper = std::make_unique<Stoper>(*this);
    mStoper = stoper.get();
    CAAutoRemovableObject::Add(std::move(stoper));
}

void AUPlayerRoot::DidOpenGraph() {
    mOutput = CreateOutput();
    AUComplexGraphBase::DidOpenGraph();
}

void AUPlayerRoot::WillCloseGraph() {
    mOutput.reset();
    AUComplexGraphBase::WillCloseGraph();
}

AUNode AUPlayerRoot::GetMixerNode() const {
    return kMixerNode;
}

AUNode AUPlayerRoot::GetOutputNode() const {
    return kOutputNode;
}

std::unique_ptr<AUOutputWrapper> AUPlayerRoot::CreateOutput() {
    return std::make_unique<AUOutputWrapper>(GetNodeUnit<platform::AUOutputBase>(kOutputNode));
}

AUOutputWrapper& AUPlayerRoot::Output() const {
    if (!mOutput) throw CAException(kMissingObjectError);
    return *mOutput;
}

void AUPlayerRoot::SetVolume(float volume) {
    Output().SetVolume(volume);
}

float AUPlayerRoot::GetVolume() const {
    return Output().GetVolume();
}

void AUPlayerRoot::GetStreamFormats(platform::AudioFormat& input, platform::AudioFormat& output) {
    Output().GetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeInput, 0, &input, nullptr);
    output = input;
}

void AUPlayerRoot::GetNodeDescriptions(std::vector<platform::ComponentDescription>& out) const {
    AUComplexGraphBase::GetNodeDescriptions(out);
    // The output comes before the mixer, as in the numbers of kOutputNode and kMixerNode.
    GetOutputDescription(out.emplace_back());
    GetMixerDescription(out.emplace_back());
}

// The mixer's buses belong to the children, which the parent connects itself.
bool AUPlayerRoot::GetInputSource(AUNode& outSource, std::uint32_t& outSourceOutput, AUNode dest,
                                  std::uint32_t /*destInput*/, std::uint32_t /*connectionIndex*/) const {
    if (dest != kOutputNode) return false;
    outSource = GetMixerNode();
    outSourceOutput = 0;
    return true;
}

void AUPlayerRoot::GetOutputDescription(platform::ComponentDescription& out) const {
    out = platform::kDefaultOutputComponent;
}

void AUPlayerRoot::GetMixerDescription(platform::ComponentDescription& out) const {
    out = platform::kStereoMixerComponent;
}

void AUMixedPlayerRoot::GetMixerUnitDescription(platform::ComponentDescription& out) const {
    out = platform::kStereoMixerComponent;
}
