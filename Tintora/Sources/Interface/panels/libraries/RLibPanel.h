// The panel that shows one library at a time as a strip of thumbnails, from which the child drags items onto the page.
// As it is, it shows the toons; the other libraries' panels derive from it. Its owner is the canvas.
#pragma once

#include <map>
#include <optional>

#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Interface/panels/libraries/LibraryList.h"
#include "Tintora/document/clipboard/ClipNode.h"
#include "Tintora/document/libraries/RLibrary.h"

namespace Tintora {

class PageClip;
class RDblClckBitmapScroller;
class RDrawnSprite;
class RHotSpotItem;
class RLibraryChooser;
class RSound;
class RStripCounter;

class RLibPanel : public RPanel, public ClipNode {
public:
    static constexpr int kNoItem = -1;

    RLibPanel(CListener* owner, RLibraryMgr& manager, FourCC senderKind = "RLIB"_cc);
    ~RLibPanel() override;

    // The easel calls these two in turn. The first loads the panel; the second opens the library that this user saw
    // last.
    [[nodiscard]] virtual Status SetItemType(FourCC type);
    void ShowLastLibrary();

    [[nodiscard]] Status Load() override;
    void SetActive(bool active) override;
    void ReloadContent() override;
    void ReleaseContent() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // Shows the library whose name begins that file name, at its last item; without one, the default library.
    void SelectLibraryByName(std::string_view name);
    void ReloadIfShowing(const tFilePath& path);

    // Null while none is shown.
    RLibraryData* GetLibrary() const { return mLibrary ? &**mLibrary : nullptr; }
    const RLibraryChooser& GetChooser() const { return *mChooser; }
    const RDblClckBitmapScroller& GetThumbnails() const { return *mThumbnails; }
    int GetCurrentItemId() const;
    const std::string& GetItemName() const { return mItemName; }

    // RLibPanelItems.cpp.
    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;
    void NoteHandledEvent(const InputEvent& event) override;
    void Copy() override;
    void Cut() override;
    void Paste() override;
    bool CanPaste() override;

    // Others may have changed the libraries while the program was in the background.
    void Activate(bool active) override;

protected:
    // The strip of thumbnails: a sequence whose parts are the cells, the arrows and the counter.
    virtual int GetListLayoutId() const;
    // What help says about the strip's cells, and about the item's name below them.
    virtual int GetListHelpNumber() const { return 39; }
    virtual int GetNameHelpNumber() const { return 40; }
    // The plate that pops up the libraries, and its arrows.
    virtual void LoadChooserButtons();
    std::unique_ptr<RLibraryChooser> MakeChooser(int buttonSetID);
    virtual std::span<const char* const> GetCategoryKeys() const { return {}; }
    // Called when the shown library or its items have changed.
    virtual void LibraryLoaded() {}

    void RestoreSettings() override;
    void SaveSettings() override;

    // The chooser offers the libraries of one category. Both kinds of number count from 0.
    int GetCategory() const;
    int GetChooserPosition() const;
    // Falls back to the category's first library; an empty category changes nothing.
    void ChooseInCategory(int category, int position);
    // Indices into the list of all libraries.
    std::vector<int> GetLibrariesOf(int category) const;
    // The library at that chooser position of the shown category; kNoItem when there is none.
    int GetLibraryIndex(int position) const;
    struct CategoryPosition {
        int category = 0;
        int position = 0;
    };
    // Where the chooser offers that library.
    std::optional<CategoryPosition> GetCategoryPosition(int libraryIndex) const;
    // Its file name before the first "."; empty for the separator and past the end of the list.
    std::string GetLibraryName(int libraryIndex) const;
    // Lists the libraries again, which others may have changed, and offers them.
    void RebuildLibraryPopup();

    void SetItemName(std::string name);
    void ShowItemName(int id);
    // Takes the selected item out of the shown library, and reports a failure.
    void DeleteCurrentItem();
    // Only the user's own items, and not by small children.
    bool CanDeleteCurrentItem() const;
    void StopPreview();

    std::unique_ptr<RLibraryChooser> mChooser;
    std::unique_ptr<RDblClckBitmapScroller> mThumbnails;
    std::unique_ptr<RStripCounter> mPageCounter;
    std::unique_ptr<RDrawnSprite> mItemNameDisplay;
    RHotSpotItem* mItemNameHotSpot = nullptr;  // Owned by mHotSpots.

private:
    enum class Message { kPlaceItem = 5573, kRefresh = "diac"_cc };

    void CreateThumbnails();
    void CreateItemNameDisplay();
    void DrawItemName(const Rect& rect) const;
    void BuildLibraryList();
    int FindLibrary(const tFilePath& path) const;
    int GetDefaultLibraryIndex() const;
    void BuildChooser();
    void ChooseLibrary(int index);
    void OpenLibrary(LibraryFile file);
    AfterLibraryAlert LoadLibrary(const LibraryFile& file, bool isLast);
    void ShowItems();
    void ShowItem(int index);
    void ShowPage();
    void RememberPage();
    void LoadState(const std::string& key);
    void SaveState(const std::string& key);
    void ReleaseItems();
    void Refresh();

    // RLibPanelItems.cpp.
    void PickItem(int index);
    void PlayPreview();
    void StartDrag(int index);
    // Without a point the page finds the item a place of its own.
    void PlaceItem(int id, std::optional<Point> where);
    void PlaceByDoubleClick();
    PageClip* FindClip() const;

    RLibraryMgr& mManager;
    FourCC mItemType = 0;
    LibraryList mLibraryList;
    LibraryFile mShown;
    std::optional<RLibrary> mLibrary;
    std::vector<int> mItemIds;  // One for each cell.
    std::map<std::string, int> mSavedPages;
    std::string mItemName;

    std::unique_ptr<RSound> mPreview;
    int mPreviewId = kNoItem;
    // From the events, since the strip reports a press only later.
    std::optional<Point> mPressedAt;
    std::unique_ptr<RDrawnSprite> mDragPicture;
    Point mGrabOffset;
};

}  // namespace Tintora
