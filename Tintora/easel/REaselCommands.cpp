/*
 * Receives the messages sent to the easel and finds who acts on them. HandleMessage first holds
 * back what must wait, then offers the message to the screen, file and picker handlers in turn;
 * each answers whether it took it, and ForwardMessage gets the rest. Commands for the canvas
 * mostly pass through ForwardToCanvas, which stops what is playing before the canvas acts. Playing
 * and erasing run from one message to a later one, and mPlayMode, mPageSoundsPending, mErasing and
 * mUndoState carry their state in between.
 */
#include <algorithm>

#include "Tintora/Sources/Interface/panels/PanelMessage.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Interface/widgets/pickers/RTexturePicker.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/erasers/RBubbleCleaner.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

// The reactions are the animations numbered strictly between the figure and its resting picture.
// If those two were 10 and 15, the first would be 11 and the count 4, for 11 to 14. The numbers in
// between must therefore all be reactions.
constexpr int kFirstReaction = ids::Easel::kUndoFigure + 1;
constexpr int kReactionCount = ids::Easel::kUndoFigureAtRest - kFirstReaction;

// Both ends belong to the range. The comparison is by numeric value, so every code that lies
// between the two counts as a member, whatever its name.
template <typename Message>
bool IsBetween(MessageCode code, Message first, Message last) {
    return code >= static_cast<FourCC>(first) && code <= static_cast<FourCC>(last);
}

// Three runs of codes and some single ones. A new canvas message whose value falls inside a run is
// forwarded without any change here. HandleMessage takes kExport out before this is asked,
// although it begins the second run.
bool IsForCanvas(MessageCode code) {
    using enum CanvasMessage;
    constexpr CanvasMessage kOthers[] = {kInsertObject, kEditABCText, kABCTextAnswered, kPickBackgroundColor,
                                         kDropClip,     kFlatten,     kFlattenAnswered};
    return IsBetween(code, kStopMedia, kImportCommand) || IsBetween(code, kExport, kSpeakSelectedText) ||
           IsBetween(code, kStopPageSounds, kStopReadAloud) ||
           std::ranges::find(kOthers, code.As<CanvasMessage>()) != std::end(kOthers);
}

// Text and sounds depend on the user's settings and do not count when there are none; text also
// needs speech to be available. Other objects answer for themselves.
bool IsPlayable(const RPageObject* object) {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    if (object->GetType() == kTextObject) return settings && PlaysInEasel(settings->readAloud) && IsSpeechAvailable();
    if (object->GetType() != kSoundObject) return object->IsPlayable();
    return settings && PlaysInEasel(settings->attachedSounds);
}

// Quitting, logging out and going to the picker take the panel away.
bool IsLeaving(MessageCode code) {
    using enum EaselMessage;
    // kQuitNow is not listed, so HandleMessage does not hold it back for a recording.
    constexpr MessageCode kCodes[] = {kQuit, kQuitButton, kGoToPicker, AppMessage::kGoToPicker, AppMessage::kLogIn};
    return std::ranges::find(kCodes, code) != std::end(kCodes);
}

}  // namespace

// True means that the sound panel now holds the message and the caller must drop it. While a
// question is already open nothing is deferred, so a second one does not come on top of it.
bool REasel::DeferToSoundPanel(const zfMessage& message) {
    RAudioPanel* sounds = GetOpenPanelAs<RAudioPanel>();
    if (!sounds || IsAsking() || !sounds->IsRecordingWaiting()) return false;
    zfMessage held = message;
    // The panel keeps the message for later, so it has to say who is to receive it.
    if (!held.target) held.target = this;
    sounds->SetCurrentSound(&held);
    return true;
}

void REasel::HandleMessage(const zfMessage& message, MessageWord extra) {
    // While the eraser is busy every message is dropped, so no command reaches the picture in the
    // middle of the wash. kEraseEnded, too, is only heard once the eraser is no longer busy.
    if (!mCanvas || (mWholePictureEraser && mWholePictureEraser->IsBusy())) return;
    const bool isPanel = IsBetween(message.code, EaselMessage::kStickersPanel, EaselMessage::kMixerPanel);
    // Choosing the panel that is already open takes no recording away, so only a change of panel
    // or a departure has to wait.
    if (((isPanel && message.code != mCurrentPanelMessage) || IsLeaving(message.code)) && DeferToSoundPanel(message))
        return;
    if (isPanel)
        ChoosePanel(message.code.As<EaselMessage>());
    else if (message.code.As<CanvasMessage>() == CanvasMessage::kExport)
        ExportPage();
    else if (message.code.As<CanvasMessage>() == CanvasMessage::kExportToMovieEditor ||
             message.code.As<CanvasMessage>() == CanvasMessage::kExportToPlayer)
        ExportPageAsMovie(message.code.As<CanvasMessage>() == CanvasMessage::kExportToPlayer);
    else if (!HandleScreenMessage(message, extra) && !HandleFileMessage(message, extra) &&
             !HandlePickerMessage(message, extra))
        ForwardMessage(message, extra);
}

bool REasel::HandleScreenMessage(const zfMessage& message, MessageWord /*extra*/) {
    using enum EaselMessage;
    switch (message.code.As<EaselMessage>()) {
        case kUndoPressed:
            PressUndoFigure();
            return true;
        case kUndoReleased:
            // A figure that is still running is left to finish the reaction that the press began.
            if (vObject* figure = vdFindObject(mUndoFigureID); figure && message.shortParam == 1 && !figure->running)
                figure->playAnimation(ids::Easel::kUndoFigureAtRest);
            return true;
        case kPlay:
            StartPlaying();
            return true;
        case kStopPlaying:
            StopPlaying();
            // A sender that redraws the canvas itself, or needs no redraw, passes a shortParam
            // other than 0.
            if (message.shortParam == 0) vdInvalRect(mCanvas->GetRect());
            return true;
        case kObjectsChanged:
            CountPlayableObjects();
            return true;
        case kEraseAll:
            EraseAll(message);
            return true;
        case kEraseEnded:
            EndErasing(message);
            return true;
        case kSmallKidsChanged:
            ChangeSmallKidsMode();
            return true;
        case kHelp:
            BeginExtendedHelp();
            return true;
        case kPreviousPage:
            // Goes straight to the canvas, without the stopping that ForwardToCanvas does first.
            mCanvas->Receive({CanvasMessage::kPreviousPage});
            return true;
        case kNextPage:
            mCanvas->Receive({CanvasMessage::kNextPage});
            return true;
        case kSetPanelActive:
            if (mOpenPanel) mOpenPanel->SetActive(message.shortParam != 0);
            return true;
        case kSuspendPanel:
            // Only -1 resumes the panel; any other value, including the 0 of a plain message,
            // suspends it.
            SuspendPanel(message.shortParam != -1);
            return true;
        case kActivateTools:
            SendTo(GetToolManager(), ToolMessage::kActivate);
            return true;
        case kDeactivateTools:
            SendTo(GetToolManager(), ToolMessage::kDeactivate);
            return true;
        default:
            return false;
    }
}

bool REasel::HandleFileMessage(const zfMessage& message, MessageWord extra) {
    using enum EaselMessage;
    switch (const auto code = message.code.As<EaselMessage>()) {
        case kNewCommand:
            // Stops what is playing and then comes back as kNew, to share the path of the button.
            StopActivity();
            SendTo(this, kNew);
            return true;
        case kNew:
        case kNewButton:
            RequestNewPage();
            return true;
        case kBlankPage:
            // Reaches the canvas at once instead of through RequestNewPage; Load gets its first
            // page this way.
            mCanvas->Receive({CanvasMessage::kNewPage});
            return true;
        case kOpenPicture:
        case kOpenTemplate:
            RequestOpen(code);
            return true;
        case kChoosePicture:
        case kChooseTemplate:
            ChooseDocument(code == kChooseTemplate);
            return true;
        case kShowPage:
            StopActivity();
            mCanvas->ShowPage(message.param.As<RPage*>(), true);
            return true;
        case kSave:
        case kSaveCommand:
        case kSaveAs:
        case kSaveAsCommand:
            // A save that was asked for on the way to the picker goes on there only if the page
            // was really written. After a failed or abandoned save the user stays at the easel.
            if (SaveCurrentPage(code == kSaveAs || code == kSaveAsCommand) &&
                message.param.AsCode() == AppMessage::kGoToPicker)
                FollowUp(kPickerReply);
            return true;
        case kPrint:
        case kPrintCommand:
            PrintPage(message.shortParam == 1);
            return true;
        case kPageSetup:
            PageSetup();
            return true;
        case kAskToSave:
            // Anything in `extra` takes away the possibility to cancel.
            AskToSave(message.param.AsCode(), !extra);
            return true;
        case kOpenPictureReply:
        case kOpenTemplateReply:
        case kLogOutReply:
        case kQuitReply:
        case kNewReply:
        case kPickerReply:
            HandleSaveReply(code);
            return true;
        case kNameReply:
            HandleNameReply();
            return true;
        case kQuitButton:
        case kQuit:
            // Here `extra` makes the quitting unconditional.
            RequestQuit(static_cast<bool>(extra));
            return true;
        case kQuitNow:
            QuitNow();
            return true;
        case kGoToPicker:
            RequestPicker();
            return true;
        case kUserChanged:
            FinishLogOut(message.shortParam == kUserLoggedIn);
            return true;
        default:
            return false;
    }
}

bool REasel::HandlePickerMessage(const zfMessage& message, MessageWord extra) {
    using enum EaselMessage;
    switch (const auto code = message.code.As<EaselMessage>()) {
        case kColorsPressed:
        case kColorsReleased:
            // A press attaches the panel to the picker, and so does a release whose shortParam is
            // 1; other releases are taken without effect.
            if (code == kColorsPressed || message.shortParam == 1) AttachPanelToColorPicker(message.data.AsPoint());
            return true;
        case kDisableColors:
        case kEnableColors:
            // Enabling and disabling are remembered, blocking and unblocking are not. After
            // kDisableColors, a kUnblockColors turns the colors on, but the next kRestoreColors
            // turns them off again, because the remembered value is still false.
            mColorHotSpotEnabled = code == kEnableColors;
            [[fallthrough]];
        case kRestoreColors:
            SetColorsEnabled(mColorHotSpotEnabled);
            return true;
        case kBlockColors:
        case kUnblockColors:
            SetColorsEnabled(code == kUnblockColors);
            return true;
        case kPopupOpened:
        case kPopupClosed:
            // The panel rests for as long as the popup is open.
            if (mOpenPanel) mOpenPanel->SetActive(code == kPopupClosed);
            TellPanel(message, extra);
            return true;
        case kShowTextures:
            StopActivity();
            ShowTexturePicker();
            return true;
        case kDisableTextures:
        case kEnableTextures:
            EnableButton(ids::Easel::kPaper, code == kEnableTextures);
            return true;
        default:
            break;
    }

    if (message.code == TextureMessage::kTextureChanging || message.code == TextureMessage::kTextureChosen) {
        // Both messages set the paper, so the tools and the Paper button follow while the choice
        // is still changing. Only a message with a param closes the picker.
        SetTextureIndex(message.shortParam);
        if (message.param) FreeTexturePicker();
    } else if (message.code == ColorMessage::kPickerClosed) {
        DetachPanelFromColorPicker();
    } else {
        return false;
    }
    return true;
}

// The messages that have their names from other receivers.
void REasel::ForwardMessage(const zfMessage& message, MessageWord extra) {
    // The codes come from several enums, so they are compared one by one. A message that matches
    // no branch ends here without effect.
    const MessageCode code = message.code;
    if (IsForCanvas(code)) {
        ForwardToCanvas(message, extra);
    } else if (code == CanvasMessage::kSaveAsTemplate) {
        ClosePickers();
        ForwardToCanvas(message, extra);
    } else if (code == CanvasMessage::kPlayPageSounds) {
        PlayPageSounds();
    } else if (code == ToolMessage::kLock || code == ToolMessage::kUnlock) {
        // Not by way of ForwardToCanvas, so locking the tools does not stop what is playing.
        mCanvas->HandleMessage(message, extra);
    } else if (code == AppMessage::kLibraryChanged || code == AppMessage::kLibraryCreated ||
               code == EaselMessage::kLibraryNotice) {
        TellPanel(message, extra);
    } else if (code == AppMessage::kSpeechFinished) {
        TellPanel(message, extra);
    } else if (code == AppMessage::kGoToPicker) {
        RequestPicker();
    } else if (code == AppMessage::kLogIn) {
        RequestLogOut();
    } else if (code == AppMessage::kCloseDocument) {
        // Playing has to end while the page that it belongs to still exists.
        StopActivity();
        ClosePage();
    } else if (code == AppMessage::kExtendedHelpEnded) {
        EndExtendedHelp();
    } else if (code == ButtonMessage::kDrawn && extra.As<RButton*>() == GetButton(ids::Easel::kWash)) {
        const bool pressed = message.shortParam == static_cast<int>(ButtonState::kPressed);
        // Undo is refused for as long as Wash is down and allowed again when it comes up. EraseAll
        // reads the same state to decide whether the bubbles run.
        SetUndoState(pressed ? UndoState::kRefused : UndoState::kAllowed, true);
        if (auto* panel = GetOpenPanelAs<REraserPanel>()) panel->SetActive(!pressed);
    }
}

void REasel::ForwardToCanvas(const zfMessage& message, MessageWord extra) {
    StopActivity();
    // StopActivity ends play mode but not the wait for page sounds. That wait ends here, so any
    // command that comes this way also takes the easel off the input list.
    if (mPageSoundsPending) {
        mPageSoundsPending = false;
        Unregister();
        mCanvas->Receive({CanvasMessage::kStopPageSounds});
    }
    mCanvas->HandleMessage(message, extra);
}

void REasel::PressUndoFigure() {
    // Settles the tool before Undo below, so that undoing does not meet a stroke in progress.
    StopActivity();
    // The figure reacts to each press, whether or not there is anything to undo.
    if (vObject* figure = vdFindObject(mUndoFigureID))
        figure->playAnimation(kFirstReaction + GetRandomFloatPool().NextUpTo(kReactionCount - 1));
    GetUndoManager().Undo();
}

void REasel::StartPlaying() {
    if (mPlayMode) return;
    SetPlayButtons(PlayButtons::kStop);
    // Puts the easel in the input list, so that MouseDown sees presses and Idle can notice the
    // end.
    Register(kAllEvents);
    mPlayMode = true;
    mCanvas->Receive({CanvasMessage::kPlayAll});
    TellApplication({AppMessage::kActivityBegan});
}

void REasel::StopPlaying() {
    // Outside play mode the message still silences single media, and through ForwardToCanvas it
    // ends a wait for page sounds as well.
    if (!mPlayMode) return Receive({CanvasMessage::kStopMedia});
    // Cleared before anything is sent, so that a StopActivity caused by the messages below does
    // not come back in here.
    mPlayMode = false;
    Unregister();
    SetPlayButtons(PlayButtons::kPlay);
    mCanvas->Receive({CanvasMessage::kStopMedia});
    // Sent only when play mode was on, and so pairs with the kActivityBegan of StartPlaying.
    TellApplication({AppMessage::kActivityEnded});
}

// This is not play mode: the Play button keeps its look and Idle does not watch for the end. The
// next press goes from MouseDown to ForwardToCanvas, which ends the wait.
void REasel::PlayPageSounds() {
    // Without a sound there is nothing for the next click to stop, so it may paint.
    if (mPageSoundsPending || !mPage || !mPage->GetData().FindExistingObject(kSoundObject)) return;
    mCanvas->Receive({CanvasMessage::kPlayPageSounds});
    Register(kAllEvents);
    mPageSoundsPending = true;
}

// Works without a page too; the list is then empty, Play is dimmed and the menu items are off.
void REasel::CountPlayableObjects() {
    std::vector<RPageObject*> objects;
    if (mPage) objects = mPage->GetData().GetExistingObjects();
    // The page's own bitmap is no object to play or flatten. A page with just that bitmap and two
    // sounds, while attached sounds are set not to play here, gives a count of 0 and leaves
    // Flatten All off.
    std::erase_if(objects, [](const RPageObject* object) { return object->IsPageBitmap(); });
    mPlayableCount = static_cast<int>(std::ranges::count_if(objects, IsPlayable));
    // During playing only the count is renewed; StopPlaying then sets the buttons by it.
    if (!mPlayMode) SetPlayButtons(PlayButtons::kPlay);

    const RPageObject* selected = mPage ? mPage->GetData().GetSelectedObject() : nullptr;
    // A single selected text can be spoken whatever the settings say, while reading the page needs
    // a text that IsPlayable accepts.
    EnableMenuItem(kSpeakTextItem, selected && selected->GetType() == kTextObject);
    EnableMenuItem(kReadPageItem, std::ranges::any_of(objects, [](const RPageObject* object) {
                       return object->GetType() == kTextObject && IsPlayable(object);
                   }));
    EnableMenuItem(kFlattenItem, selected != nullptr);
    EnableMenuItem(kFlattenAllItem, std::ranges::any_of(objects, [](const RPageObject* object) {
                       return object->GetType() != kSoundObject;
                   }));
}

void REasel::EraseAll(const zfMessage& message) {
    // One wash at a time, and none under an open question.
    if (MainWindow::Find()->IsBusy() || IsAsking() || mWholePictureEraser) return;
    mErasing = true;
    StopActivity();
    if (mCurrentPanelMessage == EaselMessage::kTextPanel) TellPanel(message);
    DisableMenuItem(kPasteItem);
    GetToolManager()->Receive(message);
    EnableButton(ids::Easel::kWash, false);
    TellButton(ids::Easel::kWash, ButtonMessage::kShowPressed);
    // The bubbles run only while undo is refused, as it is while Wash is held down. Otherwise the
    // erasing ends at once through the same EndErasing.
    if (mUndoState != UndoState::kRefused) return Receive({EaselMessage::kEraseEnded});

    constexpr float kStartAboveBottom = 50;
    const Rect& area = mCanvas->GetRect();
    mWashBubblesID = vdNewObject(vObject::kStopAtEnd, ids::Easel::kWashBubbles);
    mWholePictureEraser = std::make_unique<RBubbleCleaner>(this);
    mWholePictureEraser->Install(area);
    // Starts in the middle, 50 units above the lower edge, scaled with the page. With a bottom of
    // 600 and a mean scale of 1.5, that is 75 higher, at 525.
    mWholePictureEraser->Start(
        {area.Center().x, area.bottom - static_cast<int>(kStartAboveBottom * RDocumentTransformer().GetMeanScale())});
}

// Undoes step by step what EraseAll set up, and also runs when no bubbles were started, so the
// eraser may be null here.
void REasel::EndErasing(const zfMessage& message) {
    mWholePictureEraser.reset();
    vdRemoveObjectRef(&mWashBubblesID);
    TellButton(ids::Easel::kWash, ButtonMessage::kShowReleased);
    EnableButton(ids::Easel::kWash, true);
    GetToolManager()->Receive(message);
    // The erasing may have taken objects away, so Play and the menu items are set anew.
    CountPlayableObjects();
    EnableMenuItem(kPasteItem);
    // Allowing reaches the undo manager even without `apply`.
    SetUndoState(UndoState::kAllowed, false);
    mErasing = false;
}

// What is locked or disabled here stays so until EndExtendedHelp; a second request while the help
// is open is ignored.
void REasel::BeginExtendedHelp() {
    if (IsExtendedHelpActive()) return;
    StopActivity();
    TellPanel({PanelMessage::kHelpBegan});
    GetToolManager()->Receive({ToolMessage::kLock});
    mCanvas->DisableHotSpot();
    EnableButton(ids::Easel::kWash, false);
    TellButton(ids::Easel::kHelp, ButtonMessage::kShowPressed);
    Help::Find()->ShowExtendedHelp();
}

void REasel::EndExtendedHelp() {
    // Goes by the remembered state, so colors that were disabled before the help stay disabled
    // after it.
    SetColorsEnabled(mColorHotSpotEnabled);
    TellPanel({PanelMessage::kHelpEnded});
    GetToolManager()->Receive({ToolMessage::kUnlock});
    mCanvas->EnableHotSpot();
    EnableButton(ids::Easel::kWash, true);
    TellButton(ids::Easel::kHelp, ButtonMessage::kShowReleased);
}

void REasel::ChangeSmallKidsMode() {
    const bool small = IsSmallKidsMode();
    StopActivity();
    // An open popup or texture picker must be shut before CreateColorPicker destroys the old color
    // picker.
    ClosePickers();
    for (const int id : {ids::Easel::kShow, ids::Easel::kPrint, ids::Easel::kSave, ids::Easel::kBye})
        EnableButton(id, !small);
    if (small)
        Menus::Find()->SetSmallKidsMenus();
    else
        Menus::Find()->BuildMenus(kEaselMenus);
    CreateColorPicker();
    // Comes after the new color picker is in place, since panels reach it through GetColorPicker.
    // The text panel is switched to afresh; other panels only hear of the change through the
    // message below.
    if (mCurrentPanelMessage == EaselMessage::kTextPanel) SwitchPanel(mCurrentPanelMessage);
    TellPanel({PanelMessage::kSmallKidsChanged});
}

void REasel::PrintPage(bool thenQuit) {
    vdPlaySound(ids::Easel::kPaperRustle);
    TellButton(ids::Easel::kPrint, ButtonMessage::kCancelPress);
    Print();
    // Quits by message and not directly, so that HandleMessage can still let the sound panel ask
    // about a waiting recording.
    if (thenQuit) Receive({EaselMessage::kQuit});
}

}  // namespace Tintora
