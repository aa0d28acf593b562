#pragma once

#include "Tintora/Sources/Interface/panels/RToolPanel.h"
#include "platform/base/Value.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"

namespace Tintora {

class RAlphaSimpleBitmap;
class RStripCounter;

// What the Text button opens in small-kids mode: a strip of letters, each of which says its name and can be stamped.
class RAlphaPanel final : public RToolPanel {
public:
    struct tAlphaPanelSaveData {
        std::int16_t letter = 0;
    };

    explicit RAlphaPanel(CListener* owner);
    ~RAlphaPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    class LetterStrip;

    void RestoreSettings() override;
    void SaveSettings() override;
    void ReadAlphabet();
    void BuildLetterStrip();
    void RenderLetterTiles();
    void PickLetter(int index);
    void UpdateStamp();
    int GetLetterSoundID(int index) const;

    std::u16string mLetters;
    platform::Font mFont;
    platform::Value mLetterSounds;
    int mCurrentLetter = 0;
    RAlphaSimpleBitmap* mLetterTool = nullptr;
    std::unique_ptr<LetterStrip> mStrip;
    std::unique_ptr<RStripCounter> mCounter;
};

}  // namespace Tintora
