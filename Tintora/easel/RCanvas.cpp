/*
 * Shows the current page in the easel's picture area and turns messages and input into work on it.
 * Init must come first, since the message, press and cursor code uses the tool manager and the hot
 * spots without testing for null. Lock messages go to the tool manager, media messages to the
 * media code, and the rest through a switch. Methods that replace or erase the painting settle the
 * tool first, so that a floating piece cannot land on the new content.
 */
#include "Tintora/easel/RCanvas.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/dialogs/RABCTextDlg.h"
#include "Tintora/Sources/Interface/dialogs/RFlattenDlg.h"
#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RGraphicClip.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

constexpr FourCC kAnimationClip = 0x53574100;  // S, W, A and a zero.

void PaintPictureWhite(const Rect& rect) {
    const dcPortScope picture(GetPicturePort());
    (void)dcPaintRect(rect, kDcWhite);
    vdInvalRect(rect);
}

}  // namespace

RCanvas::RCanvas(const Rect& rect) : ClipNode({kAnimationClip}), RSender("cnvs"_cc), mRect(rect) {
    NoteCanvasRect(rect);
}

RCanvas::~RCanvas() {
    StopReadAloud();
    // Breaking off a stroke reaches back here.
    if (mToolManager) mToolManager->AbortStroke();
}

void RCanvas::Init(RHotSpotList& hotSpots) {
    Register(kAllEvents);
    mToolManager = std::make_unique<RToolMgr>();
    mToolManager->CreateWorkSurface(mRect);
    // Set before CreateHotSpots, which adds both hot spots through this pointer.
    mHotSpots = &hotSpots;
    CreateHotSpots();
}

void RCanvas::CreateHotSpots() {
    mCanvasHotSpot = AttachHotSpot(MakeHotSpotItem(CursorID::kNoTool, mRect));
    mCanvasHotSpot->SetName("Canvas");
    mCanvasHotSpot->Disable();
    mObjectModeHotSpot =
        mHotSpots->AddSpriteHotSpot({.kind = HotSpotKind::kArea, .name = "Bin", .imageID = ids::Easel::kBin}, this);
    mObjectModeHotSpot->Disable();
}

// Ownership passes to the list, so the returned pointer is good only while the list keeps the
// item.
RHotSpotItem* RCanvas::AttachHotSpot(std::unique_ptr<RHotSpotItem> item) {
    item->SetTarget(this);
    return mHotSpots->AddHotSpot(std::move(item));
}

void RCanvas::EnableHotSpot() {
    // kNoTool itself fails this test, so the area stays off after creation and after
    // kRemoveCursor, until SetCursor stores a lower number. The null test covers calls before
    // Init.
    if (mCanvasHotSpot && mCanvasHotSpot->GetHoverCursor() < CursorID::kNoTool) mCanvasHotSpot->Enable();
}

void RCanvas::DisableHotSpot() {
    if (mCanvasHotSpot && mCanvasHotSpot->IsActive()) mCanvasHotSpot->Disable();
}

void RCanvas::SetCursor(int cursorID) {
    // The same cursor is not enough to return early: DisableHotSpot leaves the cursor number in
    // place, and the hot spot must then be switched on again.
    if (mCanvasHotSpot->GetHoverCursor() == cursorID && mCanvasHotSpot->IsActive()) return;
    mCanvasHotSpot->SetCursors(cursorID, cursorID);
    mCanvasHotSpot->Enable();
}

void RCanvas::ShowObjectMode(bool editing) {
    if (editing)
        mObjectModeHotSpot->Enable();
    else
        mObjectModeHotSpot->Disable();
    mHotSpots->Reinsert(editing);
}

void RCanvas::SettleTool() {
    mGraphicClip.reset();
    if (mToolManager) mToolManager->SettleTool();
}

void RCanvas::PaintWhite() {
    SettleTool();
    PaintPictureWhite(mRect);
}

void RCanvas::ShowPage(RPage* page, bool drawBitmap) {
    SettleTool();
    if (page) {
        RPageData& data = page->GetData();
        if (drawBitmap) {
            RPageObject* painting = data.GetPageBitmap();
            // The data is loaded before GetData is asked for it below. A page without a bitmap
            // passes null to DrawPainting.
            if (painting) data.LoadObjectData(*painting);
            PageScreen::DrawPainting(painting ? painting->GetData() : nullptr, GetPicturePort());
            vdInvalRect(mRect);
        }
        for (RPageObject* object : data.GetExistingObjects()) {
            if (object->IsPageBitmap()) continue;
            data.LoadObjectData(*object);
            vdInvalRect(object->GetRect());
        }
    }
    if (REasel* easel = FindEasel()) easel->Receive({EaselMessage::kObjectsChanged});
}

void RCanvas::SetPage(RPage& page) {
    // Comes before ShowPage, so that the page that was current gives up its media before the new
    // page's objects are loaded.
    if (RDocument* project = GetCurrentProject()) project->SetCurrentPage(&page);
    ShowPage(&page, true);
}

void RCanvas::EraseToWhite() {
    // Settling comes before the test below, so that a piece which lands in the painting now can
    // still count as a change to erase.
    SettleTool();
    RPage* page = GetCurrentPage();
    if (!page || (page->GetData().IsPristine() && !page->IsModified())) return;
    // The argument is evaluated first: the change is recorded while the old painting is still
    // there, and only then is the returned area painted white.
    PaintPictureWhite(page->GetData().RecordBitmapChange({}, PageAction::kBackground));
    page->SetModified(true);
}

void RCanvas::StartNewPage(int number) {
    REasel* easel = FindEasel();
    if (!easel) return;
    SettleTool();
    DisableHotSpot();
    easel->DropPanelFrames();
    // A piece that the cut panel still holds belongs to the page being left.
    if (RCutMovePanel* cut = easel->GetOpenPanelAs<RCutMovePanel>()) cut->Receive({CanvasMessage::kDropClip});
    GetClipboard().RemoveNonBitmapClips();
    // The recorded steps belong to the page being left and must not be applied to the new one.
    GetUndoManager().Clear();
    if (std::unique_ptr<RPage> page = GetPortfolio().NewPage()) {
        // The number is set before the move, which leaves `page` empty. If NewPage gives nothing,
        // this block is skipped, but the panel frames and the hot spot still come back.
        page->SetNumber(number, true);
        easel->AdoptPage(std::move(page));
    }
    easel->RebuildPanelFrames();
    EnableHotSpot();
}

bool SavePageAsTemplate(REasel& easel, RPage& page, tFilePath& path) {
    const auto write = [&easel](RPage& written, const tFilePath& file) {
        const Status status = easel.WritePage(written, file, false);
        // Only a file that was really written joins the recent files; a failure goes back to
        // RSaveAs as its status.
        if (status == kNoError) GetRecentFiles().Add(file);
        return status;
    };
    return RSaveAs::SaveAsTemplate(page, write, path);
}

void RCanvas::SaveAsTemplate() {
    RPage* page = GetCurrentPage();
    REasel* easel = FindEasel();
    if (!page || !easel) return;
    DisableHotSpot();
    // A local copy to start from. The template's path that comes back in it is dropped, and is not
    // given to the page here.
    tFilePath path = page->GetPath();
    SavePageAsTemplate(*easel, *page, path);
    EnableHotSpot();
}

void RCanvas::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == ToolMessage::kLock || message.code == ToolMessage::kUnlock)
        return mToolManager->HandleMessage(message, extra);

    if (HandleMediaMessage(message.code.As<CanvasMessage>())) return;

    switch (message.code.As<CanvasMessage>()) {
        case CanvasMessage::kStopPlaying:
            if (REasel* easel = FindEasel()) easel->HandleMessage(message, extra);
            // False keeps an object that is still being placed; it is not thrown away.
            FinishFramedObject(false);
            break;
        case CanvasMessage::kInsertObject:
            if (const auto* object = message.param.As<RPageObject*>())
                InsertObject(*object, message.data ? std::optional(message.data.AsPoint()) : std::nullopt);
            break;
        case CanvasMessage::kNewPage:
            StartNewPage(message.param.AsInt());
            break;
        case CanvasMessage::kObjectMode:
            ShowObjectMode(message.shortParam != 0);
            break;
        case CanvasMessage::kSetPage:
            if (message.param) SetPage(*message.param.As<RPage*>());
            break;
        case CanvasMessage::kRefreshCursor:
            // Off and on again, but EnableHotSpot leaves it off when no tool has set a cursor.
            DisableHotSpot();
            EnableHotSpot();
            break;
        case CanvasMessage::kSetCursor:
            SetCursor(message.shortParam);
            break;
        case CanvasMessage::kRemoveCursor:
            mCanvasHotSpot->Disable();
            // Without this reset a later EnableHotSpot, as from kRefreshCursor, would bring the
            // old tool's cursor back.
            mCanvasHotSpot->SetCursors(CursorID::kNoTool, CursorID::kNoTool);
            break;
        case CanvasMessage::kAttachHotSpot:
            // The message carries a plain pointer that is owned from here on, so the sender must
            // have given it up and must not delete it.
            AttachHotSpot(std::unique_ptr<RHotSpotItem>(message.param.As<RHotSpotItem*>()));
            break;
        case CanvasMessage::kDropClip:
            SettleTool();
            break;
        case CanvasMessage::kSaveAsTemplate:
            SaveAsTemplate();
            break;
        case CanvasMessage::kEditABCText:
            EditABCText();
            break;
        case CanvasMessage::kABCTextAnswered:
            ABCTextAnswered();
            break;
        case CanvasMessage::kImportCommand:
            // The open panel may first have to ask about something the command would lose.
            if (RModule* module = FindCurrentModule())
                module->PassMessage({.code = CanvasMessage::kRunImportCommand,
                                     .param = message.param,
                                     .shortParam = message.shortParam},
                                    this);
            else
                RunImportCommand(message.shortParam);
            break;
        // Sent on by kImportCommand through the current module. The separate code makes the
        // command run now, where the first one would ask the module again.
        case CanvasMessage::kRunImportCommand:
            RunImportCommand(message.shortParam);
            break;
        case CanvasMessage::kFlatten:
            AskWhatToFlatten();
            break;
        case CanvasMessage::kFlattenAnswered:
            FlattenAnswered();
            break;
        default:
            break;
    }
}

bool RCanvas::MouseDown(const MousePress& press) {
    if (mPageSoundsPlaying) StopPageSounds();
    TellApplication({AppMessage::kCoachOff});
    // While an object is being placed, presses outside the canvas count too, so this comes before
    // the test of the rectangle. Otherwise a tool gets only presses inside it.
    if (IsInObjectEditMode()) return PressWhilePlacing(press);
    return mRect.Contains(press.where) && mToolManager->MouseDown(press);
}

bool RCanvas::MouseUp(Point /*point*/) {
    TellApplication({AppMessage::kCoachOn});
    return false;
}

bool RCanvas::KeyDown(const zfxKeyStroke& key) {
    // The selected object is removed only for these two keys, and the key counts as handled only
    // when there was one to remove.
    return (key.code == zfxKey::kBackspace || key.code == zfxKey::kDelete) && DeleteSelectedObject();
}

// Keeps the animations going however fast the moves come.
bool RCanvas::MouseMoved(Point /*point*/) {
    sysIdle();
    return false;
}

}  // namespace Tintora
