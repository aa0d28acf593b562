#include "Tintora/document/objects/RSoundPageObject.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/waves/waveObj.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/document/files/RGVXFile.h"

namespace Tintora {
namespace {

// While a player is held, the watch looks this often whether its sound has ended.
constexpr platform::Duration kEndWatchInterval = std::chrono::milliseconds(500);

}  // namespace

RSoundPageObject::RSoundPageObject(FourCC type, int id) : RPageObject(type, id) {
    SetPlayable(true);
}

RSoundPageObject::RSoundPageObject(const RSoundPageObject& source) : RPageObject(source) {}

RSoundPageObject::~RSoundPageObject() = default;

void RSoundPageObject::LoadData(bool /*onScreen*/) {
    if (mLoaded) return;
    // Read from its own archive: another open one may hold some other sound of that id.
    RGVXFile* file = GetArchive();
    if (!file || (!file->IsOpen() && file->Open() != kNoError)) return;
    // A sound that cannot be read stays silent.
    if (file->ReadResource(GetId(), GetType(), mBytes) != kNoError) mBytes.reset();
    mLoaded = true;
}

void RSoundPageObject::UnloadData() {
    GiveBackPlayer();
    mBytes.reset();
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

// Filling the ring of a new player takes some 0.2 ms a second of sound, 3 ms at most, before the sound starts.
void RSoundPageObject::RestartSound(bool play) {
    GiveBackPlayer();
    if (!play || !mBytes) return;
    auto sound = std::make_unique<RSound>();
    if (sound->LoadFromSource(mBytes.get(), false) != kNoError || sound->Play(true) != kNoError) return;
    mSound = std::move(sound);
    mEndWatch.Start(kEndWatchInterval, kEndWatchInterval);
}

void RSoundPageObject::GiveBackPlayer() {
    mEndWatch.Stop();
    if (mSound) mSound->Stop();
    mSound.reset();
}

bool RSoundPageObject::IsPlaying() const {
    return mSound && mSound->IsPlaying();
}

}  // namespace Tintora
