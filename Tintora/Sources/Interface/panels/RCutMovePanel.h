// The panel of the Cut button. In one mode it cuts pieces out of the painting, with a cut tool or a cookie cutter; in
// the other it frames the page's objects so that they can be moved. It takes the Edit menu's commands for both.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"
#include "Tintora/document/clipboard/ClipNode.h"

namespace Tintora {

class RGraphicClip;
class RSpatialSound;
class RToolModifier;

enum class CutPanelMessage { kCutMode = 22300, kMoveMode = 22301, kCopy = 22350, kPaste = 22351, kCut = 22352 };

class RCutMovePanel : public RScrollToolPanel, public ClipNode {
public:
    static constexpr char kSectionName[] = "CutPanel";

    struct tCutMoveSaveData {
        std::int16_t mode = static_cast<std::int16_t>(CutPanelMessage::kMoveMode);
        std::int16_t variant = 0;
    };

    explicit RCutMovePanel(CListener* owner);
    ~RCutMovePanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void UpdateButtonStates() override;

    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool TextInput(std::u16string_view text) override;
    void Idle(std::uint32_t now) override;
    void Activate(bool active) override;

    // RCutMovePanelClipboard.cpp.
    void Copy() override;
    void Cut() override;
    bool CanPaste() override;
    void Paste() override;

protected:
    void RestoreSettings() override;
    void SaveSettings() override;
    void FillStrip() override;

private:
    // The first variants; the cookie cutters follow.
    enum CutTool { kFree, kPolygon, kOval, kRectangle, kCutToolCount };
    // From kAtRest on they are numbered as the ClipEvents that they accompany.
    enum CutSound { kSilence = -1, kCutterTaken, kAtRest, kDragged, kPutDown, kCutSoundCount };

    void SetMode(CutPanelMessage mode);
    void EnterCutMode();
    void EnterMoveMode();
    bool IsCutting() const { return mMode == CutPanelMessage::kCutMode; }
    // The strip's thumbnails, and the masks of the cookie cutters.
    std::vector<Bytes> LoadVariants();
    void ChooseVariant(int index);
    void SelectCutTool(int index);
    void ReleaseCutTool();

    bool WantsShapeCutter() const;
    void StartShapeCutter(Point point);
    void PressShapeCutter(Point point);
    void AdoptCut(const dcRegion& area);
    void DropClip();
    bool HasPiece() const;
    bool HasSelection() const;
    void DeleteSelection();

    void EnableCutCopy(bool on);
    void EnableButton(int id, bool on);
    void LoadCutSounds();
    void PlayCutSound(int kind);

    CutPanelMessage mMode = CutPanelMessage::kCutMode;
    int mVariant = kFree;
    bool mFramesShown = false;
    bool mSelectionShown = true;  // On the Cut and Copy buttons.
    std::vector<dcRegion> mShapeMasks;
    std::array<std::unique_ptr<RSpatialSound>, kCutSoundCount> mCutSounds;

    std::unique_ptr<RToolModifier> mCutTool;
    // At most one of these floats: the cutter follows the pointer until a press turns it into a piece.
    std::unique_ptr<RGraphicClip> mCutter;
    std::unique_ptr<RGraphicClip> mPiece;
};

}  // namespace Tintora
