#pragma once

#include <optional>

#include "Tintora/Sources/Interface/widgets/RDrawnSprite.h"
#include "Tintora/Sources/Text/editor/Editor.h"

namespace Tintora {

// The editor of a loaded text object, with the screen object that shows it on the canvas. The text object owns it.
class TextEditorHost {
public:
    TextEditorHost();

    Editor& GetEditor() { return mEditor; }
    // Until then the text is drawn only when its owner draws it.
    void PutOnScreen();
    void SetVisible(bool visible);

private:
    Editor mEditor;
    std::optional<RDrawnSprite> mSprite;
};

}  // namespace Tintora
