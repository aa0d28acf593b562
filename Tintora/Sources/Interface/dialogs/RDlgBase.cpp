/*
 * Runs the life of a modal dialog: Open loads its picture, parts and buttons into a Screen and
 * makes the program modal, and End sends one reply to the owner. Button messages arrive in
 * HandleMessage, while keys arrive in TextInput, which turns them into clicks or moves of the
 * focus. The list of open dialogs decides which is in front and when the edit commands come back.
 * Labels, buttons and parts exist only between a successful Open and the destructor.
 */
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

#include <algorithm>
#include <deque>

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

constexpr Pixel kFocusRing = 0xFF5CE1FF;
constexpr Pixel kVeil = WithAlpha(HouseColor::kNight, 150);

std::vector<RDlgBase*>& OpenDialogs() {
    return platform::Immortal<std::vector<RDlgBase*>>();
}

}  // namespace

// All that a dialog has while it is on the screen.
struct RDlgBase::Screen {
    Screen(RDlgBase& dialog, const std::string& archiveName, int pictureID)
        : archive(archiveName),
          animationID(vdLoadAnimation(pictureID) >= 0 ? pictureID : 0),
          hotSpots(&dialog),
          panel(RSmartLayout::GetCurrent().GetDisplayRect(), [&dialog] { dialog.Draw(); }) {
        // A picture that fails to load leaves the parts and buttons empty, which Open reports as a
        // failure.
        if (animationID == 0) return;
        parts = vdGetAnimationPartRects(animationID);
        vdNewObject(vObject::kStopAtEnd, animationID);
        hotSpots.AddHotSpot({.kind = HotSpotKind::kArea, .rect = panel.GetBounds()});
        buttons = LoadButtonsFromGVX(&dialog, hotSpots, pictureID);
        // Counted before a subclass can add its own buttons, so MoveFocus can tell the two apart.
        storedButtons = buttons.GetCount();
    }

    ~Screen() {
        if (animationID != 0) vdUnloadAnimation(animationID);
    }

    // Members are initialised in this order, so the archive is there before the picture is loaded.
    // They are destroyed in reverse, so it also outlasts the rest.
    ContentArchive archive;
    int animationID = 0;
    std::vector<Rect> parts;
    RHotSpotList hotSpots;
    RDrawnSprite panel;
    RButtonSet buttons;
    int storedButtons = 0;
    RButton* focus = nullptr;
    // A deque, because AddLabel hands out references that must survive the adding of further
    // labels.
    std::deque<RTextDrawingObject> labels;
};

RDlgBase::RDlgBase(CListener* owner, MessageCode replyCode, const tString& name)
    : RTextDrawerOwner(name), mOwner(owner), mReplyCode(replyCode) {}

RDlgBase::~RDlgBase() {
    // Does nothing if End has already left the modal state; otherwise the dialog is being
    // destroyed without a reply.
    LeaveModalState();
    if (!mScreen) return;
    mScreen.reset();
    RHotSpotList::RefreshCursor();
}

RDlgBase* RDlgBase::GetFront() {
    return OpenDialogs().empty() ? nullptr : OpenDialogs().back();
}

Status RDlgBase::Open(const std::string& archiveName, int pictureID) {
    if (mScreen) return kCannotOpen;
    // Registered before its hot spots are, the dialog gets just the input that they leave.
    Register(kMouseButtonEvents | kMouseMovedEvents | kKeyEvents | kWheelEvents);
    mScreen = std::make_unique<Screen>(*this, archiveName, pictureID);
    // Without parts there is nothing to draw, and without buttons no way to answer, so the dialog
    // is undone before it has made anything modal.
    if (mScreen->parts.empty() || mScreen->buttons.IsEmpty()) {
        Unregister();
        mScreen.reset();
        return kCannotOpen;
    }

    OpenDialogs().push_back(this);
    // Cut and Paste would reach the page behind the dialog.
    GetEditCommandRouter().SetEnabled(false);
    MainWindow::Find()->BeginModal();
    RHotSpotList::SetHandling(true);
    RHotSpotList::RefreshCursor();
    PlayInterfaceSound(InterfaceSound::kDialogOpens);
    return kNoError;
}

void RDlgBase::LeaveModalState() {
    // The erase count makes this work once for each Open: it is 0 for a dialog that never opened
    // or has already left.
    if (std::erase(OpenDialogs(), this) == 0 || !FindApplicationListener()) return;
    // With two dialogs open, ending one leaves the list at one entry and the edit commands off;
    // they return with the last.
    GetEditCommandRouter().SetEnabled(OpenDialogs().empty());
    if (MainWindow* window = MainWindow::Find()) window->EndModal();
}

void RDlgBase::End(int result, int shortParam) {
    // Only the first call counts, so a second click cannot send a second reply.
    if (std::exchange(mEnded, true)) return;
    mResult = result;
    // The result is stored and the modal state left before the owner hears of it, and nothing
    // touches the dialog after the send.
    LeaveModalState();
    if (mOwner) SendToWithData(mOwner, mReplyCode, this, shortParam, this);
}

void RDlgBase::HandleMessage(const zfMessage& message, MessageWord) {
    if (mEnded) return;
    if (message.code == DialogResult::kCancel) End(DialogResult::kCancel);
    // Accept can refuse, and the dialog then stays open for another try.
    if (message.code == DialogResult::kOK && Accept()) End(GetAcceptedResult(), GetAcceptedValue());
}

bool RDlgBase::TextInput(std::u16string_view text) {
    // Needs at least one character and decides by the first alone.
    switch (text[0]) {
        case platform::kTabCharacter:
            MoveFocus(platform::CurrentModifiers() & platform::kShiftKey ? -1 : 1);
            break;
        case platform::kEscapeCharacter:
            ClickButtonWithId(GetButtons(), DialogResult::kCancel);
            break;
        case platform::kReturnCharacter:
        case platform::kEnterCharacter:
            // A button reached by Tab takes Return; with no focus, Return means OK.
            if (mScreen->focus)
                mScreen->focus->Click();
            else
                ClickButtonWithId(GetButtons(), DialogResult::kOK);
            break;
        default:
            // Whoever goes back to typing means OK by the next Return.
            SetFocus(nullptr);
    }
    // Reports the input as handled whatever the key was.
    return true;
}

// Keys that a subclass has added, such as letters, are not visited: the keyboard has them already.
void RDlgBase::MoveFocus(int direction) {
    std::vector<RButton*> stops;
    // Buttons whose hot spot is inactive are passed over as well.
    for (int index = 0; index < mScreen->storedButtons; ++index)
        if (RButton& button = GetButtons()[index]; button.GetHotSpot()->IsActive()) stops.push_back(&button);
    if (stops.empty()) return;
    if (direction < 0) std::ranges::reverse(stops);
    const auto present = std::ranges::find(stops, mScreen->focus);
    // With three stops and the focus on the first, the distance to the end is 3 and the next stop
    // is taken. On the last it is 1, and with no focus 0, and both give the front one. As the list
    // is reversed for Shift-Tab, its front is then the last button.
    SetFocus(stops.end() - present > 1 ? present[1] : stops.front());
}

void RDlgBase::SetFocus(RButton* button) {
    if (std::exchange(mScreen->focus, button) != button) Redraw();
}

int RDlgBase::FindButtonIndex(int id) const {
    // Gives -1 while there is no screen, so it may be called before Open.
    return mScreen ? mScreen->buttons.FindIndex(id) : -1;
}

RTextDrawingObject& RDlgBase::AddLabel(std::string_view name, int part) {
    RTextDrawingObject& label = mScreen->labels.emplace_back(GetTextObjectDict(name), this);
    label.SetRect(GetPartRect(part));
    return label;
}

Rect RDlgBase::GetPartRect(int part) const {
    // A part number past the end of the picture's parts gives an empty rectangle.
    return part < std::ssize(mScreen->parts) ? mScreen->parts[part] : Rect{};
}

RButtonSet& RDlgBase::GetButtons() const {
    return mScreen->buttons;
}

RHotSpotList& RDlgBase::GetHotSpots() const {
    return mScreen->hotSpots;
}

void RDlgBase::Redraw() {
    // Part 0 is the panel, so the veil around it is not invalidated.
    vdInvalRect(GetPartRect(0));
}

void RDlgBase::Draw() {
    // The panel receives this callback while Screen is still being built, before mScreen points to
    // it.
    if (!mScreen) return;
    // Painted from back to front: the veil, the panel, the labels, the focus ring and last what
    // the subclass draws.
    DrawRoundBox(mScreen->panel.GetBounds(), 0, kVeil);
    DrawDialogPanel(GetPartRect(0));
    for (RTextDrawingObject& label : mScreen->labels) label.Draw();
    if (mScreen->focus) DrawRoundBox(mScreen->focus->GetRect().Inset(-5, -5), 15, HouseColor::kTray, kFocusRing, 3);
    DrawContents();
}

}  // namespace Tintora
