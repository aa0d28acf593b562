#pragma once

#include <map>
#include <memory>

#include "Tintora/Sources/Text/editor/Editor.h"

namespace Tintora {

class RTextPageObject;

// Makes and takes down the editors of loaded text objects, each with the screen object that shows it on the canvas.
// The screen object belongs to its text object (its owner reference) and draws the editor when the driver composes a
// frame, clipped to the editor's frame and the canvas.
class TextEditorHost {
public:
    // A screen object that can be dragged, of the text objects' kind.
    static constexpr std::uint32_t kScreenObjectFlags = 0x2009;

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
        RTextPageObject* owner = nullptr;
        int screenObjectId = 0;
    };

    // Null once the driver has disposed of the object.
    static vObject* FindScreenObject(const Opened& opened);
    static void MakeScreenObject(Opened& opened);
    static void RemoveScreenObject(Opened& opened);

    std::map<const Editor*, Opened> mOpened;
};

// The one host, made on first use.
TextEditorHost& GetTextEditorHost();

}  // namespace Tintora
