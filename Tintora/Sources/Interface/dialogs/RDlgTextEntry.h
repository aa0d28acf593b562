#pragma once

#include <memory>
#include <string>

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

namespace Tintora {

class voTextEdit;

// The base of the dialogs that have one line to type in, by keyboard or with an alphabet on the screen.
class RDlgTextEntry : public RDlgBase {
public:
    using RDlgBase::RDlgBase;
    ~RDlgTextEntry() override;

    // What is in the field, in UTF-8, without spaces at its ends.
    std::string GetText() const;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool TextInput(std::u16string_view text) override;
    bool MouseDown(const MousePress& press) override;

protected:
    // The text starts selected, so that typing replaces it.
    void AddField(int part, const std::string& text, int maxLength);
    // Fills the part with keys named "Letter.A" to "Letter.Z", "Letter.Space" and "Letter.Delete".
    void AddAlphabet(int part);
    void SetText(const std::string& text);
    virtual void TextChanged() {}
    void DrawContents() override;

private:
    void Type(std::u16string_view text);

    Rect mFieldRect;
    std::shared_ptr<voTextEdit> mField;
};

}  // namespace Tintora
