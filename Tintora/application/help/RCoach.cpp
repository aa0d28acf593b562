/*
 * Runs rounds of tips once input has been quiet for the set delay. Timer messages reach OnTimeout,
 * which loads the list for the current context at the first tip, aims the shared coach record at
 * the tip's place and then creates the object that plays it. When that object stops, CoachDone
 * moves the index on and starts a very short timer, so the next tip takes the same path. Input,
 * settings messages, a busy screen and the end of a round go through Restart, which clears index
 * and list together.
 */
#include "Tintora/application/help/RCoach.h"

#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"
#include "Tintora/Sources/Interface/panels/text/RAlphaPanel.h"
#include "Tintora/Sources/Text/RTextDrawerOwner.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/IHelpOwner.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/application/layout/RLayoutZoneList.h"
#include "Tintora/application/settings/PreferenceKeys.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/EaselHelp.h"

namespace Tintora {
namespace {

constexpr int kDefaultDelayMs = 15000;
// In seconds, as Restart takes it; the constants on either side are in milliseconds.
constexpr int kPauseBetweenRounds = 10;
constexpr std::uint32_t kNextTipAtOnce = 3;
constexpr int kLastFirstPartAnimation = 18020;
// What the voice brushes' second tip says instead of the paint panel's own.
constexpr int kVoiceBrushTipSound = 116;

// Shared by all coaches: the tip to show next.
int sTipIndex = 0;

// An empty result means that the tool has no tips: LoadTips answers kNoTips and OnTimeout begins
// the wait again.
std::string LibraryContext(int coachingTool) {
    switch (coachingTool) {
        case coaching::kBackgroundsTool:
            return "Backgrounds";
        case coaching::kStickersTool:
            return "Stickers";
        case coaching::kToonsTool:
            return "Animations";
        case coaching::kStampTool:
            return "Stamp";
        default:
            return {};
    }
}

// The open panel decides first; only a panel without a case of its own falls back on the coaching
// tool. The text and sound panels choose between two lists each.
std::string EaselContext(const REasel& easel) {
    switch (easel.GetCurrentPanelMessage()) {
        case EaselMessage::kPencilPanel:
            return "Draw";
        case EaselMessage::kPaintPanel:
            return "Paint";
        case EaselMessage::kFillPanel:
            return "Fill";
        case EaselMessage::kMixerPanel:
            return "Mix";
        case EaselMessage::kCutPanel:
            return "Grab";
        case EaselMessage::kEraserPanel:
            return "Eraser";
        case EaselMessage::kTextPanel:
            return easel.GetOpenPanelAs<RAlphaPanel>() ? "KidText" : "Text";
        case EaselMessage::kSoundsPanel:
            return App().GetCoachingDetail() == coaching::kSoundLibraryDetail ? "Sounds" : "SoundRec";
        default:
            return LibraryContext(App().GetCoachingTool());
    }
}

// The place of a tip: the first part of a screen's own animation, or the last that one of the help set lists.
Rect PlaceOf(int animationId) {
    const std::vector<Rect> parts = vdGetAnimationPartRects(animationId);
    if (parts.empty()) return {};
    if (animationId <= kLastFirstPartAnimation) return parts.front();
    // The list of a help set ends at the first part whose bottom is 0. Bottoms of 40, 90, 0 give
    // the second rectangle; a 0 in front gives an empty one; with no 0 at all the last part is
    // taken.
    const auto empty = std::ranges::find_if(parts, [](const Rect& part) { return part.bottom == 0; });
    return empty == parts.begin() ? Rect{} : *std::prev(empty);
}

bool IsScreenBusy() {
    if (RToolMgr* tools = App().GetToolManager(); tools && tools->IsStroking()) return true;
    const RDisplayWindow* window = App().getDisplayWindow();
    // Having no window counts as busy, so no tip starts without one.
    return !window || window->IsBusy() || window->GetCommandDepth() > 0 || NavigationBase::IsDialogRunning();
}

// The easel at work: an eraser wiping the whole picture, an object of the panel held or playing, a stamp being edited,
// or a sound that the sound panel plays.
bool IsEaselBusy(const REasel& easel) {
    if (easel.IsErasing()) return true;
    if (const RPanel* panel = easel.GetOpenPanel(); panel && panel->IsOperationInProgress()) return true;
    if (const RStampPanel* stamps = easel.GetOpenPanelAs<RStampPanel>(); stamps && stamps->GetEditor()) return true;
    const RAudioPanel* sounds = easel.GetOpenPanelAs<RAudioPanel>();
    return sounds && sounds->IsUsingTheAudio();
}

}  // namespace

std::string RCoach::ContextKey() {
    if (const REasel* easel = App().GetCurrentModuleAs<REasel>()) return EaselContext(*easel);
    if (App().GetCurrentModuleAs<RPicker>())
        return App().GetCoachingTool() == coaching::kPickerBasicTool ? "Picker" : "PickerAdv";
    return {};
}

RCoach::RCoach() = default;

void RCoach::StartTimer(std::uint32_t periodMs) {
    // The new number travels with the timer's message. If a message carrying 4 is still queued
    // when the timer starts again, the count is 5 and HandleMessage drops the old one.
    mTimer.Start(periodMs, "TOut"_cc, ++mTimerGeneration);
}

RCoach::~RCoach() {
    // The object's done callback holds this coach, so the object has to go first.
    vdRemoveObjectRef(&mCoachObject);
    mTimer.Stop();
    Unregister();
}

int RCoach::GetTipIndex() const {
    return sTipIndex;
}

bool RCoach::Start() {
    Register(kHelpWatchedEvents);
    mShowing = false;
    // Has to reload: until the settings are read, mEnabled is false and mDelay is 0.
    Restart(true, false, 0);
    return true;
}

bool RCoach::MouseDown(const MousePress& press) {
    // A press outside the canvas holds tips back until the button comes up, as OnTimeout gives up
    // while this flag is set.
    if (!App().GetLayoutCanvasRect().Contains(press.where)) mOutsideCanvas = true;
    return Restarted();
}

void RCoach::NoteHandledEvent(const InputEvent& event) {
    // Presses and releases take the same way as direct input, so that mOutsideCanvas follows the
    // button even when another object took the event.
    if (event.kind == InputEvent::Kind::kMouseDown) return (void)MouseDown({event.where});
    if (event.kind == InputEvent::Kind::kMouseUp) return (void)MouseUp(event.where);
    Restart(false, false, 0);
}

bool RCoach::MouseUp(Point) {
    mOutsideCanvas = false;
    return Restarted();
}

void RCoach::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (message.code == "TOut"_cc) {
        // One that was queued before the timer was started again is stale.
        if (!mShowing && message.param.AsInt() == mTimerGeneration) OnTimeout();
        return;
    }
    switch (message.code.As<AppMessage>()) {
        case AppMessage::kRestartCoach:
            Restart(true, true, 0);
            break;
        case AppMessage::kSkipNextTip:
            mSkipNext = true;
            Restart(true, true, 0);
            break;
        case AppMessage::kCoachOff:
            mEnabled = false;
            // No reload here: reading the stored setting could switch the coach on again at once.
            Restart(false, true, 0);
            break;
        case AppMessage::kCoachOn:
            // The stored setting, if there is one, has the last word, because the reload reads it
            // over this value.
            mEnabled = true;
            Restart(true, true, 0);
            break;
        case AppMessage::kAllowCoaching:
            // Only the flag changes. The timer runs on, and OnTimeout turns its messages away
            // while coaching is not allowed.
            mAllowed = message.shortParam != 0;
            break;
        default:
            break;
    }
}

// A delaySeconds of 0 stands for the usual mDelay, while 10 gives 10000 ms. Without reload the
// values read last stay in use.
void RCoach::Restart(bool reload, bool updateScreen, int delaySeconds) {
    if (reload) {
        if (const platform::Value enabled = CopyUserSetting(kProvideCoachingKey); !enabled.IsNull())
            mEnabled = enabled.AsInt() != 0;
        if (mEnabled) {
            const platform::Value delay = CopyUserSetting(kDelayBeforeCoachingKey);
            // The setting is in seconds, as text or as a number. "20" gives 20000 ms; zero, a
            // negative number or text that does not start with a number gives the default.
            const int seconds = delay.IsString() ? std::atoi(delay.AsString().c_str()) : delay.AsInt();
            mDelay = seconds > 0 ? seconds * 1000 : kDefaultDelayMs;
        }
    }
    if (mEnabled)
        StartTimer(static_cast<std::uint32_t>(delaySeconds ? delaySeconds * 1000 : mDelay));
    else
        mTimer.Stop();
    sTipIndex = 0;
    // The context may differ by the next round, and OnTimeout loads a list only when the index is
    // 0 and this pointer is null.
    mTips = nullptr;
    vdRemoveObjectRef(&mCoachObject);
    mShowing = false;
    Reinsert(true);
    // The coach's sprite marks its own place as it goes; nothing else needs drawing again.
    if (updateScreen && zfxApplication::isInFront()) vdUpdateScreen();
    // Answers the kActivityBegan of OnTimeout, but goes out at every restart of an enabled coach,
    // whether a tip was showing or not.
    if (mEnabled) App().Receive({AppMessage::kActivityEnded});
    // Takes back the SetToolSounds(true) of a round's first tip.
    App().ApplyToolSoundsSetting();
}

bool RCoach::OnTimeout() {
    // No restart is needed: the timer is periodic and asks again after the same time.
    if (!mEnabled || mOutsideCanvas || !mAllowed) return false;
    if (IsScreenBusy()) {
        Restart(false, false, 0);
        return false;
    }
    // Uses up the request of kSkipNextTip: one timeout passes without a tip. A busy screen returns
    // earlier, so the request outlasts it.
    if (std::exchange(mSkipNext, false)) return false;
    if (sTipIndex == 0) {
        App().SetToolSounds(true);
        if (!mTips && LoadTips() != Result::kReady) {
            Restart(false, false, 0);
            return false;
        }
    }
    App().GetHelpManager().PrepareExtendedHelp();
    switch (PrepareTip()) {
        case Result::kCannotAim:
        case Result::kAllShown:
        case Result::kBusy:
            Restart(false, false, 0);
            return false;
        case Result::kSkip:
            // Goes straight on to the following tip; the rising index ends the recursion. Of 3
            // tips, skipping the one at index 2 makes the index 3 and leads to the pause.
            if (++sTipIndex < mTipCount) return OnTimeout();
            Restart(false, false, kPauseBetweenRounds);
            return false;
        default:
            break;
    }
    // Comes after PrepareTip, which has just rewritten the record with this id for the current
    // tip.
    mCoachObject = vdNewObjectWithDoneProc(
        vObject::kStopAtEnd, ids::EaselHelp::kCoach, [this](vObject&, int notice) { CoachDone(notice); }, this);
    // While this is set HandleMessage ignores timeouts, so the timer, which is still running,
    // cannot start a second star.
    mShowing = true;
    App().Receive({AppMessage::kActivityBegan});
    return true;
}

void RCoach::CoachDone(int notice) {
    if (notice != vObject::kStopped) return;
    vdRemoveObjectRef(&mCoachObject);
    if (++sTipIndex < mTipCount) {
        // Must be cleared, or the short timer's message would be ignored. Restart would not do
        // here, as it sets the index back to 0.
        mShowing = false;
        StartTimer(kNextTipAtOnce);
    } else {
        Restart(false, false, kPauseBetweenRounds);
    }
}

RCoach::Result RCoach::LoadTips() {
    mTipTable = LoadBundlePropertyList("CoachingTags.plist");
    if (!mTipTable.IsDictionary()) return Result::kNoTips;
    const std::string key = ContextKey();
    if (key.empty() || !mTipTable.Contains(key)) return Result::kNoTips;
    // Points into mTipTable, so the table must stay unchanged for as long as the pointer is used.
    mTips = &mTipTable[key];
    mTipCount = static_cast<int>(mTips->AsArray().size());
    return mTipCount ? Result::kReady : Result::kNoTips;
}

RCoach::Result RCoach::PrepareTip() {
    if (!mTips || sTipIndex >= mTipCount) return Result::kAllShown;
    const platform::Value& tip = mTips->At(sTipIndex);
    // A tip is an array: the animation that gives the place, the cel to show and the sound. Each
    // number is narrowed to 16 signed bits.
    const auto number = [&](int i) { return static_cast<std::int16_t>(tip.At(i).AsInt()); };
    int soundId = number(2);
    if (const REasel* easel = App().GetCurrentModuleAs<REasel>()) {
        if (IsScreenBusy() || IsEaselBusy(*easel)) return Result::kBusy;
        // Some tools make a tip of their list useless: the size of a brush that the voice drives, the outline of a
        // piece that is only moved, rubbing with an eraser that wipes the whole picture.
        const int detail = App().GetCoachingDetail();
        const REraserPanel* eraser = easel->GetOpenPanelAs<REraserPanel>();
        // Indexes count from 0, so 1 is the second tip. The voice brush keeps its tip with another
        // sound; the cases below drop theirs.
        if (sTipIndex == 1 && detail == coaching::kVoiceBrushDetail)
            soundId = kVoiceBrushTipSound;
        else if ((sTipIndex == 1 && eraser && !eraser->DragsAnEraser()) ||
                 (sTipIndex == 2 && detail == coaching::kPatternBrushDetail) ||
                 (sTipIndex == 1 && detail == coaching::kMoveDetail))
            return Result::kSkip;
    }
    Rect target = PlaceOf(number(0));
    const Rect& design = App().GetLayoutDesignRect();
    // Back to the design's own places, then through the zones of this screen, as the sprite engine places a record.
    target = RLayoutZoneList::GetCurrent().MapRect(target.Offset({-design.left, -design.top}));
    return AimCoach(target, number(1), soundId);
}

RCoach::Result RCoach::AimCoach(const Rect& target, int frameIndex, int soundId) {
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(ids::EaselHelp::kCoach);
    if (!record) return Result::kCannotAim;
    record->setRect(target);
    // Changes the record in place: the first entry of each cel command gets the tip's cel, and
    // each sound command gets its sound.
    record->forEachCommand([&](const vdFrameRecord::Command& command) {
        if (command.op == vdFrameRecord::Op::kCels && command.entryCount > 0) {
            vdFrameRecord::Entry first = record->entry(command, 0);
            first.cel = frameIndex;
            record->setEntry(command, 0, first);
        } else if (command.op == vdFrameRecord::Op::kSound) {
            // The operand is the distance from the record's animation id, kept in 16 bits. With
            // sound 116 and an animation id of, say, 200, the difference of -84 is stored as
            // 65452.
            record->setOperand(command, 0, (soundId - record->animationId()) & 0xFFFF);
        }
    });
    return Result::kReady;
}

}  // namespace Tintora
