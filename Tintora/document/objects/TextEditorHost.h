#pragma once

#include <map>
#include <memory>
#include <optional>

#include "Tintora/Sources/Interface/widgets/RDrawnSprite.h"
#include "Tintora/Sources/Text/editor/Editor.h"

namespace Tintora {

class RTextPageObject;

// Makes and takes down the editors of loaded text objects, each with the screen object that shows it on the canvas.
class TextEditorHost {
public:
    TextEditorHost() = default;
    TextEditorHost(const TextEditorHost&) = delete;
    TextEditorHost& operator=(const TextEditorHost&) = delete;

    // A new editor, which becomes `object`'s. Without `makeScreenObject` it is drawn only when its owner draws it,
    // until PutOnScreen.
    Editor* OpenEditor(RTextPageObject* object, bool makeScreenObject);
    // Its screen object goes first, then the editor. Nothing for null. The text object forgets its editor itself.
    void CloseEditor(Editor* editor);

    // Gives an open editor a screen object, unless it has one still. Leaving a screen removes all of its objects,
    // though the page may stay loaded.
    void PutOnScreen(Editor& editor);
    void SetVisible(Editor& editor, bool visible);

private:
    struct Opened {
        std::unique_ptr<Editor> editor;
        std::optional<RDrawnSprite> screenObject;
    };

    std::map<const Editor*, Opened> mOpened;
};

// The one host, made on first use.
TextEditorHost& GetTextEditorHost();

}  // namespace Tintora
