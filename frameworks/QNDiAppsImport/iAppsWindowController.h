#pragma once

// The window of an import panel for one run: the folder list ('BWSR' 0), the file view the panel kind makes, and OK
// ('BUTN' 0) and Cancel ('BUTN' 1). The chosen files and the result go to the model.

#include <memory>
#include <optional>

#include "frameworks/QNDiAppsImport/IconRegistrar.h"
#include "frameworks/QNDiAppsImport/iAppsModelController.h"
#include "frameworks/QNDiAppsImport/iAppsViews.h"
#include "platform/base/FourCC.h"

// What the folder list shows: a library. Each panel kind's library source derives from it.
class iAppsWindowControllerDataSource : public iAppsFolderView::DataSource {};

// The window of a panel run: made from the panel's window description, its commands going to the controller.
class iAppsWindow : public XWindow {
public:
    using XWindow::XWindow;
};

class iAppsWindowController : public XWindowController, public iAppsFileView::Delegate {
public:
    static constexpr UInt32 kBrowserSignature = "BWSR"_cc;
    static constexpr UInt32 kButtonSignature = "BUTN"_cc;

    iAppsWindowController(const XNibReference& nib, std::string_view windowName, iAppsModelController* model);
    ~iAppsWindowController() override;

    bool DoCommand(UInt32 command) override;
    // Leaves the modal loop, then closes.
    void TryToClose() override;
    // Builds the views. A subclass that adds controls calls it after making them.
    virtual void PostConstructor();
    virtual void ModelStateChanged() { RestoreUIState(); }
    virtual void FilterStateChanged();
    virtual void SetDataSource(iAppsWindowControllerDataSource* source);
    // 1 confirmed, 0 cancelled, -2 closed otherwise. The controller is gone when it returns.
    virtual int RunModal();
    virtual std::vector<std::filesystem::path> CopySelectedFileURLs();
    virtual platform::Value CopySelectedFileInfo();
    virtual void DoCommandOK();
    virtual void DoCommandCancel();
    virtual void StoreUIState() {}
    virtual void RestoreUIState();
    // The source application's icon, as the panel registered it; none when it did not.
    std::optional<IconRegistrar::Icon> iAppIconAcquire() const {
        return IconRegistrar::registeredIcon(iAppIconCreator(), iAppIconType());
    }
    virtual std::uint32_t iAppIconCreator() const = 0;
    virtual std::uint32_t iAppIconType() const = 0;
    virtual std::unique_ptr<iAppsFileView> NewFileView() = 0;
    virtual void SetFileViewContentsFromFolder(iAppsFolderView::Folder* folder) = 0;
    virtual bool ShouldUpdateFileViewAfterChangingSelectionInView(XDataBrowser* browser);
    virtual void SelectionDidChange(XDataBrowser* browser);
    virtual void FileViewSelectionDidChange();
    virtual bool IsFileSelectionEmpty();
    virtual void FileViewSelectionDidBecomeEmpty();
    virtual void FileViewSelectionDidBecomeNotEmpty();

    bool ShouldDisplayFileInView(iAppsFileView* view, iAppsFileView::File* file) override;
    bool IsFileEnabledInView(iAppsFileView*, iAppsFileView::File*) override { return true; }
    void FileViewDidDoubleClick(iAppsFileView*) override { DoCommand(kHICommandOK); }

    iAppsFileView* GetFileView() const { return mFileView.get(); }
    iAppsOutlineView* GetFolderView() const { return mFolderView.get(); }
    XControl* GetOKButton() const { return mOKButton.get(); }
    XControl* GetCancelButon() const { return mCancelButton.get(); }
    iAppsModelController* GetModelController() const;

private:
    void ComputeSelection();

    std::unique_ptr<iAppsOutlineView> mFolderView;
    std::unique_ptr<iAppsFileView> mFileView;
    std::unique_ptr<XControl> mOKButton;
    std::unique_ptr<XControl> mCancelButton;
    bool mFileSelectionEmpty = false;
    std::optional<std::vector<std::filesystem::path>> mSelectedURLs;
    platform::Value mSelectedInfo;
};
