#pragma once

#include <deque>

#include "Gravix/flash/player/displayList.h"
#include "Gravix/flash/player/movie.h"
#include "Gravix/flash/records/actions.h"
#include "Gravix/flash/records/soundReference.h"

namespace swf {

class sound;
class swfRenderingContext;

// One showing of a movie: its root timeline with the display list, the clock, the waiting actions and the sounds.
class player : public movie {
public:
    // A silent player makes the sounds of its frames but never begins them, as for a movie made of its frames.
    enum option : unsigned { kOpaqueBackground = 1, kDrawOutlines = 2, kSilent = 4 };

    struct notice {
        enum class kind { kGetUrl = 0, kWillDraw = 3, kDidDraw = 4 };
        kind what = kind::kGetUrl;
        std::string url;
    };
    using callback = std::function<void(const notice&)>;

    struct shownButton {
        displayEntry* entry = nullptr;
        movie* instance = nullptr;
    };

    enum class pointerEvent { kMoved, kPressed, kReleased };

    explicit player(movieData& data, callback notify = {});
    ~player() override;

    // Moves a playing movie on to `now`, in milliseconds, and draws it if it has changed. True when it drew.
    bool render(swfRenderingContext& context, std::uint32_t now);
    void forceDraw() { mForceDraw = true; }
    // The outcome of the last step that render() took.
    [[nodiscard]] Status getStatus() const { return mStatus; }
    // How often render() has moved the root timeline on since the player was made: to its next frame, or held on its
    // last one while its sprites play.
    int getFramesStepped() const { return mFramesStepped; }
    // A stopped movie shows its sprites only from the tick after they are placed. For a still of it as it plays, this
    // builds the first frame of every sprite that has yet to show one, and of those that these place in turn, without
    // moving the root on. Their sounds wait for the next start.
    [[nodiscard]] Status showFirstFrames();

    // Like play() and movie::stop(), but for the sounds too.
    void start(std::uint32_t now);
    void stop();

    void setOptions(unsigned mask);
    void clearOptions(unsigned mask);

    displayList& getDisplayList() { return mDisplayList; }
    std::uint32_t getTime() const { return mTime; }
    // Outer ones first, in both.
    const std::vector<shownButton>& buttons() const { return mButtons; }
    std::vector<movie*> sprites() const;
    // For the application to mark. Cleared when that button leaves the display list.
    displayEntry* currentButton = nullptr;
    // The pointer at `where`, in the movie's coordinates, or away from the movie. The button under it shows its over
    // and down states and runs its actions at once. True when a button takes the event: a press on it, and the moves
    // and the release that follow.
    bool trackPointer(pointerEvent event, std::optional<point> where);

    // For the tags.
    void setBackground(color background);
    void queueActions(movie& instance, const actionList& actions) { mActionQueue.push_back({&instance, &actions}); }
    [[nodiscard]] Status startSound(const movie& instance, const soundReference& info);
    void addButton(displayEntry& entry, movie& instance);

private:
    friend class movie;
    friend class displayList;

    // Brackets all that can remove a sprite, which may be the very one that is running.
    class running {
    public:
        explicit running(player& owner);
        running(const running&) = delete;
        running& operator=(const running&) = delete;
        ~running();

    private:
        player& mOwner;
    };

    // Of currentButton.
    enum class buttonPhase { kIdle, kOver, kDown, kDownOutside };

    struct queuedActions {
        movie* instance = nullptr;
        const actionList* actions = nullptr;
    };

    [[nodiscard]] Status tickAll();
    void runActions();
    void runActionList(movie& instance, const actionList& actions);
    void jump(movie& target, const action& step);
    movie& resolveTarget(movie& instance, movie& target, std::string_view path);
    void notify(const notice& what) const;
    // False once a single step has done more than any honest movie needs.
    bool spendEffort();
    bool showsButtonOf(const movie& instance) const;
    void forget(displayEntry& entry);
    displayEntry* buttonAt(point where) const;
    // Moves currentButton to `phase`, and runs what it does on `condition`.
    void moveButton(buttonPhase phase, int condition);

    displayList mDisplayList{*this};
    callback mCallback;
    unsigned mOptions = kOpaqueBackground;
    std::uint32_t mTime = 0;
    bool mForceDraw = false;
    Status mStatus = kNoError;
    int mFramesStepped = 0;
    std::deque<queuedActions> mActionQueue;
    std::vector<std::unique_ptr<sound>> mSounds;
    std::vector<shownButton> mButtons;
    std::vector<std::unique_ptr<movie>> mRemovedSprites;
    buttonPhase mButtonPhase = buttonPhase::kIdle;
    bool mPointerDown = false;
    int mRunningDepth = 0;
    int mEffort = 0;
};

}  // namespace swf
