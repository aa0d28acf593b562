#pragma once

#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

class RSound;

// The sound of a page, or one of a library's. It plays from its archive.
class RSoundPageObject final : public RPageObject {
public:
    RSoundPageObject(FourCC type, int id);
    RSoundPageObject(const RSoundPageObject& source);
    ~RSoundPageObject() override;

    // Null while it is not loaded.
    RSound* GetSound() const { return mSound.get(); }

    bool PlaysFromFile() const override { return true; }
    void LoadData(bool onScreen) override;
    void UnloadData() override;
    bool IsDataDamaged() const override;
    void Hide() override;

    void RestartSound(bool play) override;
    bool IsPlaying() const override;

private:
    std::unique_ptr<RSound> mSound;
};

}  // namespace Tintora
