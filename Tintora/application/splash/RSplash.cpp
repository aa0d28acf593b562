/*
 * Plays the opening animation and then asks the application for the log-in. Load either goes
 * straight to Finish or starts the title, the tune and a one-shot timer. The timer's message, a
 * click and typed text all end in Finish, and being registered for input is the mark that the
 * request has not been sent yet.
 */
#include "Tintora/application/splash/RSplash.h"

#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/PreferenceKeys.h"
#include "Tintora/application/settings/Settings.h"
#include "content/ids/Splash.h"

namespace Tintora {
namespace {

constexpr FourCC kTimeIsUp = "TOut"_cc;
constexpr std::uint32_t kDurationMs = 2800;

// Either switch is enough. The ini flag counts only when it equals kFalse; any other state leaves
// the splash on.
bool IsSkipped() {
    return CopyAppPreference(kSkipStartupMovieKey).AsBool() ||
           GetIniFlag(GetSettingsFile(), "GeneralSettings", "ShowSplashScreen") == IniFlag::kFalse;
}

}  // namespace

RSplash::RSplash() : RModule("Splash"), mTimer(this, RTimer::kOneShot, kTimeIsUp) {
    mBackgroundId = ids::Splash::kBackdrop;
}

RSplash::~RSplash() {
    vdStopSound(ids::Splash::kTune);
    // The flag stays false when the splash was skipped or the animation failed to load, and then
    // there is nothing to unload.
    if (mAnimationLoaded) vdUnloadAnimation(ids::Splash::kTitle);
}

Status RSplash::Load() {
    if (const Status status = RModule::Load()) return status;
    // Has to come before the skip below: Finish returns at once for an unregistered object, and
    // the log-in would never be requested.
    Register(kMouseButtonEvents | kKeyEvents);
    // The log-in dialog stands on the splash's picture; going straight on to a screen, it would only flash by.
    const bool skipped = IsSkipped();
    if (!skipped || !App().IsLoginless()) {
        DrawBackground();
        App().OpenWindow();
    }
    if (skipped) {
        Finish();
        return kNoError;
    }

    mAnimationLoaded = vdLoadAnimation(ids::Splash::kTitle) >= 0;
    vdNewObject(vObject::kStopAtEnd, ids::Splash::kTitle);
    vdPlaySound(ids::Splash::kTune);
    mTimer.Start(kDurationMs);
    return kNoError;
}

void RSplash::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code == kTimeIsUp) Finish();
}

bool RSplash::MouseDown(const MousePress&) {
    Finish();
    return true;
}

bool RSplash::TextInput(std::u16string_view) {
    Finish();
    return true;
}

void RSplash::Finish() {
    // Lets only the first caller through. If a click comes just before the timer's message is
    // handled, that message finds the object unregistered and no second log-in is requested.
    if (!IsRegistered()) return;
    Unregister();
    mTimer.Stop();
    SendTo(&App(), AppMessage::kLogIn);
}

}  // namespace Tintora
