#include "Tintora/document/objects/TextEditorHost.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"

namespace Tintora {
namespace {

bool IsSelectedOnCurrentPage(const RTextPageObject* object) {
    const RPage* page = object ? App().GetCurrentPage() : nullptr;
    return page && page->GetData().GetSelectedObject() == object;
}

// Due once the editor has asked to be drawn.
bool StepTextObject(vObject& object) {
    return object.isTimerDue();
}

// The editor has already put the rows it changed into the frame's dirty region, so that a keystroke in a long text
// repairs only its lines; here the object only follows the editor's frame and sleeps until it is asked again.
void PreDrawTextObject(vObject& object, const Editor& editor) {
    if (!StepTextObject(object)) return;
    object.nextFrameTime = vObject::kNever;
    object.bounds = object.clipRect = editor.GetFrameRect();
}

void DrawTextObject(vObject& object, Editor& editor) {
    if (object.hidden) return;
    dcRegion saved;
    if (dcGetClipRegion(saved) != kNoError) return;
    const ScopeExit restore([&] { dcSetClipRegion(saved); });
    dcRegion clip = object.clipRect.IsEmpty() ? dcRegion() : saved;
    dcSectRegionRect(clip, object.clipRect);
    const Rect& canvas = App().GetLayoutCanvasRect();
    if (clip.isEmpty() || !clip.bounds().Intersects(canvas)) return;
    dcSectRegionRect(clip, canvas);
    dcSetClipRegion(clip);
    editor.Draw();
    // Only the text being edited shows its caret.
    if (IsSelectedOnCurrentPage(object.owner<RTextPageObject>()) && editor.IsActive()) editor.BlinkCaret();
}

}  // namespace

Editor* TextEditorHost::OpenEditor(RTextPageObject* object, bool makeScreenObject) {
    auto editor = std::make_unique<Editor>(PageScreen::FramePort());
    editor->SetTextObjectMode(true);
    editor->SetMultiStyle(true);
    editor->SetKeyFilter(UEditKeyFilters::TextFieldFilter);
    Editor* const opened = editor.get();
    Opened& record = mOpened[opened];
    record.editor = std::move(editor);
    record.owner = object;
    if (object) object->mEditor = opened;
    if (makeScreenObject) MakeScreenObject(record);
    return opened;
}

void TextEditorHost::CloseEditor(Editor* editor) {
    const auto opened = mOpened.find(editor);
    if (opened == mOpened.end()) return;
    RemoveScreenObject(opened->second);
    mOpened.erase(opened);
}

void TextEditorHost::PutOnScreen(Editor& editor) {
    const auto opened = mOpened.find(&editor);
    if (opened != mOpened.end() && !FindScreenObject(opened->second)) MakeScreenObject(opened->second);
}

void TextEditorHost::SetVisible(Editor& editor, bool visible) {
    const auto opened = mOpened.find(&editor);
    if (opened == mOpened.end()) return;
    if (vObject* object = FindScreenObject(opened->second)) visible ? object->show() : object->hide();
    editor.Invalidate();
}

vObject* TextEditorHost::FindScreenObject(const Opened& opened) {
    vObject* object = opened.screenObjectId != 0 ? vdFindObject(opened.screenObjectId) : nullptr;
    // Ids are reused, so the id alone could name another editor's object.
    return object && object == opened.editor->GetDisplayObject() ? object : nullptr;
}

void TextEditorHost::MakeScreenObject(Opened& opened) {
    Editor& editor = *opened.editor;
    opened.screenObjectId = vdNewObjectWithProcs(
        kScreenObjectFlags, 0, {}, StepTextObject,
        [&editor](vObject& object, dcRegion&) { PreDrawTextObject(object, editor); },
        [&editor](vObject& object) { DrawTextObject(object, editor); });
    vObject* object = vdFindObject(opened.screenObjectId);
    editor.SetDisplayObject(object);
    if (!object) return;
    object->running = false;
    object->clipToRect = true;
    object->clipRect = {};
    object->userData1 = opened.owner;
    // Drawn at the next frame, when the first step gives it the editor's frame.
    object->nextFrameTime = 0;
    object->changed = true;
}

void TextEditorHost::RemoveScreenObject(Opened& opened) {
    vObject* object = FindScreenObject(opened);
    opened.editor->SetDisplayObject(nullptr);
    opened.screenObjectId = 0;
    if (!object) return;
    // During a frame the object lingers to its end, and must not call back into an editor that has gone.
    object->setProcs([](vObject&) { return false; }, [](vObject&, dcRegion&) {}, [](vObject&) {});
    object->userData1 = nullptr;
    vObject::remove(object);
}

TextEditorHost& GetTextEditorHost() {
    // Never taken down: text objects may outlive the end of main.
    static TextEditorHost* const host = new TextEditorHost;
    return *host;
}

}  // namespace Tintora
