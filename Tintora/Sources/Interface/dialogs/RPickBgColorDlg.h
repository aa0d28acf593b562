#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

namespace Tintora {

class RDocument;

// Chooses the colour around the slides of a show. OK stores it in the project.
class RPickBgColorDlg : public RDlgBase {
public:
    RPickBgColorDlg(CListener* owner, MessageCode replyCode);

    [[nodiscard]] Status Open(RDocument* project);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool TextInput(std::u16string_view text) override;

protected:
    bool Accept() override;
    void DrawContents() override;

private:
    Rect GetCell(int index) const;

    RDocument* mProject = nullptr;
    int mChosen = 0;
};

}  // namespace Tintora
