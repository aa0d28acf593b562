/*
 * Handles everything that happens to a text on the page: placing, opening, selecting, typing and
 * deleting. A press inside a text goes to its editor, while one on the bare page is returned as
 * unhandled, reaches the text tool and comes back to PlaceText as a message. Input that the editor
 * has taken is followed by FollowEditor, so that the buttons and the frame match the text. When
 * the frames must go for a while, a bookmark holds the text's id and selection until they return.
 */
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/vDriver/effects/RPuffEffect.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/objects/TextRecord.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/frames/FrameGeometry.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/easel/frames/RTextEditFrame.h"
#include "content/ids/TextPanel.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

constexpr int kPageMargin = 27;
// A new text is this many halves of a wide letter across.
constexpr int kNewTextHalfLetters = 25;
constexpr int kClickSlack = 2;
// Ticks are sixtieths of a second, so 30 of them make 500 milliseconds. Multiplying first keeps
// the fraction from being lost early.
constexpr std::uint32_t kDoubleClickMilliseconds = platform::kDoubleClickTicks * 1000 / 60;

std::vector<RPageObject*> TextsOnPage() {
    const RPage* page = GetCurrentPage();
    return page ? page->GetData().GetExistingObjects(kTextObject) : std::vector<RPageObject*>{};
}

// Where texts overlap, the last one in the page's list wins.
RPageObject* FindTextAt(Point point) {
    RPageObject* topmost = nullptr;
    for (RPageObject* text : TextsOnPage())
        if (text->GetScreenRect().Contains(point)) topmost = text;
    return topmost;
}

}  // namespace

void RTextPanel::RebuildFrames() {
    mFrameMaker->CreateObjectFrames(kTextObject);
    ReturnToBookmark();
}

bool RTextPanel::DropFrames() {
    SetBookmark();
    return RToolPanel::DropFrames();
}

void RTextPanel::SetBookmark() {
    // With no editor open, an earlier bookmark stays as it is, so a second call after the frames
    // have gone does not erase it.
    if (const Editor* editor = GetEditor()) mBookmark = {GetFrame()->GetObject().GetId(), editor->GetSelection()};
}

// Opening a text selects all of it, and the next key after a save must not wipe it out.
void RTextPanel::ReturnToBookmark() {
    // Emptied as it is read, so one bookmark reopens a text once. Without a bookmark textID holds
    // nothing, which is unequal to every id, and no text opens.
    const Bookmark bookmark = std::exchange(mBookmark, {});
    for (RPageObject* text : TextsOnPage()) {
        if (text->GetId() != bookmark.textID) continue;
        OpenEditFrameOn(*text);
        if (Editor* editor = GetEditor()) editor->SetSelection(bookmark.selection.start, bookmark.selection.end);
    }
}

void RTextPanel::OpenEditFrameOn(RPageObject& text) {
    mFrameMaker->AddObjectFrame(text, true);
}

// Makes the current size smaller when even one line would not fit on the page.
Rect RTextPanel::FitNewText(Point point) {
    Rect area = mCanvasRect.Inset(kPageMargin, kPageMargin);
    area.top += RTextEditFrame::kBarHeight;
    for (const int smaller : kTextSizes | std::views::reverse) {
        if (RTextEditFrame::GetSizeForOneCharacter(sCurrentStyle).height <= area.Height()) break;
        // The minimum lets the size shrink but never grow, as the loop also passes list sizes
        // above the current one. The style is shared, so the next text starts with the smaller
        // size too.
        sCurrentStyle.size = std::min(sCurrentStyle.size, smaller);
    }
    const Size letter = RTextEditFrame::GetSizeForOneCharacter(sCurrentStyle);
    const int step = std::max(letter.width / 2, 1);
    // The width is a whole number of half letters. With a letter 40 wide the step is 20: an area
    // 1000 wide has room for 50 steps, is held to 25 and gives 500, while one 310 wide gives 15
    // steps, or 300.
    const int width = step * std::clamp(area.Width() / step, 1, kNewTextHalfLetters);
    return KeepInside(Rect::At(point, {width, letter.height}), area);
}

void RTextPanel::PlaceText(Point point) {
    // The tool manager has just offered to undo a stroke that never was.
    GetUndoManager().Clear();
    RPage* page = GetCurrentPage();
    if (!page || !PanelHost::Find()->CheckObjectLimit(kTextObject)) return;
    RPageData& data = page->GetData();

    const Rect rect = FitNewText(point);
    auto text = std::make_unique<RTextPageObject>(kTextObject, data.GetNextFreeId(kTextObject));
    text->SetOwner(&data);
    // The rectangle was fitted on the screen, but the record keeps document coordinates.
    text->MakeRecord({.rect = RDocumentTransformer().ToDocumentRect(rect),
                      .style = sCurrentStyle,
                      .justification = static_cast<int>(sJustification)});
    std::unique_ptr<RPageObject> object = std::move(text);
    RPageObject* placed = data.InsertObject(object).object;
    if (!placed) return;
    data.LoadObjectData(*placed);
    OpenEditFrameOn(*placed);
    // The record's field is too short for some font names.
    if (Editor* editor = GetEditor()) editor->SetStyle(sCurrentStyle, {});
}

// A text without words is not worth an undo, and one that was never saved leaves the page unchanged.
void RTextPanel::DiscardBlankText(bool withPuff) {
    RPage* page = GetCurrentPage();
    if (!page || !GetFrame() || !GetFrame()->IsBlank()) return;
    // Held here because GetFrame no longer leads to the object once the frame maker has forgotten
    // it.
    RPageObject& text = GetFrame()->GetObject();
    RPageData& data = page->GetData();
    if (withPuff) PlayPuffAt(GetPuffEffects(), text.GetScreenRect());
    mFrameMaker->ForgetObject(text);
    text.Hide();
    data.RemoveFromList(text);
    if (data.GetFile()->GetHeader().FindEntry(text.GetId(), kTextObject)) page->SetModified(true);
    mOwner->Receive({EaselMessage::kObjectsChanged});
}

// Needs an open edit frame, which KeyDown makes sure of before it tries the shortcuts.
void RTextPanel::DeleteTextObject() {
    if (GetFrame()->IsBlank()) return DiscardBlankText(true);
    RPageObject& text = GetFrame()->GetObject();
    PlayPuffAt(GetPuffEffects(), text.GetScreenRect());
    mFrameMaker->ForgetObject(text);
    // Refused only for an object that is no longer on the page.
    (void)GetCurrentPage()->GetData().DeleteObject(text);
}

// True means that the press is used up. False passes it on, to the frame for a grip or to the text
// tool for the bare page.
bool RTextPanel::MouseDown(const MousePress& press) {
    if (!IsActive() || !mCanvasRect.Contains(press.where) || PanelHost::FindCanvas()->IsInObjectEditMode())
        return false;
    // A press during reading does nothing but stop it, so the child does not move the caret or
    // start a text by accident.
    if (mSpeaking) {
        StopSpeaking();
        return true;
    }
    if (GetFrame() && GetFrame()->IsGrip(press.where)) return false;

    if (!GetEditor() || !GetEditor()->GetFrameRect().Contains(press.where)) {
        // The blank text goes before the search, or FindTextAt could find it again.
        DiscardBlankText(true);
        mFrameMaker->CloseEditFrame();
        RPageObject* text = FindTextAt(press.where);
        // On the bare page the press goes on to the text tool.
        if (!text) return false;
        OpenEditFrameOn(*text);
    }
    // A press that has just opened a text is also given to its editor, so one click both opens the
    // text and sets the caret.
    if (Editor* editor = GetEditor()) PressInText(*editor, press);
    FollowEditor();
    return true;
}

void RTextPanel::PressInText(Editor& editor, const MousePress& press) {
    if (press.contextual) {
        if (editor.SpellingMenu(press.where) == SpellingCommand::kCheckSpelling)
            SendTo(this, TextPanelMessage::kCheckSpelling);
        return;
    }
    mSelecting = true;
    // Taken out at each press, so a remembered double click serves the very next press only. Two
    // quick presses store it, and a third one in time and at most 2 away each way selects the
    // paragraph. A fourth finds nothing stored.
    const std::optional<DoubleClick> last = std::exchange(mDoubleClick, {});
    if (last && sysGetMilliseconds() - last->time <= kDoubleClickMilliseconds &&
        std::abs(press.where.x - last->where.x) <= kClickSlack &&
        std::abs(press.where.y - last->where.y) <= kClickSlack) {
        editor.SelectParagraphAt(press.where);
    } else if (press.clickCount > 1) {
        mDoubleClick = DoubleClick{press.where, sysGetMilliseconds()};
        editor.BeginTrack(press.where);
    } else {
        editor.MouseDown(press.where);
    }
}

bool RTextPanel::MouseMoved(Point point) {
    if (!mSelecting || !GetEditor()) return false;
    GetEditor()->MouseDrag(point);
    return true;
}

bool RTextPanel::MouseUp(Point point) {
    // A release without a press in a text does nothing, which is why Activate can call this at any
    // time.
    if (!std::exchange(mSelecting, false) || !GetEditor()) return false;
    GetEditor()->MouseUp(point);
    FollowEditor();
    return false;
}

bool RTextPanel::TextInput(std::u16string_view text) {
    // Tab goes on to the frame maker, which moves to the next text. The arrows come again, with their modifiers.
    const char16_t key = text.front();
    const bool arrow = key >= platform::kLeftCharacter && key <= platform::kDownCharacter;
    if (key == platform::kTabCharacter || arrow || !GetEditor() || !GetEditor()->TextInput(text)) return false;
    FollowEditor();
    return true;
}

bool RTextPanel::KeyDown(const zfxKeyStroke& key) {
    Editor* editor = GetEditor();
    if (!editor || !editor->IsActive()) return false;
    // The modifiers have to be Command alone. With Shift held as well, the key goes to the editor.
    if (key.modifiers == zfxKeyStroke::kCommand && HandleShortcut(key)) return true;
    if (!editor->KeyDown(key)) return false;
    FollowEditor();
    return true;
}

bool RTextPanel::HandleShortcut(const zfxKeyStroke& key) {
    switch (key.code) {
        case zfxKey::kBackspace:
            // The editor goes with its text, so the true returned here also keeps KeyDown from
            // using its pointer again.
            DeleteTextObject();
            return true;
        case 'A':
            GetEditor()->SelectAll();
            FollowEditor();
            return true;
        case 'B':
            // HandleStyleMessage reads the new state from the button, so the key works the button
            // instead of styling the text itself.
            Button(ids::TextPanel::kBold).Click();
            return true;
        case 'I':
            Button(ids::TextPanel::kItalic).Click();
            return true;
        case 'U':
            Button(ids::TextPanel::kUnderline).Click();
            return true;
        default:
            return false;
    }
}

void RTextPanel::Activate(bool active) {
    // The release may go to another window, and the editor takes no keys until it has come.
    MouseUp({});
    if (Editor* editor = GetEditor()) editor->UpdateActiveState();
    if (active)
        FollowEditor();
    else
        StopSpeaking();
}

void RTextPanel::Cut() {
    if (Editor* editor = GetEditor()) editor->Cut();
}

void RTextPanel::Copy() {
    if (const Editor* editor = GetEditor()) editor->Copy();
}

void RTextPanel::Paste() {
    if (Editor* editor = GetEditor()) editor->Paste();
}

void RTextPanel::Clear() {
    const char16_t backspace = platform::kBackspaceCharacter;
    // Deletes the selection as a typed backspace would, with the same update afterwards. At a bare
    // caret a backspace would eat the character before it, hence the test.
    if (GetEditor() && !GetEditor()->GetSelection().IsCaret() && !mPronounceDialog) TextInput({&backspace, 1});
}

}  // namespace Tintora
