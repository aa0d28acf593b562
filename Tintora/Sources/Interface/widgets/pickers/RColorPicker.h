#pragma once

#include <memory>
#include <vector>

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

class RSwatchPopup;

// The parameter of the colour messages is a const dcColor*.
enum class ColorMessage {
    // Posted by the picker to its listeners.
    kPickerClosed = 17645,
    kColorChanging = 17646,  // While the mouse is held over the pop-up palette.
    kColorChosen = 17647,
    // Handled by the picker.
    kShowColor = 17648,  // Makes the colour current, as if chosen.
    kClosePopup = 17649,
};

// The easel's tray of colours: swatches, and a bar in the current colour that opens a palette of many more. It draws
// itself and sets the current colour. The easel keeps a hot spot over it and calls Activate when a press is allowed.
class RColorPicker : public CListener, public RSender {
public:
    RColorPicker();
    ~RColorPicker() override;

    // Shows the tray at its place on the easel.
    void Init();
    Rect GetBounds() const;
    // Acts on a press at that point.
    void Activate(Point where);

    // For finding a colour on the screen. Empty when the tray has no such swatch.
    Rect GetSwatchRect(const dcColor& color) const;
    Rect GetBarRect() const;
    bool IsPopupOpen() const { return mPopup != nullptr; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    RColorPicker(std::vector<dcColor> colors, int columns, bool hasPalette);

private:
    Rect GetCell(int index) const;
    void Draw();
    void Choose(const dcColor& color, ColorMessage message);
    void OpenPopup();
    void ClosePopup(int cell);

    std::vector<dcColor> mColors;
    int mColumns = 0;
    bool mHasPalette = false;
    dcColor mColorBeforePopup;
    std::unique_ptr<RDrawnSprite> mSprite;
    std::unique_ptr<RSwatchPopup> mPopup;
};

}  // namespace Tintora
