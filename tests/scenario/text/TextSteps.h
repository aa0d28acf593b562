// What the scenarios of texts have in common.
#pragma once

#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "platform/events/TestDriver.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {

using platform::Key;
using Words = std::vector<std::string>;

// The editor is looked up anew at each call, so it changes when a click or Tab moves to another
// text. The text panel must be open.
inline Tintora::Editor& Edited() {
    return *Tintora::FindTextPanel()->GetEditor();
}

inline Words TextsOnPage() {
    Words texts;
    for (const auto* text : Page().GetData().GetExistingObjects(Tintora::kTextObject))
        texts.push_back(text->GetSpokenText());
    return texts;
}

inline void StartText(const std::string& words, int y = 60) {
    if (!Tintora::FindTextPanel()) Click("Text");
    Click(OnCanvas(40, y));
    if (!words.empty()) Type(words);
}

// The caret point lies at the foot of its line, so 8 higher is within the letters.
inline Point Before(int offset) {
    return Edited().CaretPointAt(offset) - Point{0, 8};
}

inline void Choose(const std::string& popup, const std::string& item) {
    // The answer must be waiting before the click that opens the menu.
    platform::AnswerNextPopUpMenu(item);
    Click(popup);
}

inline void Undo() {
    PressKey(Key::kZ, platform::kCommandKey);
}

}  // namespace test
