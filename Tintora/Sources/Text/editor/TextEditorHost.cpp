#include "Tintora/Sources/Text/editor/TextEditorHost.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"

namespace Tintora {
namespace {

bool IsSelectedOnCurrentPage(const RTextPageObject* object) {
    const RPage* page = object ? GetCurrentPage() : nullptr;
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
    const ScopeExit restore([&] { (void)dcSetClipRegion(saved); });
    dcRegion clip = object.clipRect.IsEmpty() ? dcRegion() : saved;
    dcSectRegionRect(clip, object.clipRect);
    const Rect& canvas = RSmartLayout::GetCurrent().GetCanvasRect();
    if (clip.isEmpty() || !clip.bounds().Intersects(canvas)) return;
    dcSectRegionRect(clip, canvas);
    (void)dcSetClipRegion(clip);
    editor.Draw();
    // Only the text being edited shows its caret.
    if (IsSelectedOnCurrentPage(object.owner<RTextPageObject>()) && editor.IsActive()) editor.BlinkCaret();
}

// Registered as the program loads, so that every text object finds it.
[[maybe_unused]] const bool kRegistered =
    (TextEditors::Register([]() -> TextEditors& { return GetTextEditorHost(); }), true);

}  // namespace

// One text object's editor, with its screen object.
class TextEditorHost::Opened final : public TextEditing {
public:
    explicit Opened(RTextPageObject& owner) : mEditor(PageScreen::FramePort()), mOwner(owner) {
        mEditor.SetTextObjectMode(true);
        mEditor.SetMultiStyle(true);
        mEditor.SetKeyFilter(UEditKeyFilters::TextFieldFilter);
    }
    ~Opened() override { RemoveScreenObject(); }

    Editor& GetEditor() { return mEditor; }
    const RTextPageObject& GetOwner() const { return mOwner; }

    void Load(const Rect& frame, const TextRecord* record, ByteSpan styles) override {
        if (!record) {
            mEditor.Init(frame, {});
            return;
        }
        mEditor.Init(frame, record->style);
        mEditor.SetJustification(static_cast<Editor::Justification>(record->justification));
        mEditor.SetText(record->text, true, false, true);
        if (std::optional<MultiStyleStorage> runs = Editor::TableToStyleRuns(styles, mEditor.GetLength()))
            mEditor.SetStyleRuns(std::move(*runs), {});
    }
    TextRecord Read() const override {
        return {.rect = mEditor.GetFrameRect(),
                .style = mEditor.GetStyleAtSelection(),
                .justification = static_cast<int>(mEditor.GetJustification()),
                .text = mEditor.CopyTextUTF8()};
    }
    Bytes ReadStyles() const override { return Editor::StyleRunsToTable(mEditor.GetStyleStorage()); }
    std::string CopyTextUTF8() const override { return mEditor.CopyTextUTF8(); }
    bool IsEmpty() const override { return mEditor.GetLength() == 0; }

    Rect GetFrameRect() const override { return mEditor.GetFrameRect(); }
    void SetFrameRect(const Rect& rect) override { mEditor.SetFrameRect(rect); }
    bool IsModified() const override { return mEditor.IsModified(); }
    bool SetModified(bool modified) override { return mEditor.SetModified(modified); }
    void DrawTextInRect(const Rect& rect) override { mEditor.DrawTextInRect(rect); }

    void PutOnScreen() override {
        if (!FindScreenObject()) MakeScreenObject();
    }
    void SetVisible(bool visible) override {
        if (vObject* object = FindScreenObject()) visible ? object->show() : object->hide();
        mEditor.Invalidate();
    }

private:
    // Null once the driver has disposed of the object.
    vObject* FindScreenObject() const {
        vObject* object = mScreenObjectId != 0 ? vdFindObject(mScreenObjectId) : nullptr;
        // Ids are reused, so the id alone could name another editor's object.
        return object && object == mEditor.GetDisplayObject() ? object : nullptr;
    }

    void MakeScreenObject() {
        Editor& editor = mEditor;
        mScreenObjectId = vdNewObjectWithProcs(
            kScreenObjectFlags, 0, {}, StepTextObject,
            [&editor](vObject& object, dcRegion&) { PreDrawTextObject(object, editor); },
            [&editor](vObject& object) { DrawTextObject(object, editor); });
        vObject* object = vdFindObject(mScreenObjectId);
        editor.SetDisplayObject(object);
        if (!object) return;
        object->running = false;
        object->clipToRect = true;
        object->clipRect = {};
        object->userData1 = &mOwner;
        // Drawn at the next frame, when the first step gives it the editor's frame.
        object->nextFrameTime = 0;
        object->changed = true;
    }

    void RemoveScreenObject() {
        vObject* object = FindScreenObject();
        mEditor.SetDisplayObject(nullptr);
        mScreenObjectId = 0;
        if (!object) return;
        // During a frame the object lingers to its end, and must not call back into an editor that has gone.
        object->setProcs([](vObject&) { return false; }, [](vObject&, dcRegion&) {}, [](vObject&) {});
        object->userData1 = nullptr;
        vObject::remove(object);
    }

    Editor mEditor;
    RTextPageObject& mOwner;
    int mScreenObjectId = 0;
};

TextEditing& TextEditorHost::Open(RTextPageObject& object) {
    auto opened = std::make_unique<Opened>(object);
    TextEditing& editing = *opened;
    mOpened[&editing] = std::move(opened);
    return editing;
}

void TextEditorHost::Close(TextEditing* editing) {
    const auto opened = mOpened.find(editing);
    if (opened != mOpened.end()) mOpened.erase(opened);
}

Editor* TextEditorHost::FindEditor(const RTextPageObject& object) const {
    const auto opened = mOpened.find(object.GetEditing());
    return opened != mOpened.end() ? &opened->second->GetEditor() : nullptr;
}

TextEditorHost& GetTextEditorHost() {
    // Never taken down: text objects may outlive the end of main.
    static TextEditorHost* const host = new TextEditorHost;
    return *host;
}

Editor* FindTextEditor(const RTextPageObject& object) {
    return GetTextEditorHost().FindEditor(object);
}

}  // namespace Tintora
