#include "Tintora/document/objects/TextEditorHost.h"

#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kTextKind = 9;

}  // namespace

Editor* TextEditorHost::OpenEditor(RTextPageObject* object, bool makeScreenObject) {
    auto editor = std::make_unique<Editor>(PageScreen::FramePort());
    editor->SetTextObjectMode(true);
    editor->SetMultiStyle(true);
    editor->SetKeyFilter(UEditKeyFilters::TextFieldFilter);
    Editor* const opened = editor.get();
    mOpened[opened].editor = std::move(editor);
    if (object) object->mEditor = opened;
    if (makeScreenObject) PutOnScreen(*opened);
    return opened;
}

void TextEditorHost::CloseEditor(Editor* editor) {
    const auto opened = mOpened.find(editor);
    if (opened == mOpened.end()) return;
    opened->second.screenObject.reset();
    mOpened.erase(opened);
}

void TextEditorHost::PutOnScreen(Editor& editor) {
    const auto opened = mOpened.find(&editor);
    if (opened == mOpened.end()) return;
    std::optional<RDrawnSprite>& screenObject = opened->second.screenObject;
    if (screenObject && screenObject->Get()) return;
    const auto draw = [&editor] {
        editor.Draw();
        editor.BlinkCaret();
    };
    screenObject.emplace(editor.GetFrameRect(), draw, vObject::kMovableMark | kTextKind);
    editor.SetDisplayObject(screenObject->Get());
}

void TextEditorHost::SetVisible(Editor& editor, bool visible) {
    const auto opened = mOpened.find(&editor);
    if (opened == mOpened.end()) return;
    if (opened->second.screenObject) opened->second.screenObject->SetVisible(visible);
    editor.Invalidate();
}

TextEditorHost& GetTextEditorHost() {
    // Never taken down: text objects may outlive the end of main.
    static TextEditorHost* const host = new TextEditorHost;
    return *host;
}

}  // namespace Tintora
