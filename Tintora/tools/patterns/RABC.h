// Types the user's alphabet text along the drag, one letter at a time and over and over.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RABC : public RTool {
public:
    // Each letter rings anew, and the release silences the last.
    RABC() : RTool(tool::kABC, ResourceIDOf(tool::kABC)) {
        mSoundSet.rules = {.pressSound = ToolSound::kSpecialFx, .releaseCutsPressSound = true};
    }

    // The whole characters within the first 255 bytes.
    static std::u16string LettersOf(std::string_view utf8);

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void Track(Point point, dcRegion& dirty) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {16, 24, 32}; }
    void OpenContents() override {}

private:
    int GetFontSize() const { return static_cast<int>(std::trunc(mScaledSize + 0.5F)); }
    void MeasureLetters();
    std::u16string_view GetNextLetter() const;
    Size GetLetterBox() const;

    std::u16string mText;
    std::size_t mLetterIndex = 0;
    Size mLetterSize{10, 32};
};

}  // namespace Tintora
