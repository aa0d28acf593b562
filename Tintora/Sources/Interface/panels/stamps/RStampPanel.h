// The panel of the stamp tool: a chooser of sets, the strip of the set's stamps, three sizes, and the way to the
// editor.
#pragma once

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"
#include "Tintora/Sources/Interface/panels/libraries/LibraryList.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampEditor.h"
#include "Tintora/document/libraries/StampSet.h"

namespace Tintora {

class RLibraryChooser;
class RStampSimpleBitmap;

class RStampPanel : public RScrollToolPanel {
public:
    static constexpr int kRememberedSets = 50;

    struct tStampPanelSaveData {
        std::int16_t setIndex = 0;
        std::int16_t sizeIndex = 0;
        std::int16_t stamps[kRememberedSets]{};  // The one chosen last in each set.
    };

    explicit RStampPanel(CListener* owner);
    ~RStampPanel() override;

    // Fails when there are no sets; the panel then has no tool.
    [[nodiscard]] Status Load() override;
    void ReloadContent() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Activate(bool active) override;

    const RLibraryChooser& GetChooser() const { return *mChooser; }
    const RBitmapScroller& GetStrip() const { return *mStrip; }
    // Null while it is closed.
    const RStampEditor* GetEditor() const { return mEditor.get(); }

    // For the editor: the selected stamp as its set was shipped, and the stamp that the child has made of it.
    Bytes LoadOriginalStamp() const;
    void ReplaceStamp(bool changed, Bytes picture);
    // The file name of the set at that place in the chooser, before its "."; empty when there is none.
    std::string GetSetFileName(int index) const;
    // What the stamp tool is given of one of a set's stamps.
    static Bytes MakeToolPicture(ByteSpan stamp);

private:
    std::unique_ptr<RBitmapScroller> CreateStrip() override;
    void RestoreSettings() override;
    void SaveSettings() override;

    void BuildSetList();
    // Where the child's edited copies of the sets are kept, and the name of a set's copy there.
    static tFilePath FindUserFolder();
    static std::string GetMappedFileName(const LibraryListEntry& set);
    void CreateStampTool();
    void SelectSet(int index);
    void SelectSize(int size);
    void SelectStamp(int index);
    void ShowPreview(bool show);
    void EditStamp(RStampEditor::EditMode mode);
    [[nodiscard]] Status OpenEditor();
    void CloseEditor();
    // Keeps the selected stamp in the child's copy of the set, or takes it out when it is as shipped.
    void SaveLibraryChanges();

    tStampPanelSaveData mChoices;
    LibraryList mSets;
    StampSet mSet;
    std::unique_ptr<RLibraryChooser> mChooser;
    RButtonSet mSizeButtons;
    RStampSimpleBitmap* mStampTool = nullptr;  // mTool, as what it is.
    std::unique_ptr<RStampEditor> mEditor;
};

}  // namespace Tintora
