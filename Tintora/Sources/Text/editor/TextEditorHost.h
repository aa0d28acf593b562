#pragma once

#include <map>
#include <memory>

#include "Tintora/Sources/Text/editor/Editor.h"
#include "Tintora/document/objects/TextEditing.h"

namespace Tintora {

class RTextPageObject;

// Makes and takes down the editors of loaded text objects, each with the screen object that shows it on the canvas.
// The screen object belongs to its text object (its owner reference) and draws the editor when the driver composes a
// frame, clipped to the editor's frame and the canvas.
class TextEditorHost final : public TextEditors {
public:
    // A screen object that can be dragged, of the text objects' kind.
    static constexpr std::uint32_t kScreenObjectFlags = 0x2009;

    TextEditorHost() = default;

    TextEditing& Open(RTextPageObject& object) override;
    void Close(TextEditing* editing) override;

    // The editor of a loaded text object; null while it is not loaded.
    Editor* FindEditor(const RTextPageObject& object) const;

private:
    class Opened;

    std::map<const TextEditing*, std::unique_ptr<Opened>> mOpened;
};

// The one host, made on first use.
TextEditorHost& GetTextEditorHost();

// The editor of a loaded text object; null while it is not loaded.
Editor* FindTextEditor(const RTextPageObject& object);

}  // namespace Tintora
