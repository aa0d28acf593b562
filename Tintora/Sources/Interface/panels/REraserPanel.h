// The panel of the Erase button: the eraser that is dragged, with its shapes and sizes, or a strip of erasers that wipe
// the whole picture.
#pragma once

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"

namespace Tintora {

class REraser;

enum class EraserMessage { kCircle = 18201, kSquare = 18202, kEffectMode = 18500, kPlainMode = 18501 };

class REraserPanel : public RScrollToolPanel {
public:
    static constexpr char kSectionName[] = "EraserPanel";

    struct tEraserSaveData {
        std::int16_t mode = static_cast<std::int16_t>(EraserMessage::kPlainMode);
        std::int16_t size = 3;
        std::int16_t shape = static_cast<std::int16_t>(EraserMessage::kCircle);
        std::int16_t variant = 0;
    };

    explicit REraserPanel(CListener* owner);
    ~REraserPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // False while the strip of erasers that wipe the whole picture is out.
    bool DragsAnEraser() const { return mChoices.mode != static_cast<std::int16_t>(EraserMessage::kEffectMode); }

    // A firecracker for a number that names no other.
    static std::unique_ptr<REraser> MakeEffect(CListener* owner, int number);

protected:
    void RestoreSettings() override;
    void SaveSettings() override;

private:
    void SetMode(EraserMessage mode);
    void ApplyModeLook(EraserMessage mode);
    // The effects have no shape or size: in effect mode these buttons are off the panel.
    void ShowModeSprites();
    void HideModeSprites();
    void EnterPlainMode();
    void EnterEffectMode();
    void SetShape(EraserMessage shape);
    void PickEffect(int index, bool atOnce);
    // Readies the eraser that wipes the whole picture over the canvas.
    void SelectEffect(int index);
    // Every size button's help item.
    void SetSizeButtonHelp(int number) { SetButtonHelp(mSizeButtons, number); }

    RButtonSet mSizeButtons;
    RButtonSet mShapeButtons;
    std::unique_ptr<REraser> mEffect;
    tEraserSaveData mChoices;
};

}  // namespace Tintora
