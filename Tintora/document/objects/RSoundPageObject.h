#pragma once

#include "Tintora/document/objects/RPageObject.h"
#include "platform/events/Timer.h"

namespace Tintora {

class RSound;

// The sound of a page, or one of a library's. It plays from its archive. Loaded, it keeps the bytes of its sound; a
// player, whose ring holds up to 15 s of the sound's frames, is made each time it starts and given back as it is
// stopped, or soon after it ends.
class RSoundPageObject final : public RPageObject {
public:
    RSoundPageObject(FourCC type, int id);
    RSoundPageObject(const RSoundPageObject& source);
    ~RSoundPageObject() override;

    // Null while it is silent.
    RSound* GetSound() const { return mSound.get(); }

    bool PlaysFromFile() const override { return true; }
    void LoadData(bool onScreen) override;
    void UnloadData() override;
    bool IsDataDamaged() const override;
    void Hide() override;

    void RestartSound(bool play) override;
    bool IsPlaying() const override;

private:
    void GiveBackPlayer();

    OwnedHandle mBytes;
    std::unique_ptr<RSound> mSound;
    // Looks for the end of the sound, which the render thread only marks.
    platform::Timer mEndWatch{[this] {
        if (!IsPlaying()) GiveBackPlayer();
    }};
};

}  // namespace Tintora
