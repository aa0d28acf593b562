#pragma once

#include <functional>

#include "Tintora/Sources/Interface/dialogs/RDlgTextEntry.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"

namespace Tintora {

enum class NamePrompt { kPicture = 7211, kSound = 7212 };

// Asks for the name of a picture. It ends with OK only for a name that can be a file's and that the owner accepts;
// GetText gives it.
class RDlgEnterName : public RDlgTextEntry {
public:
    RDlgEnterName(CListener* owner, MessageCode replyCode, const tString& name = "Entername");

    // A name for which `exists` answers true gets the warning, and the dialog stays.
    void SetNameCheck(std::function<bool(const std::string&)> exists, Warning warning = Warning::kNameAlreadyUsed);
    [[nodiscard]] Status Open(NamePrompt prompt, const std::string& proposedName);

protected:
    bool Accept() override;

private:
    std::function<bool(const std::string&)> mExists;
    Warning mWarning = Warning::kNameAlreadyUsed;
};

}  // namespace Tintora
