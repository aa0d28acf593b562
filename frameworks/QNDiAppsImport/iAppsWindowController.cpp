/*
 * Runs an import panel as a modal window. A selection in the folder view fills the file view, and
 * a selection there decides whether the OK button is enabled. The chosen paths are worked out on
 * demand and kept in mSelectedURLs until a selection changes. OK and Cancel tell the model first,
 * then end the modal loop, and RunModal returns the result the model holds. PostConstructor makes
 * the views, so it has to come before SetDataSource, which does nothing without a folder view.
 */
#include "frameworks/QNDiAppsImport/iAppsWindowController.h"

#include <QApplication>
#include <QTreeWidget>

#include "Gravix/additions/CANotificationCenter.h"
#include "frameworks/QNDiAppsImport/iAppsIcons.h"

iAppsWindowController::iAppsWindowController(const XNibReference& nib, std::string_view windowName,
                                             iAppsModelController* model)
    : XWindowController(model) {
    SetWindow(new iAppsWindow(nib, windowName, this));
}

iAppsWindowController::~iAppsWindowController() {
    // The handlers capture this object, so they must not stay registered after it is gone.
    CANotificationCenter::GetDefaultCenter().RemoveObserver(this);
}

void iAppsWindowController::PostConstructor() {
    mFolderView = std::make_unique<iAppsOutlineView>(*GetWindow(), kBrowserSignature, 0);
    mFileView = NewFileView();
    mFileView->SetDelegate(this);
    mOKButton = std::make_unique<XControl>(*GetWindow(), kButtonSignature, 0);
    mCancelButton = std::make_unique<XControl>(*GetWindow(), kButtonSignature, 1);
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    // No sender is named here, so SelectionDidChange has to tell the browsers apart itself.
    center.AddObserver(
        this,
        [this](const CANotification& notice) {
            SelectionDidChange(static_cast<XDataBrowser*>(const_cast<void*>(notice.object)));
        },
        XDataBrowser::SelectionDidChangeNotification);
    // This one is tied to the file view, by the same pointer type that NotifySelectionChanged
    // sends.
    center.AddObserver(
        this, [this](const CANotification&) { FileViewSelectionDidChange(); },
        iAppsFileView::SelectionDidChangeNotification, mFileView.get());
}

std::filesystem::path iAppsWindowController::iAppIconAcquire() {
    return IconFileFor(iAppIconCreator(), iAppIconType());
}

// Null when the model is of another kind; callers check for that.
iAppsModelController* iAppsWindowController::GetModelController() const {
    return dynamic_cast<iAppsModelController*>(GetModelControllerBase());
}

bool iAppsWindowController::DoCommand(UInt32 command) {
    if (command == kHICommandOK) {
        DoCommandOK();
        return true;
    }
    if (command == kHICommandCancel) {
        DoCommandCancel();
        return true;
    }
    return XWindowController::DoCommand(command);
}

void iAppsWindowController::TryToClose() {
    // Ending the loop lets the waiting call in RunModal return.
    if (GetWindow()) GetWindow()->QuitAppModalLoopForWindow();
    Close();
}

void iAppsWindowController::FilterStateChanged() {
    // On reloading, the view can ask ShouldDisplayFileInView again, which reads the model's
    // current file types.
    if (mFileView) mFileView->ReloadData();
}

void iAppsWindowController::SetDataSource(iAppsWindowControllerDataSource* source) {
    if (!mFolderView) return;
    mFolderView->SetDataSource(source);
    // The library folder comes first and is shown at once.
    if (mFolderView->GetSelectedRow() < 0) mFolderView->SetSelectedRow(0);
    // Called directly, so the file view follows the new source even when the selected row stayed
    // the same.
    SelectionDidChange(mFolderView.get());
}

int iAppsWindowController::RunModal() {
    iAppsModelController* model = GetModelController();
    // Resets the result before the loop, so that closing by neither button does not return the
    // answer of an earlier run.
    if (model) model->WindowControllerWillRun();
    RestoreUIState();
    // Holds the controller through the loop, since a command handled inside it closes the window
    // while this method is still running.
    Retain();
    GetWindow()->RunAppModalLoopForWindow();
    Release();
    return model ? model->GetLastResult() : -2;
}

// When directories can be chosen, every file of the shown folder counts, whatever is selected and
// even if files can be chosen too. Otherwise the selected files count, or none if files cannot be
// chosen. Files without a URL are skipped, and the info is that of the first one kept: if the
// first of three has none, the result is two paths with the second file's info.
void iAppsWindowController::ComputeSelection() {
    if (mSelectedURLs) return;
    const iAppsModelController* model = GetModelController();
    std::optional<iAppsFileView::Files> files;
    if (mFileView) {
        files = model && model->GetCanChooseDirectories() ? mFileView->CopyAllFiles()
                : !model || model->GetCanChooseFiles()    ? mFileView->CopySelectedFiles()
                                                          : std::nullopt;
    }
    // Set even when nothing is found: an empty list is a known answer, while an unset one means it
    // must be worked out again.
    mSelectedURLs.emplace();
    mSelectedInfo = {};
    if (!files) return;
    for (const iAppsFileView::File* file : *files) {
        if (!file) continue;
        const auto url = file->GetFileURL();
        if (!url) continue;
        if (mSelectedURLs->empty()) mSelectedInfo = file->GetInfo();
        mSelectedURLs->push_back(*url);
    }
}

std::vector<std::filesystem::path> iAppsWindowController::CopySelectedFileURLs() {
    ComputeSelection();
    return *mSelectedURLs;
}

platform::Value iAppsWindowController::CopySelectedFileInfo() {
    ComputeSelection();
    return mSelectedInfo;
}

void iAppsWindowController::DoCommandOK() {
    if (iAppsModelController* model = GetModelController()) model->WindowControllerWillOK();
    // The state is stored while the window is still open; Cancel closes without storing it.
    StoreUIState();
    TryToClose();
}

void iAppsWindowController::DoCommandCancel() {
    if (iAppsModelController* model = GetModelController()) model->WindowControllerWillCancel();
    TryToClose();
}

void iAppsWindowController::RestoreUIState() {
    if (const iAppsModelController* model = GetModelController(); model && mFileView) {
        mFileView->SetAllowsMultipleSelection(model->GetAllowsMultipleSelection());
        // Choosing a directory needs no selected file, so an empty selection is allowed then.
        mFileView->SetAllowsEmptySelection(model->GetCanChooseDirectories());
        mFileView->SetIsSelectable(model->GetCanChooseFiles());
    }
    // Focus goes to the folder list only if nothing in the window has it yet.
    if (mFolderView && GetWindow() && !GetWindow()->MacWindow().focusWidget()) mFolderView->GetView()->setFocus();
    // Brings the OK button into line with the selection before the user has touched anything.
    FileViewSelectionDidChange();
}

bool iAppsWindowController::ShouldUpdateFileViewAfterChangingSelectionInView(XDataBrowser* browser) {
    return browser == mFolderView.get();
}

void iAppsWindowController::SelectionDidChange(XDataBrowser* browser) {
    // Comes before the early return, because a change in any browser may make the kept paths out
    // of date.
    mSelectedURLs.reset();
    if (!ShouldUpdateFileViewAfterChangingSelectionInView(browser)) return;
    SetFileViewContentsFromFolder(iAppsFolderView::ItemToFolder(mFolderView->GetSelectedItem()));
}

// The two hooks run only when the selection turns empty or stops being so; going from one file to
// three calls neither.
void iAppsWindowController::FileViewSelectionDidChange() {
    mSelectedURLs.reset();
    const bool empty = IsFileSelectionEmpty();
    if (empty && !mFileSelectionEmpty) {
        mFileSelectionEmpty = true;
        FileViewSelectionDidBecomeEmpty();
    } else if (!empty && mFileSelectionEmpty) {
        mFileSelectionEmpty = false;
        FileViewSelectionDidBecomeNotEmpty();
    }
}

bool iAppsWindowController::IsFileSelectionEmpty() {
    // Judged by paths, so selected files without a URL count as no selection.
    return CopySelectedFileURLs().empty();
}

void iAppsWindowController::FileViewSelectionDidBecomeEmpty() {
    if (mOKButton) mOKButton->Disable();
}

void iAppsWindowController::FileViewSelectionDidBecomeNotEmpty() {
    if (mOKButton) mOKButton->Enable();
}

bool iAppsWindowController::ShouldDisplayFileInView(iAppsFileView*, iAppsFileView::File* file) {
    const iAppsModelController* model = GetModelController();
    const auto url = file ? file->GetFileURL() : std::nullopt;
    // A file without a path cannot be judged by type and is shown.
    return !model || !url || model->IsURLTypeDisplayable(*url);
}
