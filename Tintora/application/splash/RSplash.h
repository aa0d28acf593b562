#pragma once

#include "Tintora/application/RInputObject.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/messaging/RTimer.h"

namespace Tintora {

// The first screen: the program's name dances to a short tune, until time is up or the child clicks or types. It then
// asks for the log-in, and stays behind that dialog.
class RSplash : public RModule, public RInputObject {
public:
    RSplash();
    ~RSplash() override;

    [[nodiscard]] Status Load() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool TextInput(std::u16string_view text) override;

private:
    void Finish();

    RTimer mTimer;
    bool mAnimationLoaded = false;
};

}  // namespace Tintora
