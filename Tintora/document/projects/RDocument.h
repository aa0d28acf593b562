#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tintora/document/projects/ProjectConfigFile.h"

namespace Tintora {

class RPage;

// An open slide-show project: its slides, which it owns and finds by number, and its file, with one level of undo. A
// number without a slide gives the grey page, so there is always something to show. The portfolio owns the document.
class RDocument {
public:
    static constexpr int kFirstPage = 0;
    static constexpr int kLastPage = -2;
    static constexpr Status kNoSuchPage = 1;

    // Throws as ProjectConfigFile does, unless the project is new. LoadSlides comes next.
    RDocument(const tFilePath& project, bool isNew);
    // A working copy.
    explicit RDocument(const ProjectConfigFile& source);
    RDocument(const RDocument&) = delete;
    RDocument& operator=(const RDocument&) = delete;
    ~RDocument();

    const tFilePath& GetPath() const { return mActiveConfig->GetPath(); }
    std::string GetNameWithoutExtension() const;
    ProjectConfigFile& GetConfig() { return *mActiveConfig; }
    const ProjectConfigFile& GetConfig() const { return *mActiveConfig; }
    bool IsModified() const { return mActiveConfig->IsModified(); }
    // No part of an undo step.
    void SetBackgroundColor(int color);

    // Slides. GetPage is never null.
    RPage* GetPage(int number) const;
    RPage* FirstPage() const;
    // In order of their numbers.
    std::vector<RPage*> GetPages() const;
    int GetPageCount() const { return static_cast<int>(mSlides.size()); }
    int GetLastPageNumber() const;
    int GetNextNumber() const { return mNextNumber; }
    // Whenever a slide comes, goes or takes another number.
    void UpdateNextNumber();
    // 0 when the project is full.
    int FindFreeNumber(int start) const;
    int FindFreeNumberWrapping(int start) const;
    void ReloadPlaceholderPage();

    RPage* GetCurrentPage() const { return mCurrentPage; }
    RPage* GetPreviousPage() const { return mPreviousPage; }
    // The page that was current gives up its media.
    void SetCurrentPage(RPage* page);
    void UnloadAllObjects();

    // Changes. Each that touches the project file is one undo step.
    [[nodiscard]] Status AddPage(std::unique_ptr<RPage> page);
    // Writes no line. The page is added even when its file does not open.
    RPage* CreatePage(const tFilePath& picture, int number, const SlideEntry& entry, bool loadAll);
    // Without a destination the copy lies beside its source. Null when it cannot be made.
    RPage* DuplicatePage(int from, int to, const tFilePath* destination = nullptr);
    [[nodiscard]] Status RemovePage(int number, bool removeEntry);
    // Leaves the project file alone.
    void DeleteAllPages();
    [[nodiscard]] Status MovePage(int from, int to);
    // As one undo step each, for slides dragged in the picker: a slide at `to` moves up, with those after it up to the
    // first free number; without one up to `last`, the slides between the two numbers close up instead. A copy has a
    // picture file of its own beside the original's, and fails when no number up to `last` is free.
    [[nodiscard]] Status MoveSlide(int from, int to, int last);
    RPage* CopySlide(int from, int to, int last);
    // Moves each slide down into the first free number before it, keeping their order. One undo step.
    void CloseGaps(int last);
    [[nodiscard]] Status ShiftPages(int first, int last, int delta);
    // The slides from `newNumber` to `last` move up by one to make room.
    [[nodiscard]] Status ChangePageNumber(int number, int newNumber, int last);
    [[nodiscard]] Status StorePageEntry(const RPage& page);
    [[nodiscard]] Status StorePageEntryUndoable(const RPage& page);
    // A free path in the user's pictures folder.
    [[nodiscard]] static Status MakeNewPagePath(std::string name, tFilePath& path);

    // Undo. Undo and Redo make every page anew.
    ProjectConfigFile& BeginChange();
    void ResetUndo();
    bool CanUndo() const { return mUndoConfig != nullptr; }
    bool CanRedo() const { return mRedoConfig != nullptr; }
    void Undo();
    void Redo();

    // Files. RDocumentFiles.cpp. With `allowLocate` the user is asked about each missing picture; without, its slide
    // is dropped. With `check`, a file that someone else has changed throws a FileException.
    [[nodiscard]] Status LoadSlides(bool loadAll, bool allowLocate);
    [[nodiscard]] Status Save(bool check);
    [[nodiscard]] Status SaveAs(const tFilePath& destination, bool check);
    // Writes a copy of the project whose pictures lie in `folder`. The open project stays as it is.
    [[nodiscard]] Status ExportProject(const tFilePath& destination, const tFilePath& folder) const;
    bool IsUnchangedOnDisk(const tFilePath& file) const;

private:
    RPage* FindPage(int number) const;
    // The first number from `first` to `last` without a slide, taking `vacated` as free; 0 when there is none.
    int FindGap(int first, int last, int vacated) const;
    RPage* AddDuplicate(RPage& source, int to, const tFilePath* destination);
    void DestroyPage(RPage* page);
    [[nodiscard]] Status Shift(int first, int last, int delta);
    void SwitchConfig(ProjectConfigFile*& from, ProjectConfigFile*& to);
    ProjectConfigFile& GetInactiveConfig() { return mActiveConfig == &mConfig1 ? mConfig2 : mConfig1; }
    void SortPages();

    void SettleMissingSlides(bool loadAll, bool allowLocate);
    bool LocateSlide(int number, bool loadAll);
    [[nodiscard]] Status SaveWithPages(const tFilePath& destination, const tFilePath& folder);

    // Two copies of the project file. Outside a change both hold the same; a change is made in the first, so that the
    // second keeps the state before it. Undo and redo only swap which copy is active.
    ProjectConfigFile mConfig1;
    ProjectConfigFile mConfig2;
    ProjectConfigFile* mActiveConfig = &mConfig1;
    // Each, when set, is the copy that is not active.
    ProjectConfigFile* mUndoConfig = nullptr;
    ProjectConfigFile* mRedoConfig = nullptr;
    // One more than the highest slide number; -1 in a working copy until its slides are loaded.
    int mNextNumber = 1;
    std::unique_ptr<RPage> mGreyPage;
    std::vector<std::unique_ptr<RPage>> mSlides;
    RPage* mCurrentPage = nullptr;
    RPage* mPreviousPage = nullptr;
};

}  // namespace Tintora
