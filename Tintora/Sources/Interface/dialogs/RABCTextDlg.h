#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgTextEntry.h"

namespace Tintora {

// Asks for the letters that the alphabet brush paints, starting from the present ones. GetText gives them.
class RABCTextDlg : public RDlgTextEntry {
public:
    RABCTextDlg(CListener* owner, MessageCode replyCode);

    [[nodiscard]] Status Open();
};

}  // namespace Tintora
