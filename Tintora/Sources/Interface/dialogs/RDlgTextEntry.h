#pragma once

#include <memory>
#include <string>

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/widgets/UEditKeyFilters.h"

namespace Tintora {

class voTextEdit;

// The base of the dialogs that have one line to type in, by keyboard or with an alphabet on the screen.
class RDlgTextEntry : public RDlgBase {
public:
    RDlgTextEntry(CListener* owner, MessageCode replyCode, const tString& name);
    ~RDlgTextEntry() override;

    // What is in the field, in UTF-8, without spaces at its ends.
    std::string GetText() const;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool TextInput(std::u16string_view text) override;
    bool MouseDown(const MousePress& press) override;

protected:
    // The text starts selected, so that typing replaces it.
    void AddField(int part, const std::string& text, int maxLength,
                  UEditKeyFilters::Filter filter = UEditKeyFilters::TextFieldFilter);
    // Fills the part with keys named "Letter.A" to "Letter.Z", "Letter.Space" and "Letter.Delete".
    void AddAlphabet(int part);
    void SetText(const std::string& text);
    const Rect& GetFieldRect() const { return mFieldRect; }
    virtual void TextChanged() {}
    void DrawContents() override;

private:
    void TypeLetter(char16_t letter);
    void Type(std::u16string_view text);

    Rect mFieldRect;
    std::unique_ptr<voTextEdit> mField;
};

}  // namespace Tintora
