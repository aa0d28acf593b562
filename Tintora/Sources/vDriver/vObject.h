// A screen object (sprite): a place, an animation, and the procedures that step, draw, hit-test and drag it. The
// driver's list owns every linked object and draws them from its head (back) to its tail (front); objects are made
// and removed with the functions of vdObjects.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "Gravix/BasicTypes.h"
#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/vDriver/vHelpSpot.h"
#include "Tintora/Sources/vDriver/vdFrameRecord.h"

class tString;
namespace platform {
class Value;
}

namespace Tintora {

class RTextDrawerOwner;
class RTextDrawingObject;

class vObject {
public:
    using TimerProc = std::function<bool(vObject&)>;
    using PreDrawProc = std::function<void(vObject&, dcRegion& dirty)>;
    using Proc = std::function<void(vObject&)>;
    using CompletionProc = std::function<void(vObject&, int notice)>;
    using HitProc = std::function<bool(vObject&, Point)>;
    using PressProc = std::function<void(vObject&, Point, std::uint32_t modifiers, const Rect* limits)>;

    // Bits of `flags`.
    static constexpr std::uint32_t kKindMask = 0xFF;  // the owner's to use; hit tests match it
    static constexpr std::uint32_t kHasHelp = 0x200;
    static constexpr std::uint32_t kHasHint = 0x400;
    static constexpr std::uint32_t kHasText = 0x800;
    // Three marks that only hit tests look at.
    static constexpr std::uint32_t kMovableMark = 0x2000;
    static constexpr std::uint32_t kFrontMark = 0x4000;
    static constexpr std::uint32_t kTopMark = 0x4000000;
    static constexpr std::uint32_t kBackLayer = 0x8000;
    static constexpr std::uint32_t kIgnoreSoundEnds = 0x100000;
    static constexpr std::uint32_t kStopEveryStep = 0x200000;
    static constexpr std::uint32_t kStopAfterFirstStep = 0x400000;
    static constexpr std::uint32_t kStopAtEnd = 0x800000;
    static constexpr std::uint32_t kKeepOldArea = 0x2000000;
    static constexpr std::uint32_t kAreaIsRegion = 0x8000000;
    static constexpr std::uint32_t kFixedRate = 0x80000000;

    // Bits of `dragFlags`, and of the modifiers of a press.
    static constexpr std::uint32_t kDragSurvivesRelease = 0x1;
    static constexpr std::uint32_t kDragInsideLimits = 0x80;
    static constexpr std::uint32_t kDragHidesAtEnd = 0x200;
    static constexpr std::uint32_t kDragReturnsAtEnd = 0x800;
    static constexpr std::uint32_t kDragFollowsPointer = 0x8000;
    static constexpr std::uint32_t kDragging = 0x800000;

    // Notices to `completionProc`; others come from the script.
    static constexpr int kScriptEnded = -1;
    static constexpr int kStopped = -2;  // also: the animation is not loaded
    static constexpr int kReplaced = -3;
    // Written through `statusWord`, beside the first two notices.
    static constexpr int kRunning = 2;

    static constexpr int kTailId = 1;
    static constexpr int kMessageId = 2;
    static constexpr int kHeadId = 10;

    // A `nextFrameTime` that never comes, however long the program runs.
    static constexpr std::uint32_t kNever = 99999999;
    static constexpr std::uint32_t kDefaultPeriod = 100;

    enum class Mouse { kRelease = 2, kPress = 4 };
    enum class Placement { kPlaced, kAtPoint, kByFrameRect };

    struct Part {
        static constexpr int kSkipped = -1;
        int cel = 0;  // 0 ends the list
        Point position;
    };

    struct SoundPlacement {
        static constexpr int kPlain = 0;
        static constexpr int kOnScreen = 2;
        int kind = kOnScreen;
        std::optional<Point> position;
    };

    explicit vObject(std::uint32_t objectFlags = 0);
    vObject(const vObject&) = delete;
    vObject& operator=(const vObject&) = delete;
    virtual ~vObject();

    // Unlinks the object. With `dispose` it is deleted, at the end of the frame if one is being composed, and the
    // result is null; without, the caller owns the object until it is linked again.
    static vObject* remove(vObject* object, bool dispose = true, bool redraw = true);

    // Null procedures leave the present ones.
    void setProcs(TimerProc timer, PreDrawProc preDraw, Proc drawing);
    void clearProcs(bool clearTimer, bool clearPreDraw, bool clearDraw);
    void setNotifyProcs(CompletionProc completion, Proc framePart);
    void clearNotifyProcs(bool clearCompletion, bool clearFramePart);

    // Ignored without kHasHint and kHasHelp; -1 is none.
    void setHintNumber(int number);
    void setHelpItemNumber(int number);
    void setTextDrawing(const RTextDrawingObject& textDrawing);
    void loadTextDrawing(const platform::Value& dictionary, RTextDrawerOwner* textOwner);
    void setText(const tString& words);

    // Whether the pointer leads to an object that has not been deleted.
    static bool isAlive(const vObject* object);

    void linkAfter(vObject& before);
    void setLayerRelativeTo(bool inFront, int otherId);
    void bringToFront();
    // Counted calls nest, uncounted ones switch outright. Both return `hideCount`.
    int hide(bool redraw = true, bool counted = false);
    int show(bool counted = false);
    void moveTo(Point point);
    void invalidate() const;

    // Sequence 0 restarts the current one; `replace` places the object anew from the sequence's rectangle.
    void playAnimation(int sequenceId = 0, CompletionProc completion = {}, bool replace = false);
    void step(dcRegion& dirty);
    void draw();
    bool isTimerDue() const;
    void scheduleNextFrame();

    bool hitPixels(Point point) const;
    bool handleMouse(Point point, Mouse kind, std::uint32_t modifiers = 0, const Rect* limits = nullptr);
    bool startDrag(Point point, std::uint32_t modifiers, const Rect* limits);
    void trackDrag(dcRegion& dirty);
    void endDrag();
    bool isDragged() const { return (dragFlags & kDragging) != 0; }

    // `parts` up to the end of the list.
    std::span<Part> listedParts();
    std::span<const Part> listedParts() const;
    // Empty for a cel that the object's animation does not have.
    Rect partRect(const Part& part) const;
    // Adds what the object covers: its clip rectangle, its region or its bounds.
    void addAreaTo(dcRegion& dirty) const;

    template <typename Owner>
    Owner* owner() const {
        return static_cast<Owner*>(userData1);
    }

    // Calls one of the object's procedures, which may replace itself or dispose of the object meanwhile.
    template <typename Procedure, typename... Arguments>
    auto call(Procedure procedure, Arguments&&... arguments) {
        ++mCallDepth;
        const ScopeExit leave([this] { --mCallDepth; });
        return procedure(*this, std::forward<Arguments>(arguments)...);
    }

    TimerProc timerProc = &vObject::isTimerDue;
    PreDrawProc preDrawProc = &vObject::step;
    Proc drawProc = &vObject::draw;
    CompletionProc completionProc;
    Proc framePartProc;  // called when a step has listed new cels, which it may change
    HitProc hitProc;
    PressProc pressProc = &vObject::startDrag;
    Proc releaseProc = &vObject::endDrag;
    PreDrawProc dragProc = &vObject::trackDrag;

    vObject* prev = nullptr;
    vObject* next = nullptr;
    int id = 0;
    std::uint32_t flags = 0;
    void* userData1 = nullptr;  // by custom, the owner
    std::intptr_t userData2 = 0;
    bool deleteMark = false;

    int animationId = 0;
    int recordIndex = -1;
    int slotIndex = -1;
    std::size_t scriptOffset = 0;
    std::uint32_t nextFrameTime = 0;
    std::uint32_t period = kDefaultPeriod;
    bool periodSettable = true;
    bool running = true;
    bool firstStepPending = true;
    bool scriptEnded = false;
    bool emptyStep = false;
    int* statusWord = nullptr;
    int frameTag = 0;
    std::array<int, 3> cueWords{};
    std::array<Part, vdFrameRecord::kMaxParts> parts{};
    SoundPlacement soundPlacement;

    bool changed = true;
    bool hidden = false;
    bool inactive = false;
    int hideCount = 0;
    int inactiveCount = 0;

    Point origin;
    Point placementOffset;
    Placement placementMode = Placement::kByFrameRect;
    Rect bounds;
    Rect frameRect;
    Rect clipRect;
    bool clipToRect = false;
    bool pixelHit = false;
    std::optional<dcRegion> region;

    std::uint32_t dragFlags = kDragFollowsPointer;
    Rect dragLimits{0, 0, 639, 479};
    Point dragPoint;
    Point explicitDragPoint;  // (0, 0): follow the mouse
    Point dragStartOrigin;
    Point grabOffset;

    std::unique_ptr<vHelpSpot> hintItem;
    std::unique_ptr<vHelpSpot> helpItem;
    std::unique_ptr<RTextDrawingObject> textObject;  // drawn over the cels when the object has kHasText

private:
    friend class vdStepper;

    void unlink(bool redraw);
    void setHelpRects(const Rect& rect);
    void updateCompanions();
    void notify(int notice);
    void scheduleStep();
    RTextDrawingObject& text();
    void shift(Point by);
    bool chooseSequence(int sequenceId);
    void place(const vdFrameRecord& record, bool replace);
    Point keptInsideLimits(Point wanted) const;

    PreDrawProc savedPreDrawProc;
    std::uint32_t savedPeriod = 0;
    std::uint32_t savedFlags = 0;
    int savedId = 0;
    int mCallDepth = 0;
    unsigned mPlayCount = 0;
};

}  // namespace Tintora
