#pragma once

#include "Tintora/Sources/Text/editor/Editor.h"

namespace Tintora {

// The text field of a dialog: an editor with a screen object of its own. It draws only its text, with a light caret,
// over whatever dark well the dialog has put behind it, and it shows only inside the canvas rectangle. The first
// baseline lies one line height below the frame's top.
class voTextEdit : public Editor {
public:
    voTextEdit();
    ~voTextEdit() override;

    // A `lineLimit` of 1 makes a single line that scrolls.
    void Init(const Rect& frame, const EditorTextStyle& style, int lineLimit = 1, int maxLength = 0);
    // Leaves the selection and the Edit menu alone, unlike Editor::Activate.
    void Activate() { BecomeActive(); }

    using Editor::FilterText;

private:
    int mObjectId = 0;
};

// Takes the spaces off both ends. False, leaving the text as it is, when there would be nothing left.
bool TrimSpaces(std::string& text);

}  // namespace Tintora
