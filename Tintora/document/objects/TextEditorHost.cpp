#include "Tintora/document/objects/TextEditorHost.h"

#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kTextKind = 9;

}  // namespace

TextEditorHost::TextEditorHost() : mEditor(PageScreen::FramePort()) {
    mEditor.SetTextObjectMode(true);
    mEditor.SetMultiStyle(true);
    mEditor.SetKeyFilter(UEditKeyFilters::TextFieldFilter);
}

void TextEditorHost::PutOnScreen() {
    // Leaving a screen removes all of its objects, though the page may stay loaded.
    if (mSprite && mSprite->Get()) return;
    const auto draw = [this] {
        mEditor.Draw();
        mEditor.BlinkCaret();
    };
    mSprite.emplace(mEditor.GetFrameRect(), draw, vObject::kMovableMark | kTextKind);
    mEditor.SetDisplayObject(mSprite->Get());
}

void TextEditorHost::SetVisible(bool visible) {
    if (mSprite) mSprite->SetVisible(visible);
    mEditor.Invalidate();
}

}  // namespace Tintora
