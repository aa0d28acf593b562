#pragma once

#include <memory>

#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

class RCanvas;
class RPage;

// Where a running show draws its slides and plays what is on them: movies, animations, sounds and words read
// aloud. It tells the module when what the slide waits for is over. The slide-show module owns it.
class RSlideShowCanvas : public RInputObject, public CListener {
public:
    // What the slide waits for before it is reported; other kinds are reported at the next idle pass.
    enum WaitKind : int { kNoWait = 0, kReading = 3, kSound = 4, kOther = 7 };

    // `module` is told when what the slide waits for is over.
    RSlideShowCanvas(const Rect& bounds, CListener& module);
    ~RSlideShowCanvas() override;

    const Rect& GetBounds() const { return mBounds; }
    void SetRunning(bool running) { mRunning = running; }
    bool IsRunning() const { return mRunning; }
    void SetWaitKind(int kind) { mWaitKind = kind; }
    int GetWaitKind() const { return mWaitKind; }

    // Makes the page the project's current one, and shows it with its objects.
    void ShowPage(RPage& page);
    // The page's movies and Flash animations: kPlayAll rewinds and starts them, kStopMedia stops them.
    void StartOrStopMedia(CanvasMessage code);
    void PlayPageSounds();
    void StopPageSounds();
    void ReadPageTextAloud();
    void StopSpeech();
    // For the buttons of the slide's playing animations. True when one takes it.
    bool TrackMediaPointer(InputEvent::Kind event, Point where);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Idle(std::uint32_t now) override;

private:
    bool AreSoundsPlaying() const;

    Rect mBounds;
    CListener& mModule;
    std::unique_ptr<RCanvas> mCanvas;
    bool mRunning = false;
    bool mSpeaking = false;
    bool mSoundsPlaying = false;
    int mWaitKind = kNoWait;
};

}  // namespace Tintora
