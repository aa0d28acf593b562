#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"

namespace Tintora {

// Asks for the name of a recording.
class RDlgEnterSnd : public RDlgEnterName {
public:
    RDlgEnterSnd(CListener* owner, MessageCode replyCode) : RDlgEnterName(owner, replyCode, "EnterSnd") {}

    [[nodiscard]] Status Open(const std::string& proposedName) {
        return RDlgEnterName::Open(NamePrompt::kSound, proposedName);
    }
};

}  // namespace Tintora
