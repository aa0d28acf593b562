#pragma once

#include <functional>
#include <string>

#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"

namespace Tintora {

// Queued for the pop-up's owner, with the cell as short parameter.
enum class SwatchMessage {
    kTouched = 1,   // The mouse is held on another cell.
    kFinished = 2,  // With kNoCell when nothing was chosen. The owner deletes the pop-up.
};

// A grid of samples over the screen, which takes all input until one is chosen, or Escape or a press outside closes it.
class RSwatchPopup : public RInputObject, public RSender {
public:
    static constexpr int kNoCell = -1;

    struct Grid {
        std::string name{};  // The cells' hot spots are "<name>.0" and up.
        int count = 0;
        int columns = 1;
        Size cell{};
        std::function<void(int index, const Rect& cell, bool chosen)> draw{};
    };

    // Opens to the right of `anchor`, level with its bottom.
    RSwatchPopup(CListener* owner, const Rect& anchor, Grid grid, int chosen);

    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;
    bool TextInput(std::u16string_view text) override;

private:
    Rect GetCell(int index) const;
    int GetCellAt(Point point) const;
    void Touch(int cell);
    void Finish(int cell);
    void Draw();

    CListener* mOwner = nullptr;
    Grid mGrid;
    int mChosen = kNoCell;
    bool mHeld = false;
    RHotSpotList mHotSpots{nullptr};
    RDrawnSprite mSprite;
};

}  // namespace Tintora
