#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgTextEntry.h"

namespace Tintora {

class RUserStrip;

// Asks who is painting: a known name is picked, or a new one typed. It shows itself, starts that user's session and
// queues AppMessage::kLogInFinished for the application, which owns it.
class RLoginDialog : public RDlgTextEntry {
public:
    // Without `canCancel` there is nobody to go back to, and a Bye button stands in the place of Cancel.
    explicit RLoginDialog(bool canCancel);
    ~RLoginDialog() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    bool Accept() override;
    int GetAcceptedValue() const override;
    void TextChanged() override;
    void DrawContents() override;

private:
    void CreateUserStrip();
    void RemoveChosenUser();

    std::unique_ptr<RUserStrip> mUsers;
    RTextDrawingObject* mWelcome = nullptr;
    tString mWelcomeText;
};

}  // namespace Tintora
