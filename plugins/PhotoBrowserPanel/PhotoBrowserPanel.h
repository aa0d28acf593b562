#pragma once

// The photo panel: a child picks a picture of the photo library, says whether it goes onto the page or behind it and
// how it is laid out, and sees it on the page before choosing.

#include <QImage>
#include <deque>
#include <map>
#include <memory>

#include "frameworks/QNDiAppsImport/iAppsImportPanelBase.h"
#include "frameworks/QNDiAppsImport/iAppsWindowController.h"
#include "frameworks/QNDiAppsImport/iPhotoDataProvider.h"
#include "frameworks/QNDiAppsImport/iPhotoImportOptions.h"
#include "platform/base/FourCC.h"
#include "plugins/PhotoBrowserPanel/XIconBrowser.h"
#include "plugins/PhotoBrowserPanel/XIconPreview.h"

inline constexpr char kiPhotoNumberOfItemsInRowKey[] = "iPhotoImportNumberOfItemsInRowKey";
inline constexpr char kiPhotoPreviewOnKey[] = "iPhotoImportPreviewOnKey";
inline constexpr char kiPhotoImportAsKey[] = "iPhotoImportOptionsImportAsKey";
inline constexpr char kiPhotoImportHowKey[] = "iPhotoImportOptionsImportHowKey";
inline constexpr char kiPhotoAddToLibraryKey[] = "iPhotoImportOptionsAddToLibraryKey";
inline constexpr char kiPhotoEaselSizeKey[] = "iPhotoImportEaselSize";
inline constexpr char kiPhotoPageImagePathKey[] = "iPhotoImportPageImagePathKey";

class PhotoBrowserPanelBundleID : public QNDiAppsImportBundleID {
public:
    using QNDiAppsImportBundleID::QNDiAppsImportBundleID;
    // The one identity of the bundle, made when first asked for.
    static const PhotoBrowserPanelBundleID& sharedBundleID();
    // The bundle's main window, which it builds in code; it reads this identity, which must outlive it.
    XNibReference mainNibReference() const;
};

class iPhotoModelController : public iAppsModelController {
public:
    int GetNumberOfItemsInRow() const { return static_cast<int>(GetOptionsLongForKey(kiPhotoNumberOfItemsInRowKey)); }
    int GetPreviewOn() const { return static_cast<int>(GetOptionsLongForKey(kiPhotoPreviewOnKey)); }
    int GetImportAsOptions() const { return static_cast<int>(GetOptionsLongForKey(kiPhotoImportAsKey)); }
    int GetImportOptions() const { return static_cast<int>(GetOptionsLongForKey(kiPhotoImportHowKey)); }
    bool GetAlsoAddToLibrary() const { return GetOptionsBoolForKey(kiPhotoAddToLibraryKey); }
    // Two floats, width then height, in the order of this machine; 1 x 1 when missing.
    QSizeF GetCRNEaselSize() const;
    std::optional<std::filesystem::path> GetPageBackgroundImagePath() const;

    // Each tells the window only when the value changes.
    void SetNumberOfItemsInRow(int count) { SetLong(kiPhotoNumberOfItemsInRowKey, count); }
    void SetPreviewOn(int on) { SetLong(kiPhotoPreviewOnKey, on); }
    void SetImportAsOptions(int item) { SetLong(kiPhotoImportAsKey, item); }
    void SetImportOptions(int item) { SetLong(kiPhotoImportHowKey, item); }
    void SetAlsoAddToLibrary(bool also);

private:
    void SetLong(std::string_view key, long value);
};

// The thumbnails of the grid, read once and kept first in, first out.
class iPhotoThumbnailCache {
public:
    explicit iPhotoThumbnailCache(std::size_t capacity) : mCapacity(capacity) {}
    // Null for a file that cannot be read, which is not kept.
    const QImage* imageWithURL(const std::optional<std::filesystem::path>& url);
    std::size_t size() const { return mImages.size(); }
    bool contains(const std::filesystem::path& url) const { return mImages.contains(url); }
    // The longest side of a thumbnail read from a whole picture.
    static constexpr int kThumbnailSide = 240;

private:
    std::size_t mCapacity;
    std::map<std::filesystem::path, QImage> mImages;
    std::deque<std::filesystem::path> mOrder;
};

class iPhotoFileView : public XIconBrowser, public iAppsFileView, private XIconBrowser::XDelegate {
public:
    iPhotoFileView(XWindow& window, UInt32 signature, UInt32 id);
    void PostConstructor() override;

    std::optional<Files> CopySelectedFiles() override;
    std::optional<Files> CopyAllFiles() override;
    void ReloadData() override;
    void SetAllowsEmptySelection(bool allows) override { setEmptySelectionAllowed(allows); }
    void SetIsSelectable(bool) override {}
    iAppsFileView::DataSource* GetDataSource() const override { return mSource.referenceSource(); }
    void SetDataSource(iAppsFileView::DataSource* source) override;
    std::optional<std::filesystem::path> GetSelectedFileURL() override;
    void SetAllowsMultipleSelection(bool) override {}
    long GetSelectedItemIndex() override { return selectedItemIndex(); }
    void SetItemSelectedAtIndex(long index) override { selectItemAtIndex(static_cast<int>(index), true); }

    iPhotoThumbnailCache& thumbnails() { return mRenderer.cache; }

private:
    bool shouldSelectItem(int index) override;
    void noteSelectionChanged() override { NotifySelectionChanged(); }

    // The grid's items: the files of the folder the view shows.
    class privateDataSource : public XIconBrowser::XDataSource {
    public:
        int numberOfItems() override { return mSource ? mSource->GetNumberOfFiles() : 0; }
        void* userDataForItemAtIndex(int index) override { return mSource ? mSource->GetFileAtIndex(index) : nullptr; }
        iAppsFileView::DataSource* referenceSource() const { return mSource; }
        void setReferenceSource(iAppsFileView::DataSource* source) { mSource = source; }

    private:
        iAppsFileView::DataSource* mSource = nullptr;
    };
    struct privateRenderer : XIconBrowser::XRenderer {
        explicit privateRenderer(std::size_t capacity) : cache(capacity) {}
        void renderItem(QPainter& context, const QRectF& cell, itemState state, void* userData) override;
        iPhotoThumbnailCache cache;
    };

    privateDataSource mSource;
    privateRenderer mRenderer{255};
};

class iPhotoWindowController : public iAppsWindowController, public XControlListener {
public:
    iPhotoWindowController(const XNibReference& nib, std::string_view windowName, iAppsModelController* model);
    ~iPhotoWindowController() override;

    bool DoCommand(UInt32 command) override;
    void PostConstructor() override;
    void RestoreUIState() override;
    std::uint32_t iAppIconCreator() const override { return "CNS3"_cc; }
    std::uint32_t iAppIconType() const override { return "IPIC"_cc; }
    std::unique_ptr<iAppsFileView> NewFileView() override;
    void SetFileViewContentsFromFolder(iAppsFolderView::Folder* folder) override;
    void FileViewSelectionDidChange() override;
    void ControlValueChanged(XControl* control) override;

    iPhotoFileView* GetFileView() const;
    iPhotoModelController* GetModelController() const;
    XControl* GetImportAsCtrl() const { return mImportAs.get(); }
    XControl* GetAlsoAddToLibraryBtn() const { return mAddToLibrary.get(); }
    XControl* GetImportOptsCtrl() const { return mImportHow.get(); }
    XControl* GetSliderCtrl() const { return mSlider.get(); }
    XControl* GetPreviewOnCtrl() const { return mPreviewOn.get(); }
    XIconPreview* GetPreviewCtrl() const { return mPreview.get(); }
    XControl* GetOpeniPhotoBtn() const { return mOpenApplication.get(); }

private:
    void SliderChanged();

    std::unique_ptr<XControl> mImportAs;
    std::unique_ptr<XControl> mAddToLibrary;
    std::unique_ptr<XControl> mImportHow;
    std::unique_ptr<XControl> mSlider;
    std::unique_ptr<XControl> mPreviewOn;
    std::unique_ptr<XIconPreview> mPreview;
    std::unique_ptr<XControl> mApplicationIcon;
    std::unique_ptr<XControl> mOpenApplication;
};

// The photo library as the folder list shows it.
class iPhotoImportPanelDataSource final : public iAppsLibraryDataSource<iPhotoDataProvider> {};

class PhotoBrowserPanel : public iAppsImportPanelBase {
public:
    static std::unique_ptr<iAppsImportPanelBase> iAppsImportPanel();
    static bool sourceApplicationPresents();

protected:
    std::unique_ptr<QNDiAppsImportBundleID> newBundleID() override;
    std::unique_ptr<iAppsModelController> newModelController() override;
    std::unique_ptr<iAppsWindowControllerDataSource> newDataSource() override;
    iAppsWindowController* newWindowController() override;
    std::string optionsKeyInUserDefaults() const override { return "iPhotoImportPanelOptions"; }
};

// The bundle's icons, by their four-character types.
extern "C" int register_icons();
extern "C" void unregister_icons();
