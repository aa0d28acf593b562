/*
 * Sets the text panel up, takes it down again and sends each message to the part that handles it.
 * The styles get the first look at a message, then the words, and what is left concerns the text
 * being edited. That text is reached through the frame maker's edit frame, so GetFrame and
 * GetEditor give null whenever no text is open. After a change, FollowEditor carries the text's
 * state back to the frame, the buttons and the easel.
 */
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"

#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Text/speech/RPronounceDlg.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/easel/frames/RTextEditFrame.h"
#include "Tintora/tools/text/RText.h"
#include "content/ids/Easel.h"
#include "content/ids/TextPanel.h"

namespace Tintora {

RTextPanel* FindTextPanel() {
    const PanelHost* easel = PanelHost::Find();
    return easel ? dynamic_cast<RTextPanel*>(easel->GetOpenPanel()) : nullptr;
}

RTextPanel::RTextPanel(CListener* owner)
    : RToolPanel(owner, "TextPanel"), ClipNode({kTextObject}), mPaintColor(GetCurrentColor()) {}

RTextPanel::~RTextPanel() {
    mPronounceDialog.reset();
    // Without buttons, Load stopped before it switched the textures off or made a tool, so there
    // is nothing to put back.
    if (mButtons.IsEmpty()) return;
    StopSpeaking();
    // The blank text is found through its edit frame and has to go before the frames do.
    DiscardBlankText(false);
    mFrameMaker->ClearFrames();
    RemoveToolCursor();
    mOwner->Receive({EaselMessage::kEnableTextures});
    SetCurrentColor(mPaintColor);
    if (const PanelHost* easel = PanelHost::Find(); easel && easel->GetColorPicker())
        easel->GetColorPicker()->Receive({ColorMessage::kShowColor, &mPaintColor});
}

Status RTextPanel::Load() {
    if (const Status status = RPanel::Load()) return status;
    vdDrawAnimationOnce(ids::Easel::kTextTray);
    if (const Status status = LoadDefaultButtons(ids::TextPanel::kButtons)) return status;
    mOwner->Receive({EaselMessage::kDisableTextures});
    CreatePopups();
    CreateVoicePopup();
    // This ends in ShowStyle, which sets the font and size pop-ups and so needs them filled.
    RestoreDefaults(false);
    CreateTextTool();
    Register(kMouseButtonEvents | kMouseMovedEvents | kKeyEvents | kActivationEvents);
    RebuildFrames();
    FollowEditor();
    return kNoError;
}

void RTextPanel::CreateTextTool() {
    auto tool = std::make_unique<RText>();
    tool->AddListener(this);
    mTool = std::move(tool);
    ActivateTool(*mTool);
    AnnounceTool(mTool.get());
    ShowToolCursor(CursorID::kText);
}

RTextEditFrame* RTextPanel::GetFrame() const {
    return mFrameMaker ? dynamic_cast<RTextEditFrame*>(mFrameMaker->GetEditFrame()) : nullptr;
}

Editor* RTextPanel::GetEditor() const {
    return GetFrame() ? &GetFrame()->GetEditor() : nullptr;
}

// Brings the frame, the buttons and the easel up to date with the text.
void RTextPanel::FollowEditor() {
    RTextEditFrame* frame = GetFrame();
    if (frame) frame->FollowText();
    ShowEditorStyle();
    UpdateSpeakButton();
    const bool blank = !frame || frame->IsBlank();
    // Only a change between blank and not blank is reported: the first letter typed sends the
    // message, the second does not. Having no frame counts as blank.
    if (std::exchange(mWasBlank, blank) != blank) mOwner->Receive({EaselMessage::kObjectsChanged});
}

void RTextPanel::ShowEditorStyle() {
    if (const Editor* editor = GetEditor(); editor && !mButtons.IsEmpty())
        ShowStyle(editor->GetSelectionStyle(), editor->GetJustification());
}

void RTextPanel::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // The handlers look buttons up without a null check, hence the test for an empty list ahead of
    // them.
    if (mButtons.IsEmpty() || HandleStyleMessage(message) || HandleWordsMessage(message)) return;
    const MessageCode code = message.code;
    if (code == TextPanelMessage::kEditorChanged) {
        FollowEditor();
    } else if (code == RText::kPressed) {
        PlaceText(message.param.AsPoint());
    } else if (code == EaselMessage::kEraseAll) {
        DiscardBlankText(false);
    } else if (code == EaselMessage::kLibraryNotice && !GetEditor()) {
        // Takes over a new default font and size. While a text is open the buttons show that
        // text's style, so they are left alone.
        RestoreDefaults(true);
    } else if (code == PanelMessage::kHelpBegan) {
        DiscardBlankText(false);
        // The bookmark reads the open editor, so it is set before the frame closes. A blank text
        // has gone by then and is not bookmarked.
        SetBookmark();
        mFrameMaker->CloseEditFrame();
        mFrameMaker->HideObjectFrames();
    } else if (code == PanelMessage::kHelpEnded) {
        mFrameMaker->ShowObjectFrames();
        ReturnToBookmark();
    }
}

}  // namespace Tintora
