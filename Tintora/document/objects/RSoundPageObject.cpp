#include "Tintora/document/objects/RSoundPageObject.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/waves/waveObj.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/document/files/RGVXFile.h"

namespace Tintora {

RSoundPageObject::RSoundPageObject(FourCC type, int id) : RPageObject(type, id) {
    SetPlayable(true);
}

RSoundPageObject::RSoundPageObject(const RSoundPageObject& source) : RPageObject(source) {}

RSoundPageObject::~RSoundPageObject() = default;

void RSoundPageObject::LoadData(bool /*onScreen*/) {
    if (mSound) return;
    // Without its own archive the player would search every open one, and find some other sound of that id.
    RGVXFile* file = GetArchive();
    if (!file || (!file->IsOpen() && file->Open() != kNoError)) return;
    mSound = std::make_unique<RSound>(GetId(), 0, file->GetArchive());
    mLoaded = true;
}

void RSoundPageObject::UnloadData() {
    mSound.reset();
    mLoaded = false;
}

// The player reads the sound only once it plays, and would then stay silent without a word.
bool RSoundPageObject::IsDataDamaged() const {
    const OwnedHandle data = CopyData();
    return CatchStatus([&] { (void)waveObjCreate(data.get(), {}, nullptr, 0); }) != kNoError;
}

void RSoundPageObject::Hide() {
    RPageObject::Hide();
    RestartSound(false);
}

void RSoundPageObject::RestartSound(bool play) {
    if (!mSound) return;
    mSound->Stop();
    if (play) (void)mSound->Play(true);
}

bool RSoundPageObject::IsPlaying() const {
    return mSound && mSound->IsPlaying();
}

}  // namespace Tintora
