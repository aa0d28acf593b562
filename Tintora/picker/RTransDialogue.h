#pragma once

#include <memory>
#include <string>

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "platform/base/Pixel.h"

namespace Tintora {

class RBMOBitmapScroller;
class RPage;

// Chooses how one slide comes in: its picture transition and the sound that plays with it, with a preview of both
// from the show's background colour to the slide. OK stores them in the slide and its project.
class RTransDialogue : public RDlgBase {
public:
    static constexpr int kLastPictureTransition = 29;
    static constexpr int kLastSoundTransition = 31;

    RTransDialogue(CListener* owner, MessageCode replyCode);
    ~RTransDialogue() override;

    // Fails without a slide, or when the dialog cannot open.
    [[nodiscard]] Status Run(RPage* page);
    RPage* GetPage() const { return mPage; }
    int GetPictureTransition() const { return mPictureIndex; }
    int GetSoundTransition() const { return mSoundIndex; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    // Return and Enter choose, Escape cancels and Backspace paints the screen behind the dialog again.
    bool HandleChar(char16_t key);

    // The names that "Transitions.plist" gives; empty for a number that it lacks.
    static std::string GetGraphicsTransitionName(int index);
    static std::string GetSoundTransitionName(int index);

    // Plays the transition into the canvas of the screen, from the show's colour to the slide, with its sound.
    void Preview();
    void RunTransitionEffect(platform::PixelView from, platform::PixelView to, int graphicsIndex, int soundIndex);

protected:
    bool TextInput(std::u16string_view text) override;
    bool Accept() override;
    void DrawContents() override;

private:
    void SelectGraphicsTransition(int index);
    void SelectSoundTransition(int index);

    RPage* mPage = nullptr;
    int mPictureIndex = 0;
    int mSoundIndex = 0;
    std::unique_ptr<RBMOBitmapScroller> mPictureStrip;
    std::unique_ptr<RBMOBitmapScroller> mSoundStrip;
};

}  // namespace Tintora
