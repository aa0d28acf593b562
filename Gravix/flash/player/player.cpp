/*
 * Runs one showing of a movie. render sets the clock, ticks the root and then the sprites, and
 * draws if the display list changed. Building a frame can queue actions, which run at its
 * ShowFrame and may jump, stop or switch to another timeline. Since they can remove the very
 * sprite that is running, this happens inside nested running scopes, and forget parks removed
 * sprites until the outermost scope ends.
 */
#include "Gravix/flash/player/player.h"

#include <strings.h>

#include <set>

#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/sound/sound.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/tagDefineSound.h"

namespace swf {
namespace {

// Spent by tags, actions and entry lookups together, and given back when the outermost running
// scope ends.
constexpr int kMaxEffort = 200'000;
constexpr int kMaxRunningDepth = 64;
constexpr std::size_t kMaxSounds = 32;

void collectSprites(const displayEntry& entry, std::vector<movie*>& sprites) {
    if (entry.sprite) sprites.push_back(entry.sprite.get());
    for (const auto& [depth, child] : entry.children) collectSprites(*child, sprites);
}

}  // namespace

player::running::running(player& owner) : mOwner(owner) {
    ++mOwner.mRunningDepth;
}

player::running::~running() {
    // Inner scopes free nothing, because a caller further out may still be inside one of the
    // removed sprites.
    if (--mOwner.mRunningDepth > 0) return;
    mOwner.mRemovedSprites.clear();
    mOwner.mEffort = 0;
}

player::player(movieData& data, callback notify) : movie(data, *this), mCallback(std::move(notify)) {
    // Set here and not through the base's constructor, because mDisplayList is built only after
    // the base.
    mEntry = &mDisplayList.root();
}

player::~player() = default;

bool player::spendEffort() {
    return ++mEffort <= kMaxEffort && mRunningDepth <= kMaxRunningDepth;
}

bool player::render(swfRenderingContext& context, std::uint32_t now) {
    mTime = now;
    std::erase_if(mSounds, [](const auto& playing) { return playing->isFinished(); });
    // A frame that could not be built is not shown: the last whole one stays.
    const Status ticked = isPlaying() ? mStatus = tickAll() : kNoError;
    // Changes left undrawn after a failed tick stay counted, so a later call can draw them.
    if (!mForceDraw && (ticked != kNoError || !mDisplayList.isChanged())) return false;

    notify({notice::kind::kWillDraw});
    context.drawDisplayList(mDisplayList, mOptions & kDrawOutlines ? kOutlineOnly : 0U);
    notify({notice::kind::kDidDraw});
    mForceDraw = false;
    mDisplayList.clearChanges();
    return true;
}

Status player::tickAll() {
    const running scope(*this);
    // Asked before tick, which moves the due time on.
    mFramesStepped += isDue();
    Status status = tick();
    // The list holds plain pointers. A sprite that an earlier tick removed stays alive within the
    // scope, and its isDue is false.
    for (movie* sprite : sprites())
        if (status == kNoError) status = sprite->tick();
    // A frame that could not be built leaves nothing behind to run.
    if (status != kNoError) mActionQueue.clear();
    return status;
}

Status player::showFirstFrames() {
    const running scope(*this);
    // As in a jump, the sounds these frames start are made but not begun.
    ++mGotoDepth;
    const ScopeExit done([this] { --mGotoDepth; });
    // Sprites that go stay until the scope ends, so none is met twice.
    std::set<const movie*> built;
    // A pass may place new sprites, so passes go on until one builds nothing. A sprite whose End
    // tag comes before any ShowFrame stays at frame 0, and without the set it would be taken again
    // in every pass.
    for (bool more = true; more;) {
        more = false;
        for (movie* sprite : sprites()) {
            if (sprite->getCurrentFrame() != 0 || !sprite->isPlaced() || !built.insert(sprite).second) continue;
            if (const Status status = sprite->nextFrame()) return status;
            more = true;
        }
    }
    return kNoError;
}

std::vector<movie*> player::sprites() const {
    std::vector<movie*> all;
    collectSprites(mDisplayList.root(), all);
    return all;
}

void player::notify(const notice& what) const {
    if (mCallback) mCallback(what);
}

void player::start(std::uint32_t now) {
    if (!(mOptions & kSilent))
        std::erase_if(mSounds, [](const auto& one) { return one->isFinished() || one->update() != kNoError; });
    play(now);
}

void player::stop() {
    for (const std::unique_ptr<sound>& one : mSounds) one->stopOutput();
    movie::stop();
}

void player::setOptions(unsigned mask) {
    if (mask & ~mOptions) mDisplayList.markChanged();
    mOptions |= mask;
}

void player::clearOptions(unsigned mask) {
    if (mask & mOptions) mDisplayList.markChanged();
    if (mask & kOpaqueBackground) mDisplayList.background.alpha = 0;
    mOptions &= ~mask;
}

void player::setBackground(color background) {
    background.alpha = mOptions & kOpaqueBackground ? 255 : 0;
    mDisplayList.background = background;
    if (mOptions & kOpaqueBackground) mDisplayList.markChanged();
}

void player::runActions() {
    while (!mActionQueue.empty()) {
        // Copied and popped before it runs, since the list may empty or refill the queue.
        const queuedActions next = mActionQueue.front();
        mActionQueue.pop_front();
        runActionList(*next.instance, *next.actions);
    }
}

void player::runActionList(movie& instance, const actionList& actions) {
    movie* target = &instance;
    for (std::size_t i = 0; i < actions.size() && target->isPlaced() && spendEffort(); ++i) {
        mstream body(actions[i].body);
        switch (actions[i].code) {
            case actionCode::kGotoFrame:
            case actionCode::kNextFrame:
            case actionCode::kPreviousFrame:
            case actionCode::kGotoLabel:
                if (!target->isJumping()) jump(*target, actions[i]);
                break;
            case actionCode::kWaitForFrame: {
                const int frame = body.readU16();
                const int skipCount = body.readU8();
                // With i at 5 and a skipCount of 2, actions 6 and 7 are passed over and 8 is next.
                // In a jump the wait counts as met.
                if (!target->isJumping() && frame >= target->getData().framesLoaded()) i += skipCount;
                break;
            }
            case actionCode::kGetUrl: {
                std::string url = body.readString();
                if (strcasecmp(body.readString().c_str(), "_self") == 0)
                    notify({notice::kind::kGetUrl, std::move(url)});
                break;
            }
            case actionCode::kPlay:
                target->play(mTime);
                break;
            case actionCode::kStop:
                // stop is not virtual, so this reaches movie::stop even for the root, and the
                // sounds play on.
                target->stop();
                break;
            case actionCode::kStopSounds:
                mSounds.clear();
                break;
            case actionCode::kSetTarget:
                target = &resolveTarget(instance, *target, body.readString());
                break;
        }
    }
}

// The stored frame counts from 0, so 4 goes to frame 5. A step back from frame 1 is held at 1,
// which changes nothing.
void player::jump(movie& target, const action& step) {
    mstream body(step.body);
    if (step.code == actionCode::kGotoLabel)
        (void)target.gotoLabel(body.readString());
    else if (step.code == actionCode::kGotoFrame)
        (void)target.gotoFrame(body.readU16() + 1);
    else
        (void)target.gotoFrame(std::max(target.getCurrentFrame() + (step.code == actionCode::kNextFrame ? 1 : -1), 1));
    // Emptied even when the jump finds no frame. The list that holds the jump has already left the
    // queue and runs on.
    mActionQueue.clear();
}

movie& player::resolveTarget(movie& instance, movie& target, std::string_view path) {
    // An empty path goes back to the movie that the list was queued for; a path that leads to no
    // sprite keeps the target.
    if (path.empty()) return instance;
    const displayEntry* named = mDisplayList.findByPath(target.getEntry(), path);
    return named && named->sprite ? *named->sprite : target;
}

Status player::startSound(const movie& instance, const soundReference& info) {
    const auto isSame = [&](const auto& playing) { return playing->soundId() == info.soundId; };
    // Finished sounds go first, so that they neither block a sound marked kNoMultiple nor fill the
    // 32 places.
    std::erase_if(mSounds, [](const auto& playing) { return playing->isFinished(); });
    if (info.flags & soundReference::kStop) {
        std::erase_if(mSounds, isSame);
        return kNoError;
    }
    if (info.flags & soundReference::kNoMultiple && std::ranges::any_of(mSounds, isSame)) return kNoError;
    const auto* definition = instance.getData().findCharacter<tagDefineSound>(info.soundId);
    if (!definition) return kNoError;

    if (mSounds.size() == kMaxSounds) mSounds.erase(mSounds.begin());
    mSounds.push_back(std::make_unique<sound>(instance, *definition, info));
    // A sound that a jump passes waits for the next start.
    if (!isJumping() && !(mOptions & kSilent) && mSounds.back()->update() != kNoError) mSounds.pop_back();
    return kNoError;
}

void player::addButton(displayEntry& entry, movie& instance) {
    // Sorted by level, with equal levels in order of arrival: a 1 added to 1, 2, 2 goes between
    // the 1 and the first 2.
    const auto deeper = std::ranges::find_if(mButtons, [&](shownButton b) { return b.entry->level > entry.level; });
    mButtons.insert(deeper, {&entry, &instance});
}

bool player::showsButtonOf(const movie& instance) const {
    return std::ranges::any_of(mButtons, [&](shownButton b) { return instance.isRoot() || b.instance == &instance; });
}

void player::forget(displayEntry& entry) {
    std::erase_if(mButtons, [&](shownButton button) { return button.entry == &entry; });
    if (currentButton == &entry) {
        currentButton = nullptr;
        mButtonPhase = buttonPhase::kIdle;
    }
    if (!entry.sprite) return;

    movie& sprite = *entry.sprite;
    // From here isPlaced is false, which ends a loop in buildFrame or runActionList that is busy
    // with this sprite.
    sprite.mEntry = nullptr;
    // The queue holds plain pointers, which would outlive the sprite once the outermost scope
    // frees it.
    std::erase_if(mActionQueue, [&](queuedActions queued) { return queued.instance == &sprite; });
    for (const std::unique_ptr<sound>& one : mSounds) one->forget(sprite);
    mRemovedSprites.push_back(std::move(entry.sprite));
}

}  // namespace swf
