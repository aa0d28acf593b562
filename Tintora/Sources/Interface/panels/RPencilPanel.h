// The panel of the Draw button: four pencils, three sizes, and freehand or one of eight shapes.
#pragma once

#include <cstdint>

#include "Tintora/Sources/Interface/panels/RToolPanel.h"
#include "Tintora/tools/drag/RToolModifier.h"

namespace Tintora {

enum class PencilMessage {
    kPencil = 18400,      // The short parameter is the pencil's index.
    kFirstShape = 18450,  // The shapes follow in the order of their tools.
    kFreehand = 18458,
};

class RPencilPanel : public RToolPanel {
public:
    static constexpr char kSectionName[] = "PencilPanel";

    struct tPencilPanelSaveData {
        std::int16_t pencilIndex = 0;
        std::int16_t sizeIndex = 1;
        std::int16_t shapeCode = static_cast<std::int16_t>(PencilMessage::kFreehand);
    };

    explicit RPencilPanel(CListener* owner) : RToolPanel(owner) {}
    ~RPencilPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void RestoreSettings() override;
    void SaveSettings() override;
    int GetFirstVariantButton() const override { return 0; }
    int GetLastVariantButton() const override { return kPencilCount - 1; }

private:
    static constexpr int kPencilCount = 4;

    void ChoosePencil(int index);
    void ChooseShape(int shapeCode);
    void AnnounceChoice();

    std::unique_ptr<RToolModifier> mShapeTool;  // Null for freehand.
    RButtonSet mSizeButtons;
    tPencilPanelSaveData mChoices;
};

}  // namespace Tintora
